// The event editor opened from the options in each layout: "Current location" looks the home
// place up under a progress bar, which leaves nothing of itself over the editor afterwards.
#include <vector>

#include "platform/win/win32.h"
#include "src/dialogs/events/event_dlg_ids.h"
#include "src/dialogs/options/options_dialog.h"
#include "tests/app/console_layout_fixture.h"

namespace {

// Where the look-up's bar stands: 260 by 25 pixels centred in the editor's window rectangle.
constexpr SIZE BarSize{260, 25};

class EventEditorCurrentLocationTest : public ConsoleLayoutTest {
 protected:
  // The editor's pixels where the bar stands.
  std::vector<COLORREF> UnderTheBar(HWND editor) {
    RECT frame{};
    GetWindowRect(editor, &frame);
    const POINT corner{(frame.right - frame.left - BarSize.cx) / 2,
                       (frame.bottom - frame.top - BarSize.cy) / 2};
    std::vector<COLORREF> pixels;
    for (LONG y = 0; y < BarSize.cy; ++y)
      for (LONG x = 0; x < BarSize.cx; ++x)
        pixels.push_back(ClientPixel(editor, {corner.x + x, corner.y + y}));
    return pixels;
  }
};

TEST_P(EventEditorCurrentLocationTest, TheLookUpsProgressBarLeavesNoFrameOverTheEditor) {
  OpenOptions();
  Press(OptionsDialog::FirstEventButton);
  HWND editor = user.target_window();
  ASSERT_NE(user.control(EventDlgIds::CurrentPlace), nullptr) << "the event editor is open";
  Press(EventDlgIds::Enabled);
  Wait(500);
  const std::vector<COLORREF> before = UnderTheBar(editor);
  Press(EventDlgIds::CurrentPlace);
  Wait(500);
  // The home place was found: its latitude is in the editor.
  EXPECT_NE(user.text_of(EventDlgIds::FirstPlaceField), L"");
  const std::vector<COLORREF> after = UnderTheBar(editor);
  ASSERT_EQ(after.size(), before.size());
  std::size_t changed = 0;
  for (std::size_t i = 0; i < after.size(); ++i)
    changed += after[i] != before[i] ? 1 : 0;
  EXPECT_EQ(changed, 0u) << "pixels of the bar's place differ from before the look-up";
}

INSTANTIATE_TEST_SUITE_P(Layouts, EventEditorCurrentLocationTest, ::testing::ValuesIn(PresenterLayouts),
                         [](const ::testing::TestParamInfo<PresenterLayout>& info) {
                           return info.param.name;
                         });

}  // namespace
