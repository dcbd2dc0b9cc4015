// The planet buttons against the stand-in Orvenna on the virtual clock: the script it ran and the
// body it selected, the information box from solar_system.csv, the selected body and the texts
// the console shows, and the guards.
#include <string>

#include "peers/orvenna/install/installer.h"
#include "peers/orvenna/program_probe.h"
#include "platform/win/win32.h"
#include "src/app/planets/planet_information.h"
#include "src/settings/settings_key.h"
#include "tests/app/console_dialog_fixture.h"
#include "tests/platform/file_helpers.h"

namespace {

// Planet button ids are this base plus the body code, so Press(2) clicks 1016.
constexpr UINT FirstPlanetButton = 1014;
constexpr int GoToId = 1057;

// The exact script each planet button sends. It turns off constellation art, lines, boundaries and
// labels, selects the body by its English name, shows planets and waits 0.1.
std::wstring PlanetScript(const std::wstring& name) {
  return L"ConstellationMgr.setFlagArt(false);\rConstellationMgr.setFlagLines(false);\r"
         L"ConstellationMgr.setFlagBoundaries(false);\rConstellationMgr.setFlagLabels(false);\r"
         L"core.selectObjectByName(\"" +
         name + L"\", true);\rSolarSystem.setFlagPlanets(true);\rcore.wait(0.1);\r";
}

class PlanetButtonsTest : public ConsoleWithOrvennaTest {
 protected:
  void SetUp() override {
    ConsoleWithOrvennaTest::SetUp();
    // Tooltips are created for every test, since the cases compare tooltip texts.
    Run([](TestConsoleDlg& dlg) { dlg.CreateTooltips(); });
  }

  void Press(int code) { Click(FirstPlanetButton + static_cast<UINT>(code)); }

  std::wstring InformationBox() const { return DialogText(COrvennaConsoleDlg::InformationBoxId); }
  // The name of the object the probe's sky has selected.
  std::string Selection() const { return probe->state()->selection(); }
};

struct PlanetCase {
  int code;
  std::wstring englishName;
  std::wstring shownName;
  std::wstring information;
};

TEST_F(PlanetButtonsTest, EachButtonSelectsItsBodyAndShowsItsData) {
  const std::wstring unknown = L"";
  // Mars, the Moon and the Sun are checked against full information texts. Jupiter and Pluto have
  // empty texts, so only the common prefix is checked for them.
  const PlanetCase cases[] = {
      {2, L"Mars", L"Mars",
       L"******Mean distance: 227,943,824 (km) - 141,637,725 (miles)\n"
       L"Diameter: 6779 (km) [0.532 x EARTH]\nOrbital period: 686.98 days\nRotation period: 24.62 hours\n"
       L"Mean temperature: -65 \u00b0C\nSurface gravity: 3.71 m/s\u00b2\nEscape velocity: 5.03 km/s\n"
       L"Known moons: 2\nMass (10\u00b2\u2074 kg): 0.642 [0.107538 x EARTH]\n"},
      {3, L"Moon", L"Moon",
       L"******Mean distance: 384,400 (km) - 238,855 (miles)\n"
       L"Diameter: 3475 (km) [0.273 x EARTH]\nOrbital period: 27.32 days\nRotation period: 27.32 days\n"
       L"Mean temperature: -20 \u00b0C\nSurface gravity: 1.62 m/s\u00b2\nEscape velocity: 2.38 km/s\n"
       L"Known moons: 0\nMass (10\u00b2\u2074 kg): 0.0735 [0.012312 x EARTH]\n"},
      {10, L"Sun", L"Sun",
       L"******Mean distance: n/a (km) - n/a (miles)\n"
       L"Diameter: 1392700 (km) [109.2 x EARTH]\nOrbital period: 230 million years\nRotation period: 25.4 "
       L"days\n"
       L"Mean temperature: 5505 \u00b0C\nSurface gravity: 274.0 m/s\u00b2\nEscape velocity: 617.7 km/s\n"
       L"Known moons: 0\nMass (10\u00b2\u2074 kg): 1,989,100 [333182.593750 x EARTH]\n"},
      {6, L"Jupiter", L"Jupiter", L""},
      {0, L"Pluto", L"Pluto", L""},
  };
  for (const PlanetCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code);
    Press(c.code);
    EXPECT_TRUE(RanExactly(LastScriptRun(), PlanetScript(c.englishName)));
    // Copies the English name char by char into a narrow string. This works because the names are
    // plain ASCII.
    EXPECT_EQ(Selection(), std::string(c.englishName.begin(), c.englishName.end()));
    if (!c.information.empty()) {
      EXPECT_EQ(InformationBox(), c.information);
    }
    EXPECT_TRUE(InformationBox().starts_with(L"******Mean distance: "));
    EXPECT_EQ(dialog->SelectedBodyCode, c.code);
    // The shown name feeds the status line, CurrentObjectName and both tooltips in the same way.
    EXPECT_EQ(StatusLine(), L"Currently selected object: " + c.shownName);
    EXPECT_EQ(dialog->CurrentObjectName, c.shownName);
    EXPECT_EQ(dialog->TooltipText(GoToId), L"Center on selected object: (" + c.shownName + L")");
    EXPECT_EQ(dialog->TooltipText(COrvennaConsoleDlg::FlyByButtonId),
              L"Orbit around the selected planet (" + c.shownName + L")");
  }
  // After a while the selection notice clears from the status line.
  Wait(3000);
  EXPECT_EQ(StatusLine(), L"");
}

