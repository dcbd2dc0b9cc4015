// The emergency button: the early-release hint, the picture's path and square, and the messages
// for a picture that is not set or not found.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "platform/desktop/png_file.h"
#include "platform/win/gdiplus_api.h"
#include "platform/win/win32.h"
#include "src/app/console_timers.h"
#include "src/settings/ini_files.h"
#include "tests/app/console_dialog_fixture.h"

namespace {

class EmergencyPictureTest : public ConsoleDialogTest {
 protected:
  // Each test starts from a dialog that is already open, so the helpers and the `dialog` pointer
  // are usable from the first line of every test.
  void SetUp() override { StartDialog(); }

  // Counts how often the timer id occurs in the dialog's `firedTimers`; one or more occurrences
  // count as fired.
  bool Fired(UINT_PTR id) const {
    return std::count(dialog->firedTimers.begin(), dialog->firedTimers.end(), id) > 0;
  }

  // Holds the button past the second with emergencyImage set to that value.
  void HoldWithImage(const wchar_t* value) {
    // The setting gets its own `Run` before the press, so the new value is already in the
    // console's ini file when the button goes down.
    Run([value](TestConsoleDlg&) { WriteIniValue(ConsoleIniFile, L"startup", L"emergencyImage", value); });
    Run([](TestConsoleDlg& dlg) { dlg.OnEmergencyPressed(); });
    // No release follows the press, so after these 1000 ms the button counts as held for the full
    // second that the other tests rely on.
    Wait(1000);
  }
};

// The button is released 400 ms after the press, short of the one second needed. The test expects
// the hint and no emergency, and the running-script flag set before the press must survive.
TEST_F(EmergencyPictureTest, EarlyReleaseHintKeepsARunningScriptsFlag) {
  Run([](TestConsoleDlg& dlg) {
    dlg.scriptRunning = true;
    dlg.OnEmergencyPressed();
  });
  Wait(400);
  Run([](TestConsoleDlg& dlg) { dlg.OnEmergencyReleased(); });
  EXPECT_EQ(StatusLine(), L"Keep the button pressed for more than one second!");
  // The hint is gone by 400 + 3300 = 3700 ms after the press.
  Wait(3300);
  EXPECT_EQ(StatusLine(), L"");
  EXPECT_TRUE(dialog->scriptRunning);
  EXPECT_FALSE(dialog->emergencyPressed);
  // By now 5.7 s have passed since the press, and the emergency timer must still not have fired
  // and no box must be up.
  Wait(2000);
  EXPECT_FALSE(Fired(EmergencyTimer));
  EXPECT_EQ(MessageBoxShown(), nullptr);
}

TEST_F(EmergencyPictureTest, AnEmptyImageSettingIsReported) {
  HoldWithImage(L"");
  HWND box = MessageBoxShown();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), L"No image file specified for the emergency.");
  Answer(box, IDOK);
  // Once the box is dismissed, no picture is shown and the button no longer counts as pressed.
  EXPECT_FALSE(dialog->emergencyShown);
  EXPECT_FALSE(dialog->emergencyPressed);
}

TEST_F(EmergencyPictureTest, AMissingPictureIsReportedWithTheValueAsConfigured) {
  // The variable in this value is expected not to exist, so the box must show the string exactly
  // as written in the ini file rather than an expanded path.
  HoldWithImage(L"%NOSUCHVARIABLE%\\Pictures\\e.png");
  HWND box = MessageBoxShown();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), L"Cannot find the Emergency Image file: %NOSUCHVARIABLE%\\Pictures\\e.png");
  Answer(box, IDOK);
  EXPECT_FALSE(dialog->emergencyShown);
}

TEST_F(EmergencyPictureTest, PathsExpandTheirLeadingVariable) {
  struct Case {
    const wchar_t* value;
    std::optional<std::wstring> path;
  };
  // The cases are: a plain path passes unchanged; `%OCPICTURES%` expands to the value set below; a
  // variable expected to be unset expands to nothing, leaving `\e.png`; a `%` with no closing `%`
  // gives no path at all (nullopt); an empty value stays empty.
  const Case cases[] = {
      {L"C:\\pictures\\e.png", L"C:\\pictures\\e.png"},
      {L"%OCPICTURES%\\Pictures\\e.png", L"C:\\Users\\a\\Pictures\\e.png"},
      {L"%OCUNSET%\\e.png", L"\\e.png"},
      {L"%OCPICTURES\\e.png", std::nullopt},
      {L"", L""},
  };
  for (const Case& c : cases) {
    std::optional<std::wstring> path;
    Run([&](TestConsoleDlg&) {
      // The variable is set on each pass before expanding, so every case sees `C:\Users\a`.
      SetEnvironmentVariableW(L"OCPICTURES", L"C:\\Users\\a");
      path = ExpandEmergencyPath(c.value);
    });
    // The input value is printed on failure, so the failing case can be identified.
    EXPECT_EQ(path, c.path) << testing::PrintToString(std::wstring(c.value));
  }
}

