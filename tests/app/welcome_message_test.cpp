// The welcome text's settings as read from WelcomeOC.ini, the script that shows it, and the
// greeting that starting the stopwatch puts on the stand-in Orvenna's screen.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "peers/orvenna/program_probe.h"
#include "src/app/orvenna_console_dlg.h"
#include "src/settings/ini_files.h"
#include "src/util/user_folder.h"
#include "tests/app/console_dialog_fixture.h"
#include "tests/platform/file_helpers.h"

namespace {

using Keys = std::map<std::wstring, std::wstring>;

// Adapts the map to the lookup callback ParseWelcomeMessage takes; a key absent from the map comes
// back as nullopt, which is how these tests model a key missing from WelcomeOC.ini.
std::optional<WelcomeMessage> Parse(const Keys& keys) {
  return ParseWelcomeMessage([&keys](const wchar_t* key) -> std::optional<std::wstring> {
    auto found = keys.find(key);
    if (found == keys.end()) return std::nullopt;
    return found->second;
  });
}

// Every key with a valid value. Each case below overwrites one key of a fresh copy, so an
// unexpected result points at that key. The colour is written with its '#', but the parse keeps
// only the six digits after it, "00ff00".
Keys Complete() {
  return {{L"visible", L"true"},
          {L"text", L"Welcome"},
          {L"duration", L"9"},
          {L"fontsize", L"30"},
          {L"fontcolor", L"#00ff00"}};
}

TEST(WelcomeMessage, ValuesAreTrimmedCheckedAndDefaulted) {
  struct Case {
    const wchar_t* key;
    const wchar_t* value;
    const wchar_t* text;
    int duration;
    int fontSize;
    const wchar_t* colour;
  };
  const std::wstring seventyFive(75, L'x');
  // Traced outcomes: duration 61 and "soon" fall back to 10, while " 0 " trims to an accepted 0;
  // font size 4 falls back to 20 and 50 is kept; the colour's first character is dropped whatever
  // it is, so "x0000ff" gives "0000ff", and an invalid colour gives "ff5555".
  const Case cases[] = {
      {L"visible", L" On ", L"Welcome", 9, 30, L"00ff00"},
      {L"duration", L"61", L"Welcome", 10, 30, L"00ff00"},
      {L"duration", L" 0 ", L"Welcome", 0, 30, L"00ff00"},
      {L"duration", L"soon", L"Welcome", 10, 30, L"00ff00"},
      {L"fontsize", L"4", L"Welcome", 9, 20, L"00ff00"},
      {L"fontsize", L"50", L"Welcome", 9, 50, L"00ff00"},
      {L"fontcolor", L" #FFaa00 ", L"Welcome", 9, 30, L"FFaa00"},
      // Anything but six hexadecimal digits after the first character would reach Orvenna unreadable.
      {L"fontcolor", L"#zz", L"Welcome", 9, 30, L"ff5555"},
      {L"fontcolor", L"#00ff0z", L"Welcome", 9, 30, L"ff5555"},
      {L"fontcolor", L"#1ffffff", L"Welcome", 9, 30, L"ff5555"},
      {L"fontcolor", L"#fff", L"Welcome", 9, 30, L"ff5555"},
      {L"fontcolor", L"x0000ff", L"Welcome", 9, 30, L"0000ff"},
      {L"fontcolor", L"", L"Welcome", 9, 30, L"ff5555"},
      {L"text", L"  Hello  ", L"Hello", 9, 30, L"00ff00"},
  };
  for (const Case& c : cases) {
    Keys keys = Complete();
    keys[c.key] = c.value;
    const std::optional<WelcomeMessage> message = Parse(keys);
    // ASSERT stops the test before the dereferences below when a case is rejected; the printed
    // value names the failing case.
    ASSERT_TRUE(message) << testing::PrintToString(std::wstring(c.value));
    EXPECT_EQ(message->text, c.text);
    EXPECT_EQ(message->durationSeconds, c.duration);
    EXPECT_EQ(message->fontSize, c.fontSize);
    EXPECT_EQ(message->colour, c.colour);
  }
  Keys longText = Complete();
  longText[L"text"] = seventyFive;
  EXPECT_EQ(Parse(longText)->text, seventyFive.substr(0, 60));
}

TEST(WelcomeMessage, TheTextIsCutAtSixtyCharactersEachWhole) {
  struct Case {
    std::wstring text;
    std::wstring shown;
  };
  // Seventy copies of a character that fits in one unit, so the cut falls at a plain 60 units.
  const std::wstring chinese(70, L'\x6B22');
  const std::wstring fiftyNine(59, L'a');
  // The fifty-nine letters put the next character at the sixtieth place. Combining marks stay with
  // their base letter however many follow it, and only what starts a sixty-first character is
  // dropped.
  const Case cases[] = {
      {chinese, chinese.substr(0, 60)},
      // A decomposed "ş" (s and a cedilla) as the sixtieth character keeps its cedilla.
      {fiftyNine + L"s\x0327x", fiftyNine + L"s\x0327"},
      {fiftyNine + L"s\x0327\x0301", fiftyNine + L"s\x0327\x0301"},
      // A character joined of two by a zero-width joiner stays whole or goes whole.
      {fiftyNine + L"\x1F469\x200D\x1F4BB!", fiftyNine + L"\x1F469\x200D\x1F4BB"},
      {fiftyNine + L"a\x1F469\x200D\x1F4BB", fiftyNine + L"a"},
  };
  for (const Case& c : cases) {
    Keys keys = Complete();
    keys[L"text"] = c.text;
    EXPECT_EQ(Parse(keys)->text, c.shown) << testing::PrintToString(c.text);
  }
}

// No key has a default when it is absent, so dropping any one of the five gives no message.
// Besides "true", only "on" in any case (" On " above) makes the message visible; "yes" and an
// empty value do not.
TEST(WelcomeMessage, NothingWhenAKeyIsMissingOrItIsNotVisible) {
  for (const wchar_t* key : {L"visible", L"text", L"duration", L"fontsize", L"fontcolor"}) {
    Keys keys = Complete();
    keys.erase(key);
    EXPECT_FALSE(Parse(keys)) << testing::PrintToString(std::wstring(key));
  }
  for (const wchar_t* visible : {L"false", L"yes", L""}) {
    Keys keys = Complete();
    keys[L"visible"] = visible;
    EXPECT_FALSE(Parse(keys));
  }
}

// On 1920 by 1080 the label's x is 960, half the width; y is 310 (half the height less 230) for
// the first showing and 710 (half the height plus 170) for the second. Quotes in the text gain a
// backslash, the colour gains its '#', and statements end in \r.
TEST(WelcomeMessage, ScriptShowsTheTextAboveThenBelowTheMiddle) {
  // Fields in order: text, duration in seconds, font size, and colour without its '#'.
  const WelcomeMessage message{L"Hi \"all\"", 9, 30, L"00ff00"};
  EXPECT_EQ(BuildWelcomeScript(message, 1920, 1080),
            L"LabelMgr.deleteAllLabels();\rcore.setFlagGravityLabels(true);\r"
            L"lab1 = LabelMgr.labelScreen(\"Hi \\\"all\\\"\", 960, 310, true, 30, \"#00ff00\");\r"
            L"LabelMgr.setLabelShow(lab1, true);\rcore.wait(4);\rLabelMgr.setLabelShow(lab1, "
            L"false);\rcore.wait(2);\r"
            L"lab1 = LabelMgr.labelScreen(\"Hi \\\"all\\\"\", 960, 710, true, 30, \"#00ff00\");\r"
            L"LabelMgr.setLabelShow(lab1, true);\rcore.wait(4);\rLabelMgr.setLabelShow(lab1, "
            L"false);\rcore.wait(2);\r"
            L"LabelMgr.deleteLabel(lab1);\r");
}

// Every test starts with the dialog in the two-monitor layout with the console on screen 1, the
// planetarium launched, and the complete welcome settings already written to WelcomeOC.ini.
class WelcomeShowTest : public ConsoleDialogTest {
 protected:
  void SetUp() override {
    StartDialog([](TestConsoleDlg& dlg) {
      dlg.ConsoleLayout = TwoMonitorLayout;
      dlg.ConsoleScreen = 1;
    });
    LaunchPlanetarium();
    Run([](TestConsoleDlg&) {
      for (const auto& [key, value] : Complete())
        WriteIniValue(L"WelcomeOC.ini", L"Message", key, value);
    });
  }