TEST_F(PlanetButtonsTest, TheChineseInterfaceNamesTheMoonByItsEverydayName) {
  // Language 5 changes the shown name of the Moon, while the script still selects "Moon" in
  // English.
  Run([](TestConsoleDlg&) { SettingsWriter().Dword(L"Language", 5); });
  Press(3);
  EXPECT_EQ(dialog->CurrentObjectName, L"\u6708\u4eae");
  EXPECT_TRUE(StatusLine().ends_with(L"\u6708\u4eae"));
  EXPECT_TRUE(RanExactly(LastScriptRun(), PlanetScript(L"Moon")));
}

TEST_F(PlanetButtonsTest, ABodyMissingFromTheCatalogueLeavesTheBoxEmptyAndIsStillSelected) {
  Run([](TestConsoleDlg& dlg) { dlg.SetDlgItemText(COrvennaConsoleDlg::InformationBoxId, L"old"); });
  // The catalogue keeps only a header and a Mars row. Code 7 (Saturn) finds no row: no message
  // box, an empty information box, and Saturn still selected.
  ASSERT_TRUE(write_file((orvenna::user_folder_of(machine) + L"\\solar_system.csv").c_str(),
                         "name;distance\nMars;1;2;3;4;5;6;7;8;9;10;11\n"));
  Press(7);
  EXPECT_EQ(MessageBoxShown(), nullptr);
  EXPECT_EQ(InformationBox(), L"");
  EXPECT_TRUE(RanExactly(LastScriptRun(), PlanetScript(L"Saturn")));
  EXPECT_EQ(Selection(), "Saturn");
  EXPECT_EQ(dialog->SelectedBodyCode, 7);
}

TEST_F(PlanetButtonsTest, AMissingCatalogueIsReportedAfterTheBodyIsSelected) {
  // With no catalogue file, the press is sent with lParam 0. The Pluto button at code 0 is still
  // selected, and a message box naming the file follows.
  ASSERT_TRUE(DeleteFileW((orvenna::user_folder_of(machine) + L"\\solar_system.csv").c_str()));
  Run([](TestConsoleDlg& dlg) {
    ::SendMessageW(dlg.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(FirstPlanetButton, BN_CLICKED), 0);
  });
  Wait(1000);
  HWND box = MessageBoxShown();
  ASSERT_NE(box, nullptr);
  EXPECT_NE(MessageBoxText(box).find(L"solar_system.csv"), std::wstring::npos);
  Answer(box, IDOK);
  Wait(1000);
  EXPECT_EQ(InformationBox(), L"");
  EXPECT_EQ(Selection(), "Pluto");
  EXPECT_EQ(dialog->SelectedBodyCode, 0);
}

struct GuardCase {
  const char* what;
  // std::function is used because this table is built locally in the test.
  std::function<void(TestConsoleDlg&)> arrange;
  std::wstring notice;
};

TEST_F(PlanetButtonsTest, GuardsRefuseWithTheirNoticeAndSendNothing) {
  const GuardCase cases[] = {
      {"a script runs", [](TestConsoleDlg& dlg) { dlg.scriptRunning = true; },
       L"Another simulation script is currently running. You can stop it or wait for it to complete, "
       L"depending on the script..."},
      {"a fly-by runs", [](TestConsoleDlg& dlg) { dlg.flyByRunning = true; },
       L"This function is not available during the fly-by"},
      {"the recording is paused", [](TestConsoleDlg& dlg) { dlg.RecorderState = RecorderPaused; },
       L"The recording is paused!"},
  };
  for (const GuardCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = probe->scripts().size();
    // All three flags are cleared before the row sets one, so each notice comes from a single
    // guard.
    Run([&c](TestConsoleDlg& dlg) {
      dlg.scriptRunning = false;
      dlg.flyByRunning = false;
      dlg.RecorderState = RecorderIdle;
      c.arrange(dlg);
    });
    Press(2);
    EXPECT_EQ(StatusLine(), c.notice);
    EXPECT_EQ(probe->scripts().size(), before);
    // A refused press leaves the selection at -1, its value before any press.
    EXPECT_EQ(dialog->SelectedBodyCode, -1);
  }
}

