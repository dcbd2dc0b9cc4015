// A video with Orvenna gone: neither player plays it, windowed or full screen, and the status
// line says that Orvenna is not running instead of blaming the file.
#include <gtest/gtest.h>

#include "platform/win/win32.h"
#include "tests/media/player_fixture.h"

namespace {

constexpr wchar_t Clip[] = L"C:\\Shows\\sky.mp4";
constexpr wchar_t NotRunning[] = L"Orvenna is not running, so the video C:\\Shows\\sky.mp4 cannot play.";
constexpr int PlayPause = 550;
constexpr int Stop = 560;

class VideoWithoutOrvennaTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    MakeClip(Clip, {.seconds = 30});
    Run([](TestConsoleDlg& dlg) { ::SendMessageW(dlg.FindPlanetariumWindow(), WM_CLOSE, 0, 0); });
    Wait(1000);
  }

  static VideoOptions Video(bool fullScreen) {
    VideoOptions options;
    options.fileName = Clip;
    options.fullScreen = fullScreen;
    options.xOffset = 100;
    options.yOffset = 50;
    options.width = 320;
    options.height = 240;
    options.volume = 80;
    return options;
  }
};

TEST_F(VideoWithoutOrvennaTest, NeitherPlayerPlaysAndTheStatusLineSaysOrvennaIsNotRunning) {
  const struct {
    const wchar_t* player;
    bool fullScreen;
  } cases[] = {{L"", false}, {L"", true}, {L"MPV", false}, {L"MPV", true}};
  for (const auto& c : cases) {
    const std::string name =
        testing::PrintToString(std::wstring(c.player)) + (c.fullScreen ? " full" : " window");
    ChoosePlayer(c.player);
    SetUpButton(0, 2, Video(c.fullScreen));
    HWND remote = OpenVideo(0);
    ASSERT_NE(remote, nullptr) << name;
    Press(remote, PlayPause);
    Wait(1100);
    EXPECT_TRUE(mediaProbe->controls().empty()) << name;
    EXPECT_TRUE(mpvProbe->runs().empty()) << name;
    EXPECT_EQ(StatusLine(), NotRunning) << name;
    Press(remote, Stop);
    Press(remote, IDCANCEL);
    EXPECT_EQ(playResult, 1) << name;
    // The status line clears before the next case, so each tells on its own.
    Wait(6000);
  }
}

}  // namespace