  // The scripts Orvenna ran that show the welcome text.
  std::vector<std::string> WelcomeRuns() const {
    std::vector<std::string> runs;
    // Matching the label call with the text "Welcome" picks only the greeting written by
    // Complete(); a test that writes another text must search for it itself.
    for (const auto& run : probe->scripts())
      if (run.text.find("LabelMgr.labelScreen(\"Welcome\"") != std::string::npos) runs.push_back(run.text);
    return runs;
  }
};

TEST_F(WelcomeShowTest, StartingTheStopwatchGreetsOnOrvennasScreen) {
  Run([](TestConsoleDlg& dlg) { dlg.OnStopwatchStart(); });
  Wait(1000);
  const std::vector<std::string> runs = WelcomeRuns();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_NE(runs[0].find("core.wait(4);"), std::string::npos);
  EXPECT_TRUE(dialog->scriptRunning);
  // Two showings of four seconds with their pauses: the flag clears after eleven.
  Wait(9000);
  // At 10 seconds the greeting is still running; at 12.5 it has ended.
  EXPECT_TRUE(dialog->scriptRunning);
  Wait(2500);
  EXPECT_FALSE(dialog->scriptRunning);
}

// A welcome saved in UTF-8 by the presenter's editor reaches the dome in its own letters.
TEST_F(WelcomeShowTest, AUtf8WelcomeFileGreetsInItsOwnLanguage) {
  // Raw UTF-8 bytes, written straight into the file rather than through WriteIniValue, so the
  // reader must decode UTF-8; the script must then carry the very same bytes.
  const std::string welcome =
      "Ho\xC5\x9F geldiniz \xE2\x80\x93 \xE6\xAC\xA2\xE8\xBF\x8E\xE5\x85\x89\xE4\xB8\xB4";
  ASSERT_TRUE(write_file(PlanetariumUserFile(L"WelcomeOC.ini").c_str(),
                         "[Message]\r\nvisible=true\r\ntext=" + welcome +
                             "\r\nduration=9\r\nfontsize=30\r\nfontcolor=#00ff00\r\n"));
  Run([](TestConsoleDlg& dlg) { dlg.OnStopwatchStart(); });
  Wait(1000);
  std::vector<std::string> greetings;
  // The text is not "Welcome", so WelcomeRuns would find nothing here; any label call counts
  // instead.
  for (const auto& run : probe->scripts())
    if (run.text.find("LabelMgr.labelScreen(") != std::string::npos) greetings.push_back(run.text);
  ASSERT_EQ(greetings.size(), 1u);
  EXPECT_NE(greetings[0].find("LabelMgr.labelScreen(\"" + welcome + "\","), std::string::npos)
      << greetings[0];
}

// Positions follow the live monitor's 1000 by 800 screen: x 500 is half the width, and y 170 and
// 570 are half the height less 230 and plus 170. The 1.25 scale leaves these numbers unchanged.
TEST_F(WelcomeShowTest, InTheTwoMonitorLayoutTheTextIsPlacedOnTheLiveMonitorsScreen) {
  Run([](TestConsoleDlg& dlg) {
    dlg.liveMonitorScreen = LiveMonitorScreen{1000, 800, 1.25f};
    dlg.OnStopwatchStart();
  });
  Wait(1000);
  const std::vector<std::string> runs = WelcomeRuns();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_NE(runs[0].find("LabelMgr.labelScreen(\"Welcome\", 500, 170, true, 30, \"#00ff00\");"),
            std::string::npos);
  EXPECT_NE(runs[0].find("LabelMgr.labelScreen(\"Welcome\", 500, 570, true, 30, \"#00ff00\");"),
            std::string::npos);
}

// A running fly-by skips only the greeting: the stopwatch still starts, the status line says why,
// and the notice flag stays unset.
TEST_F(WelcomeShowTest, DuringAFlyByTheStopwatchStartsWithoutTheGreeting) {
  Run([](TestConsoleDlg& dlg) {
    dlg.flyByRunning = true;
    dlg.OnStopwatchStart();
  });
  Wait(1000);
  EXPECT_TRUE(WelcomeRuns().empty());
  EXPECT_EQ(StatusLine(), L"This function is not available during the fly-by");
  EXPECT_FALSE(dialog->flyByNoticeShown);
  EXPECT_TRUE(dialog->stopwatchRunning);
  // The status text is still shown 3.8 seconds after the start and is gone by 4.1 seconds.
  Wait(2800);
  EXPECT_EQ(StatusLine(), L"This function is not available during the fly-by");
  Wait(300);
  EXPECT_EQ(StatusLine(), L"");
}

// Recording skips the greeting the same way, with its own status text, and the stopwatch still
// runs.
TEST_F(WelcomeShowTest, WhileRecordingTheStopwatchStartsWithoutTheGreeting) {
  Run([](TestConsoleDlg& dlg) {
    dlg.RecorderState = RecorderRecording;
    dlg.OnStopwatchStart();
  });
  Wait(1000);
  EXPECT_TRUE(WelcomeRuns().empty());
  EXPECT_EQ(StatusLine(), L"Feature not available during recording");
  EXPECT_TRUE(dialog->stopwatchRunning);
}

}  // namespace