TEST_F(PlanetButtonsTest, ThePressIsRecordedWithItsScript) {
  Run([](TestConsoleDlg& dlg) { dlg.StartRecording(); });
  Press(1);
  // Code 1 is the Earth. The recorded script must contain its whole planet script.
  EXPECT_NE(dialog->recordedShow.recordedScript.find(PlanetScript(L"Earth")), std::wstring::npos);
}

struct DistanceCase {
  const wchar_t* written;
  const wchar_t* shown;
};

TEST_F(ConsoleDialogTest, AMeanDistanceOutOfRangeIsShownAsNone) {
  // 384400 is shown with thousands separators and its miles figure. Values too large, too
  // negative, NaN or overflowing are shown as n/a for both units.
  for (const DistanceCase& c : {
           DistanceCase{L"384400", L"384,400 (km) - 238,855 (miles)"},
           DistanceCase{L"1e30", L"n/a (km) - n/a (miles)"},
           DistanceCase{L"-1e30", L"n/a (km) - n/a (miles)"},
           DistanceCase{L"nan", L"n/a (km) - n/a (miles)"},
           DistanceCase{L"99999999999999999999", L"n/a (km) - n/a (miles)"},
       }) {
    SolarSystemBodyRecord body;
    body.meanDistanceKm = c.written;
    // Only the first line, the mean distance, is checked.
    const std::wstring text = PlanetInformation(body, false, 0);
    const std::wstring firstLine = text.substr(0, text.find(L'\n'));
    EXPECT_TRUE(firstLine.ends_with(std::wstring(L": ") + c.shown)) << firstLine;
  }
}

struct SunMassCase {
  const wchar_t* written;
  const wchar_t* shown;
};

TEST_F(ConsoleDialogTest, TheSunsMassOutOfRangeIsShownAsNone) {
  for (const SunMassCase& c : {
           SunMassCase{L"1989100", L"1,989,100"},
           SunMassCase{L"99999999999999999999", L"n/a"},
           SunMassCase{L"-1e30", L"n/a"},
           SunMassCase{L"nan", L"n/a"},
       }) {
    SolarSystemBodyRecord sun;
    sun.massE24Kg = c.written;
    // The second argument is true for the Sun record, whose mass line this test checks.
    const std::wstring text = PlanetInformation(sun, true, 0);
    // The shown mass must sit between "kg): " and the " [" that opens the Earth ratio.
    EXPECT_NE(text.find(std::wstring(L"kg): ") + c.shown + L" ["), std::wstring::npos) << text;
  }
}

}  // namespace

namespace {

constexpr UINT FromHereId = 2003;
constexpr UINT ObjectPositionId = 988;

TEST_F(PlanetButtonsTest, TheObjectPositionAsksOrvennaForABodyByItsEnglishNameInEveryLanguage) {
  // Languages 1, 4 and 5, so the check does not rest on the English interface.
  for (DWORD language : {1, 4, 5}) {
    Run([language](TestConsoleDlg&) { SettingsWriter().Dword(L"Language", language); });
    Press(2);
    Wait(2000);
    // Standing on Mars leaves no planet button chosen, only the name the console shows.
    Click(FromHereId);
    Wait(12000);
    ASSERT_EQ(dialog->SelectedBodyCode, -1) << language;
    Click(ObjectPositionId);
    Wait(2000);
    // With no planet button chosen, the position request still names the body in English, "Mars",
    // whatever the language.
    EXPECT_NE(LastScriptRun().find("core.getObjectInfo(\"Mars\")"), std::string::npos)
        << language << ": " << LastScriptRun().substr(0, 200);
    Click(ObjectPositionId);
    Wait(1000);
  }
}

TEST_F(PlanetButtonsTest, APlanetChosenByItsButtonIsTheGoTosTargetAfterAFoundCatalogueObject) {
  // A catalogue search target is set first. The Jupiter button (code 6) must replace it as the
  // go-to target.
  Run([](TestConsoleDlg& dlg) { dlg.consoleState.SetSearchTarget(L"M31", 1, 0); });
  Press(6);
  Wait(2000);
  Click(GoToId);
  Wait(2000);
  Click(GoToId);
  Wait(1000);
  // The last go-to script zooms in on the planet and does not use the catalogue object's zoomTo
  // field.
  EXPECT_NE(LastScriptRun().find("OrvMovementMgr.autoZoomIn("), std::string::npos) << LastScriptRun();
  EXPECT_EQ(LastScriptRun().find("zoomTo("), std::string::npos) << "the catalogue's field";
}

}  // namespace