TEST_F(EmergencyPictureTest, HeldASecondThePictureCoversOrvennaUntilTheNextPressAndRelease) {
  const std::vector<std::uint32_t> pixels(16, 0xFF00FF00);
  // The 4×4 picture is written where the configured `C:\Shows\e.png` is expected to resolve, as
  // the hold at 106 succeeds with that value.
  std::filesystem::create_directories(machine.data_folder() / "C" / "Shows");
  ASSERT_TRUE(desktop::write_png(4, 4, pixels, false, machine.data_folder() / "C" / "Shows" / "e.png"));
  Run([](TestConsoleDlg& dlg) {
    dlg.ConsoleLayout = TwoMonitorLayout;
    dlg.ConsoleScreen = 1;
  });
  LaunchPlanetarium();
  // GDI+ is started before the hold and shut down at the end with the same token.
  ULONG_PTR token = 0;
  Run([&token](TestConsoleDlg&) {
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
  });
  HoldWithImage(L"C:\\Shows\\e.png");
  ASSERT_EQ(MessageBoxShown(), nullptr);
  EXPECT_TRUE(dialog->emergencyShown);
  // No `emergencyImageTransparency` has been written yet, so 220 is the alpha expected when no
  // transparency is set.
  EXPECT_EQ(dialog->emergencyPicture.GetTargetAlpha(), 220) << "no transparency set";
  HWND overlay = dialog->emergencyPicture.GetSafeHwnd();
  ASSERT_TRUE(IsWindowVisible(overlay));
  RECT client{};
  // The square's side is checked against the shorter side of Orvenna's main client area. The
  // client rectangle starts at 0,0, so right and bottom are its width and height; for example,
  // 1920 by 1080 gives 1080 by 1080.
  GetClientRect(probe->windows().main, &client);
  RECT placed{};
  GetWindowRect(overlay, &placed);
  EXPECT_EQ(placed.right - placed.left, std::min(client.right, client.bottom));
  EXPECT_EQ(placed.bottom - placed.top, std::min(client.right, client.bottom));
  // A second press held for 2 s leaves the overlay up; only the release that follows hides it.
  Run([](TestConsoleDlg& dlg) { dlg.OnEmergencyPressed(); });
  Wait(2000);
  EXPECT_TRUE(IsWindowVisible(overlay));
  Run([](TestConsoleDlg& dlg) { dlg.OnEmergencyReleased(); });
  EXPECT_FALSE(IsWindowVisible(overlay));
  EXPECT_FALSE(dialog->emergencyShown);
  EXPECT_EQ(StatusLine(), L"");
  // Held again: the same overlay comes back, not one more window per showing.
  Run([](TestConsoleDlg&) {
    // The transparency is written before the second hold and must be read again on that hold,
    // giving alpha 128 at 131.
    WriteIniValue(ConsoleIniFile, L"startup", L"emergencyImageTransparency", L"128");
  });
  HoldWithImage(L"C:\\Shows\\e.png");
  EXPECT_TRUE(dialog->emergencyShown);
  EXPECT_EQ(dialog->emergencyPicture.GetTargetAlpha(), 128);
  // The same window handle means the overlay is reused rather than created anew.
  EXPECT_EQ(dialog->emergencyPicture.GetSafeHwnd(), overlay);
  EXPECT_TRUE(IsWindowVisible(overlay));
  Run([token](TestConsoleDlg&) { Gdiplus::GdiplusShutdown(token); });
}

TEST_F(EmergencyPictureTest, WithoutOrvennasWindowTheTrainingWindowCoversNothingAndSaysSo) {
  const std::vector<std::uint32_t> pixels(16, 0xFF00FF00);
  std::filesystem::create_directories(machine.data_folder() / "C" / "Shows");
  ASSERT_TRUE(desktop::write_png(4, 4, pixels, false, machine.data_folder() / "C" / "Shows" / "e.png"));
  // In the training layout, with no planetarium launched, there is no window to cover.
  Run([](TestConsoleDlg& dlg) { dlg.ConsoleLayout = TrainingLayout; });
  HoldWithImage(L"C:\\Shows\\e.png");
  EXPECT_EQ(MessageBoxShown(), nullptr);
  EXPECT_FALSE(dialog->emergencyShown);
  // A null handle means the overlay window was never created.
  EXPECT_EQ(dialog->emergencyPicture.GetSafeHwnd(), nullptr);
  EXPECT_EQ(StatusLine(), L"Orvenna's window is not there: the emergency picture has nothing to cover.");
}

