// The options' play key while a recording is paused, in each layout: its three symbols, pause
// and record, are drawn whole within the key's frame.
#include <algorithm>
#include <string>

#include "platform/win/win32.h"
#include "src/controls/text_field_fit.h"
#include "src/dialogs/options/options_dialog.h"
#include "tests/app/console_layout_fixture.h"

namespace {

constexpr wchar_t PausedCaption[] = L"\x2590\x258C\x25CF";
constexpr COLORREF CaptionWhite = RGB(255, 255, 255);
// The outline of a focused key and its two edge lines.
constexpr int FrameLines = 3;

class PausedRecorderKeyTest : public ConsoleLayoutTest {};

TEST_P(PausedRecorderKeyTest, ItsCaptionIsDrawnWholeWithinTheKey) {
  OpenOptions();
  Press(OptionsDialog::RecordButton);
  Wait(500);
  ASSERT_EQ(dialog->RecorderState, RecorderRecording);
  OpenOptions();
  Press(OptionsDialog::PlayButton);
  ASSERT_EQ(dialog->RecorderState, RecorderPaused);
  HWND key = user.control(OptionsDialog::PlayButton);
  ASSERT_EQ(user.text_of(OptionsDialog::PlayButton), PausedCaption);

  RECT client{};
  GetClientRect(key, &client);
  const std::vector<COLORREF> pixels = ClientPixels(key);
  // The caption's white within the frame; the frame's own highlight lies outside.
  RECT caption{client.right, client.bottom, -1, -1};
  for (LONG y = FrameLines; y < client.bottom - FrameLines; ++y)
    for (LONG x = FrameLines; x < client.right - FrameLines; ++x) {
      if (pixels[static_cast<std::size_t>(y * client.right + x)] != CaptionWhite) continue;
      caption = {std::min(caption.left, x), std::min(caption.top, y), std::max(caption.right, x + 1),
                 std::max(caption.bottom, y + 1)};
    }
  ASSERT_GE(caption.right, 0) << "no caption drawn";
  // A caption wider than the key runs into its frame on both sides; a whole one keeps clear.
  const LONG leftMargin = caption.left - FrameLines;
  const LONG rightMargin = client.right - FrameLines - caption.right;
  EXPECT_GT(leftMargin, 0) << caption.left << " to " << caption.right << " in " << client.right;
  EXPECT_GT(rightMargin, 0) << caption.left << " to " << caption.right << " in " << client.right;
  EXPECT_GE(caption.bottom - caption.top, SmallestReadableHeight);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PausedRecorderKeyTest, ::testing::ValuesIn(PresenterLayouts),
                         [](const ::testing::TestParamInfo<PresenterLayout>& info) {
                           return info.param.name;
                         });

}  // namespace
