// The rotation-speed dialog opened from the options in each layout: its four sliders show their
// channel picture whole, its track and ticks to the right end.
#include "platform/win/win32.h"
#include "src/dialogs/options/options_dialog.h"
#include "src/dialogs/options/speed_dialog.h"
#include "tests/app/console_layout_fixture.h"

namespace {

constexpr COLORREF ChannelFill = RGB(0x0C, 0x14, 0x24);
constexpr COLORREF TrackEdge = RGB(0x5A, 0x78, 0xA8);
constexpr COLORREF TrackFill = RGB(0x1E, 0x2C, 0x48);

struct ChannelSpot {
  POINT at;
  COLORREF colour;
};
// Points of the 250 by 50 channel picture away from the thumb, which stands at the left.
constexpr ChannelSpot ChannelSpots[] = {
    {{245, 20}, TrackEdge}, {{240, 20}, TrackFill},   {{231, 35}, TrackEdge},
    {{131, 35}, TrackEdge}, {{249, 49}, ChannelFill}, {{249, 0}, ChannelFill},
};

class RotationSpeedSlidersTest : public ConsoleLayoutTest {};

TEST_P(RotationSpeedSlidersTest, EachSliderShowsItsChannelWhole) {
  OpenOptions();
  Press(OptionsDialog::SpeedsButton);
  ASSERT_NE(user.control(CSpeedDialog::SaveId), nullptr) << "the rotation speeds are open";
  for (int k = 0; k < 4; ++k) {
    HWND slider = user.control(CSpeedDialog::RateSlider(k));
    ASSERT_NE(slider, nullptr) << k;
    for (const ChannelSpot& spot : ChannelSpots)
      EXPECT_EQ(ClientPixel(slider, spot.at), spot.colour)
          << "slider " << k << " at " << spot.at.x << "," << spot.at.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, RotationSpeedSlidersTest, ::testing::ValuesIn(PresenterLayouts),
                         [](const ::testing::TestParamInfo<PresenterLayout>& info) {
                           return info.param.name;
                         });

}  // namespace