TEST_F(EmergencyPictureTest, WithOrvennaGoneTheDomeLayoutsCoverItsMonitor) {
  const std::vector<std::uint32_t> pixels(16, 0xFF00FF00);
  std::filesystem::create_directories(machine.data_folder() / "C" / "Shows");
  ASSERT_TRUE(desktop::write_png(4, 4, pixels, false, machine.data_folder() / "C" / "Shows" / "e.png"));
  ULONG_PTR token = 0;
  Run([&token](TestConsoleDlg&) {
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
  });
  // The console on the first monitor leaves Orvenna the second, and on the second the first.
  const std::pair<BYTE, RECT> layouts[] = {{1, {2340, 0, 3420, 1080}}, {0, {420, 0, 1500, 1080}}};
  for (const auto& [screen, expected] : layouts) {
    Run([screen](TestConsoleDlg& dlg) {
      dlg.ConsoleLayout = TwoMonitorLayout;
      dlg.ConsoleScreen = screen;
    });
    HoldWithImage(L"C:\\Shows\\e.png");
    // `int{screen}` prints the BYTE as a number rather than as a character.
    ASSERT_TRUE(dialog->emergencyShown) << int{screen};
    RECT placed{};
    GetWindowRect(dialog->emergencyPicture.GetSafeHwnd(), &placed);
    EXPECT_TRUE(EqualRect(&placed, &expected)) << int{screen} << ": " << placed.left << "," << placed.top
                                               << " " << placed.right << "," << placed.bottom;
    // A press followed at once by a release hides the picture before the next layout is tried.
    Run([](TestConsoleDlg& dlg) { dlg.OnEmergencyPressed(); });
    Run([](TestConsoleDlg& dlg) { dlg.OnEmergencyReleased(); });
  }
  Run([token](TestConsoleDlg&) { Gdiplus::GdiplusShutdown(token); });
}

TEST_F(EmergencyPictureTest, AFileThatIsNoPictureIsReportedAndNotClaimedShown) {
  std::filesystem::create_directories(machine.data_folder() / "C" / "Shows");
  // A text file under a picture's name, so the picture's lookup succeeds but decoding it does not.
  std::FILE* text = std::fopen((machine.data_folder() / "C" / "Shows" / "e.png").c_str(), "w");
  ASSERT_NE(text, nullptr);
  std::fputs("not a picture", text);
  std::fclose(text);
  // Orvenna is running, so its window exists and the failure can only come from the file.
  LaunchPlanetarium();
  HoldWithImage(L"C:\\Shows\\e.png");
  HWND box = MessageBoxShown();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), L"The Emergency Image file is not a picture: C:\\Shows\\e.png");
  Answer(box, IDOK);
  EXPECT_FALSE(dialog->emergencyShown);
}

TEST(EmergencyPictureRect, IsACentredSquareOfTheShorterSide) {
  struct Case {
    RECT window;
    int clientWidth;
    int clientHeight;
    RECT square;
  };
  // The second case holds only if the client area sits 8 px in from the sides and the bottom and
  // 20 px below the top (1016 − 1000 = 16, 768 − 740 = 28). The side is then 740, left = 100 + 8 +
  // (1000 − 740) / 2 = 238, and top = 50 + 20 = 70.
  constexpr Case cases[] = {
      {{0, 0, 1920, 1080}, 1920, 1080, {420, 0, 1500, 1080}},
      {{100, 50, 1116, 818}, 1000, 740, {238, 70, 978, 810}},
      {{0, 0, 600, 1000}, 600, 1000, {0, 200, 600, 800}},
  };
  for (const Case& c : cases) {
    const RECT square = EmergencyPictureRect(c.window, c.clientWidth, c.clientHeight);
    EXPECT_EQ(square.left, c.square.left);
    EXPECT_EQ(square.top, c.square.top);
    EXPECT_EQ(square.right, c.square.right);
    EXPECT_EQ(square.bottom, c.square.bottom);
  }
}

}  // namespace
