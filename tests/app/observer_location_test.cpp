// The observer-location buttons against the stand-in Orvenna on the virtual clock: the script it
// ran, where its observer stands afterwards, the location label, the refusals and the recording.
#include <string>

#include "peers/orvenna/program_probe.h"
#include "platform/driver/desktop_user.h"
#include "platform/win/win32.h"
#include "src/dialogs/mercator.h"
#include "src/dialogs/pole_dlg.h"
#include "src/dialogs/reset_position_wnd.h"
#include "src/settings/console_settings.h"
#include "src/settings/ini_files.h"
#include "tests/app/console_dialog_fixture.h"

namespace {

// The command ids these tests click. The north pole, south pole and equator buttons all go through
// the same pole chooser. They differ only in the latitude and place name the script carries: 90,
// -90 and 0, as PoleCases expects.
constexpr UINT NorthPoleId = 1101;
constexpr UINT SouthPoleId = 1102;
constexpr UINT EquatorId = 1103;
constexpr UINT WorldMapId = 29316;
constexpr UINT HomeId = 1120;
constexpr UINT FromHereId = 2003;
constexpr UINT AtmosphereId = 1012;
// An int, unlike the button ids, because DialogText and SetDlgItemText take it this way. NoChoice
// makes ChoosePole answer Cancelled instead of naming a body.
constexpr int LocationLabelId = 1127;
constexpr int NoChoice = -1;

// The status-line notices expected word for word. GuardCases uses ScriptRunning both for a running
// script and for active rate keys.
constexpr wchar_t ScriptRunning[] =
    L"Another simulation script is currently running. You can stop it or wait for it to complete, "
    L"depending on the script...";
constexpr wchar_t Paused[] = L"The recording is paused!";
constexpr wchar_t FlyByRefusal[] = L"This function is not available during the fly-by";
constexpr wchar_t NoPlanet[] = L"No planet selected. Please select one of planets of the Solar System.";

class ObserverLocationTest : public ConsoleWithOrvennaTest {
 protected:
  // The presenter's answers at the three choosers.
  void ChoosePole(int body) {
    // The hook is installed through Run, so the next click finds the chooser already answered and
    // no chooser window is shown.
    Run([body](TestConsoleDlg& dlg) {
      dlg.poleChooser = [body](CConsoleState& state) {
        // On NoChoice, homePlanetIndex is left as it was and Cancelled is reported.
        // PoleChooserCancelledChangesNothing expects no script at all in that case.
        if (body == NoChoice) return static_cast<INT_PTR>(CPoleDlg::Cancelled);
        // Any other value is written as the chosen body index, then BodyChosen is returned. Pole
        // indexes are their own numbering: index 3 is Mars here, while SelectedBodyCode 3 is the
        // Moon in FromHereCases.
        state.homePlanetIndex = body;
        return static_cast<INT_PTR>(CPoleDlg::BodyChosen);
      };
    });
  }
  // Fixes what the home-position question returns on the next Home click. The tests pass
  // HomePlaceOnly, WholeSkyReset or Cancelled.
  void AnswerHome(INT_PTR answer) {
    Run([answer](TestConsoleDlg& dlg) { dlg.homeQuestion = [answer] { return answer; }; });
  }

  // Clicks and lets the script Orvenna runs end.
  void ClickAndSettle(UINT id) {
    // The wait has to outlast the waits inside the scripts, such as core.wait(1.05) followed by
    // core.wait(8.85) in the pole script. Only then can the sky and scriptRunning be read as they
    // are when the script has finished.
    Click(id);
    Wait(12000);
  }

  // Tests take this count before a click and compare it afterwards, to show that a refusal or
  // cancel sent nothing.
  std::size_t ScriptsRun() const { return probe->scripts().size(); }
  // Returns the probe's current sky by value, so later clicks do not change a state already read.
  orvenna::SkyState Sky() const { return *probe->state(); }
  std::string LastRun() const { return LastScriptRun(); }
};

// One row per pole press: the command, the body index the chooser answers, the expected planet,
// latitude and place name, the landscape, the atmosphere flag and the location label.
struct PoleCase {
  UINT command;
  int body;
  const char* planet;
  double latitude;
  const char* placeName;
  const char* landscape;  // empty: whatever was there
  bool atmosphere;
  // Compared exactly, so case matters: Vesta is expected as "Vesta" while the other rows expect
  // capitals.
  const wchar_t* label;
};

// The Vesta row expects the Moon landscape. The Sun row's empty landscape means the landscape must
// stay whatever it was before the press. Every row expects the atmosphere off.
constexpr PoleCase PoleCases[] = {
    {NorthPoleId, 3, "Mars", 90, "North Pole", "Mars", false, L"MARS"},
    {SouthPoleId, 11, "Vesta", -90, "South Pole", "Moon", false, L"Vesta"},
    {EquatorId, 9, "Moon", 0, "Equatorial Line", "Moon", false, L"MOON"},
    {NorthPoleId, 4, "Jupiter", 90, "North Pole", "Jupiter", false, L"JUPITER"},
    {SouthPoleId, 10, "Sun", -90, "South Pole", "", false, L"SUN"},
};

TEST_F(ObserverLocationTest, PoleAndEquatorButtonsMoveTheObserverOntoTheChosenBody) {
  for (const PoleCase& c : PoleCases) {
    // Names the row in failure output, e.g. "South Pole of Vesta".
    SCOPED_TRACE(c.placeName + std::string(" of ") + c.planet);
    // Read before the click because the Sun row compares against it.
    const std::string landscapeBefore = Sky().landscape();
    ChoosePole(c.body);
    ClickAndSettle(c.command);
    const std::string run = LastRun();
    // The run must contain the last two arguments of setObserverLocation, e.g. ,"North
    // Pole","Mars");\r, as in the full script the next test pins down.
    EXPECT_NE(run.find(std::string(",\"") + c.placeName + "\",\"" + c.planet + "\");\r"), std::string::npos);
    const orvenna::SkyState sky = Sky();
    EXPECT_EQ(sky.observer().planet, c.planet);
    EXPECT_EQ(sky.observer().latitude, c.latitude);
    EXPECT_EQ(sky.observer().name, c.placeName);
    // An empty landscape in the row selects landscapeBefore as the expected value.
    EXPECT_EQ(sky.landscape(), *c.landscape ? std::string(c.landscape) : landscapeBefore);
    EXPECT_EQ(sky.flag(orvenna::SkyFlag::atmosphere), c.atmosphere);
    // Every pole press is expected to turn fog off and cardinal points on, whatever the body.
    EXPECT_FALSE(sky.flag(orvenna::SkyFlag::fog));
    EXPECT_TRUE(sky.flag(orvenna::SkyFlag::cardinal_points));
    EXPECT_EQ(DialogText(LocationLabelId), c.label);
    // Once the script has settled, the console must no longer count a script as running.
    EXPECT_FALSE(dialog->scriptRunning);
  }
}

TEST_F(ObserverLocationTest, OrvennaRunsThePoleScriptAsWritten) {
  // Index 4 with the south pole button gives Jupiter at latitude -90.
  ChoosePole(4);
  ClickAndSettle(SouthPoleId);
  // RanExactly compares the whole script, with \r between statements. The longitude comes from
  // getObserverLocationInfo, so only the latitude is replaced. The landscape is switched only when
  // it is not already Jupiter.
  EXPECT_TRUE(RanExactly(
      LastRun(),
      L"core.selectObjectByName(\"\", true);OrvMovementMgr.setFlagTracking(false);core.setTimeRate(1);\r"
      L"OrvMovementMgr.setFlagAutoZoomOutResetsDirection(true);\r"
      L"OrvMovementMgr.autoZoomOut(1.0, false);\rcore.wait(1.05);\r"
      L"if (LandscapeMgr.getCurrentLandscapeName() != \"Jupiter\")\r"
      L"   LandscapeMgr.setCurrentLandscapeName(\"Jupiter\",false);\r"
      L"LandscapeMgr.setFlagCardinalsPoints(true);\rcore.selectObjectByName(\"\", false);\r"
      L"OrvMovementMgr.setFlagTracking(false);\rvar items = core.getObserverLocationInfo();\r"
      L"core.setObserverLocation(items[\"longitude\"],-90.0,0,8.7,\"South Pole\",\"Jupiter\");\r"
      L"OrvMovementMgr.setFlagTracking(false);\rcore.selectObjectByName(\"\", true);\rcore.wait(8.85);\r"
      L"LandscapeMgr.setFlagAtmosphere(false);\rLandscapeMgr.setFlagFog(false);\r"));
}

TEST_F(ObserverLocationTest, OrvennaRunsTheFromHereScriptOfTheEarthAsWritten) {
  // Selected-body code 1 is the Earth, so From Here runs the Earth variant rather than the
  // 45/45/-2000 jump alone.
  Run([](TestConsoleDlg& dlg) { dlg.SelectedBodyCode = 1; });
  // The expected script embeds whatever default ground the settings hold, so this test follows
  // that setting.
  const std::wstring ground = ReadDefaultGround();
  ClickAndSettle(FromHereId);
  // The Earth script flies to the home place, drops to 45,45 at -2000 on Earth, then returns to
  // the home place. Each move is followed by a wait of matching length: 3, 2 and 4.
  EXPECT_TRUE(RanExactly(
      LastRun(),
      L"LandscapeMgr.setAtmosphereFadeDuration(4);\rOrvMovementMgr.setFlagAutoZoomOutResetsDirection(true);\r"
      L"core.wait(1);\rcore.selectObjectByName(\"Earth\", true);\r"
      L"LandscapeMgr.setFlagAtmosphere(true);\rLandscapeMgr.setFlagFog(true);\r"
      L"LandscapeMgr.setCurrentLandscapeName(\"" +
          ground +
          L"\",false);\r"
          L"core.setObserverLocation(\"Washington, United States\",3.0);\rcore.wait(3);\r"
          L"core.setObserverLocation(45,45,-2000, 0, \"Earth\", \"Earth\");\rcore.wait(2);\r"
          L"core.setObserverLocation(\"Washington, United States\",4.0);\rcore.wait(4);\r"));
}

// Two halves. First, an equator press from Mars restores the default ground, air and fog. Second,
// with JustDoTheMovementOnPole on, a pole press onto the Earth only moves the observer.
TEST_F(ObserverLocationTest, EquatorOfTheEarthBringsBackTheDefaultGroundAndAirUnlessTheGroundIsKept) {
  ChoosePole(3);
  ClickAndSettle(NorthPoleId);
  ChoosePole(2);
  // Index 2 is the Earth in the pole numbering: after Mars the landscape must change, air and fog
  // come back, and the label reads EARTH.
  ClickAndSettle(EquatorId);
  orvenna::SkyState sky = Sky();
  EXPECT_EQ(sky.observer().planet, "Earth");
  EXPECT_EQ(sky.observer().latitude, 0);
  EXPECT_NE(sky.landscape(), "Mars");
  EXPECT_TRUE(sky.flag(orvenna::SkyFlag::atmosphere));
  EXPECT_TRUE(sky.flag(orvenna::SkyFlag::fog));
  EXPECT_EQ(DialogText(LocationLabelId), L"EARTH");

  ChoosePole(3);
  ClickAndSettle(NorthPoleId);
  // Written through Run, so the ini value is in place before the next click reads it.
  Run([](TestConsoleDlg&) { WriteIniValue(ConsoleIniFile, L"behavior", L"JustDoTheMovementOnPole", L"On"); });
  ChoosePole(2);
  ClickAndSettle(SouthPoleId);
  sky = Sky();
  EXPECT_EQ(sky.observer().planet, "Earth");
  EXPECT_EQ(sky.observer().latitude, -90);
  // With the movement-only setting, the Mars landscape and the airless sky survive the move to the
  // Earth's south pole.
  EXPECT_EQ(sky.landscape(), "Mars");
  EXPECT_FALSE(sky.flag(orvenna::SkyFlag::atmosphere));
}

TEST_F(ObserverLocationTest, PoleChooserCancelledChangesNothing) {
  // A known selection, so the test can show a cancelled chooser leaves it unchanged.
  Run([](TestConsoleDlg& dlg) { dlg.SelectedBodyCode = 2; });
  const std::size_t scripts = ScriptsRun();
  ChoosePole(NoChoice);
  ClickAndSettle(NorthPoleId);
  EXPECT_EQ(ScriptsRun(), scripts);
  EXPECT_EQ(dialog->SelectedBodyCode, 2);
  EXPECT_FALSE(dialog->scriptRunning);
}

// Each row has a name for the trace, the button clicked, a function that sets one blocking
// condition, and the notice that must appear.
struct GuardCase {
  const char* name;
  UINT command;
  // A plain function pointer keeps the table constexpr. Capture-free lambdas convert to it.
  void (*prepare)(TestConsoleDlg&);
  const wchar_t* notice;
};

// Pairs each location button with each blocking state. From Here is also refused when
// SelectedBodyCode is -1, with NoPlanet.
constexpr GuardCase GuardCases[] = {
    {"pole while a script runs", NorthPoleId, [](TestConsoleDlg& d) { d.scriptRunning = true; },
     ScriptRunning},
    {"pole while rate keys run", EquatorId, [](TestConsoleDlg& d) { d.speedKeysActive = true; },
     ScriptRunning},
    {"pole during a fly-by", SouthPoleId, [](TestConsoleDlg& d) { d.flyByRunning = true; }, FlyByRefusal},
    {"pole while paused", NorthPoleId, [](TestConsoleDlg& d) { d.RecorderState = RecorderPaused; }, Paused},
    {"map while paused", WorldMapId, [](TestConsoleDlg& d) { d.RecorderState = RecorderPaused; }, Paused},
    {"map during a fly-by", WorldMapId, [](TestConsoleDlg& d) { d.flyByRunning = true; }, FlyByRefusal},
    {"map while a script runs", WorldMapId, [](TestConsoleDlg& d) { d.scriptRunning = true; }, ScriptRunning},
    {"home while paused", HomeId, [](TestConsoleDlg& d) { d.RecorderState = RecorderPaused; }, Paused},
    {"home place during a fly-by", HomeId, [](TestConsoleDlg& d) { d.flyByRunning = true; }, FlyByRefusal},
    {"home place while rate keys run", HomeId, [](TestConsoleDlg& d) { d.speedKeysActive = true; },
     ScriptRunning},
    {"from here with nothing selected", FromHereId, [](TestConsoleDlg& d) { d.SelectedBodyCode = -1; },
     NoPlanet},
    {"from here while paused", FromHereId, [](TestConsoleDlg& d) { d.RecorderState = RecorderPaused; },
     Paused},
    {"from here while a script runs", FromHereId, [](TestConsoleDlg& d) { d.scriptRunning = true; },
     ScriptRunning},
    {"from here during a fly-by", FromHereId, [](TestConsoleDlg& d) { d.flyByRunning = true; }, FlyByRefusal},
};

TEST_F(ObserverLocationTest, RefusalsLeaveOrvennaAndTheLabelAlone) {
  for (const GuardCase& c : GuardCases) {
    SCOPED_TRACE(c.name);
    // Every blocking flag is cleared before the row's prepare sets its own one, so each row tests
    // a single condition. The chooser, map and home question are all set to accept: a missing
    // refusal would show as a new script or a changed label.
    Run([&c](TestConsoleDlg& dlg) {
      dlg.SelectedBodyCode = 2;
      dlg.scriptRunning = false;
      dlg.speedKeysActive = false;
      dlg.flyByRunning = false;
      dlg.RecorderState = RecorderIdle;
      // A marker the label must still hold after the refusal.
      dlg.SetDlgItemText(LocationLabelId, L"before");
      dlg.poleChooser = [](CConsoleState& state) {
        state.homePlanetIndex = 3;
        return static_cast<INT_PTR>(CPoleDlg::BodyChosen);
      };
      dlg.worldMap = [](std::wstring& buffer) {
        buffer = L"core.setObserverLocation(10, 10, 0, 0, \"map\", \"Earth\");\r";
        return static_cast<INT_PTR>(CMercator::PlaceChosen);
      };
      dlg.homeQuestion = [] { return static_cast<INT_PTR>(CResetPositionWnd::HomePlaceOnly); };
      c.prepare(dlg);
    });
    const std::size_t scripts = ScriptsRun();
    Click(c.command);
    // A short wait, so the notice is read right after the click, well before any script could
    // finish.
    Wait(100);
    EXPECT_EQ(StatusLine(), c.notice);
    EXPECT_EQ(ScriptsRun(), scripts);
    EXPECT_EQ(DialogText(LocationLabelId), L"before");
    // Lets the virtual clock move on before the next row resets the dialog.
    Wait(7000);
  }
}

// One From Here row: the selected-body code, the expected planet and landscape, the atmosphere
// flag, the label, and whether the atmosphere caption is reset.
struct FromHereCase {
  int code;
  const char* planet;
  const char* landscape;  // empty: not checked
  bool atmosphere;
  const wchar_t* label;
  // When true, the AtmosphereId caption must read "Atmosphere " with its trailing space. Otherwise
  // the "changed" text set beforehand must survive.
  bool atmosphereCaptionReset;
};

// The Moon and Neptune reset the caption, Mars and Pluto do not. Only Pluto keeps the atmosphere
// on, and its landscape is left unchecked.
constexpr FromHereCase FromHereCases[] = {
    {3, "Moon", "Moon", false, L"MOON", true},
    {2, "Mars", "Mars", false, L"MARS", false},
    {9, "Neptune", "Neptune", false, L"NEPTUNE", true},
    {0, "Pluto", "", true, L"PLUTO", false},
};

TEST_F(ObserverLocationTest, FromHerePutsTheObserverOnTheSelectedBody) {
  for (const FromHereCase& c : FromHereCases) {
    SCOPED_TRACE(c.planet);
    Run([&c](TestConsoleDlg& dlg) {
      dlg.SelectedBodyCode = c.code;
      // Each row starts with a changed caption and with the atmosphere turned on by a short
      // script. The Wait(500) below lets that script run before the click.
      dlg.SetDlgItemText(AtmosphereId, L"changed");
      dlg.RunScript(L"LandscapeMgr.setFlagAtmosphere(true);\r", L"air.ovs", false, 100);
    });
    Wait(500);
    ClickAndSettle(FromHereId);
    const orvenna::SkyState sky = Sky();
    EXPECT_EQ(sky.observer().planet, c.planet);
    // Every body ends at longitude 45, latitude 45 and altitude -2000, the same jump the Earth
    // script makes.
    EXPECT_EQ(sky.observer().longitude, 45);
    EXPECT_EQ(sky.observer().latitude, 45);
    EXPECT_EQ(sky.observer().altitude, -2000);
    if (*c.landscape) {
      EXPECT_EQ(sky.landscape(), c.landscape);
    }
    EXPECT_EQ(sky.flag(orvenna::SkyFlag::atmosphere), c.atmosphere);
    EXPECT_EQ(DialogText(LocationLabelId), c.label);
    EXPECT_EQ(DialogText(AtmosphereId), c.atmosphereCaptionReset ? L"Atmosphere " : L"changed");
    EXPECT_EQ(dialog->SelectedBodyCode, -1) << "no body is selected afterwards";
  }
}

TEST_F(ObserverLocationTest, AfterFromHereNoBodyIsSelectedTheTipsSaySoAndASecondPressIsRefused) {
  // FirstPlanetButton 1014 plus code 2, which the planet tests pair with Mars.
  constexpr UINT MarsButton = 1016;
  const std::wstring nothing = L"no object selected at the moment";
  // Tooltips must exist before TooltipText can be compared.
  Run([](TestConsoleDlg& dlg) { dlg.CreateTooltips(); });
  Click(MarsButton);
  Wait(1000);
  // Proves Mars really was the selection before From Here clears it.
  ASSERT_EQ(dialog->TooltipText(COrvennaConsoleDlg::FlyByButtonId),
            L"Orbit around the selected planet (Mars)");
  ClickAndSettle(FromHereId);
  ASSERT_EQ(Sky().observer().planet, "Mars");
  EXPECT_EQ(dialog->SelectedBodyCode, -1);
  // 1057 is the go-to button (GoToId in the planet tests). Its tip now names no object.
  EXPECT_EQ(dialog->TooltipText(1057), L"Center on selected object: (" + nothing + L")");
  EXPECT_EQ(dialog->TooltipText(COrvennaConsoleDlg::FlyByButtonId),
            L"Orbit around the selected planet (" + nothing + L")");
  // The go-to keeps its stage, its caption and the name of what Orvenna selected.
  EXPECT_EQ(DialogText(1057), L"Center on Object");
  EXPECT_EQ(dialog->CurrentObjectName, L"Mars");

  const std::size_t scripts = ScriptsRun();
  // With SelectedBodyCode -1 the press is refused at once with NoPlanet. The long wait then
  // confirms that no script follows later.
  Click(FromHereId);
  EXPECT_EQ(StatusLine(), NoPlanet);
  Wait(6000);
  EXPECT_EQ(ScriptsRun(), scripts);
}

TEST_F(ObserverLocationTest, FromHereOnTheEarthEndsAtTheHomePlaceWithAirAndGround) {
  // Goes to the Moon first, so the trip to the Earth starts away from it.
  Run([](TestConsoleDlg& dlg) { dlg.SelectedBodyCode = 3; });
  ClickAndSettle(FromHereId);
  ASSERT_EQ(Sky().observer().planet, "Moon");
  Run([](TestConsoleDlg& dlg) { dlg.SelectedBodyCode = 1; });
  ClickAndSettle(FromHereId);
  const orvenna::SkyState sky = Sky();
  EXPECT_EQ(sky.observer().planet, "Earth");
  EXPECT_EQ(sky.observer().name, "Washington, United States");
  EXPECT_TRUE(sky.flag(orvenna::SkyFlag::atmosphere));
  EXPECT_TRUE(sky.flag(orvenna::SkyFlag::fog));
  EXPECT_EQ(DialogText(LocationLabelId), L"EARTH");
}

TEST_F(ObserverLocationTest, HomePlaceAnswerBringsTheObserverBackToTheEarthAtHome) {
  // Starts on Mars with Jupiter as the selected body, so the reset has something to clear.
  ChoosePole(3);
  ClickAndSettle(NorthPoleId);
  ASSERT_EQ(Sky().observer().planet, "Mars");
  Run([](TestConsoleDlg& dlg) {
    dlg.SelectedBodyCode = 6;
    dlg.CurrentObjectName = L"Jupiter";
  });
  AnswerHome(CResetPositionWnd::HomePlaceOnly);
  // Clicked without settling, to see the state while the script runs. The label reads "Earth" in
  // mixed case here, not the "EARTH" that the pole and From Here buttons set.
  Click(HomeId);
  EXPECT_EQ(StatusLine(), L"Please, wait a moment...");
  EXPECT_EQ(DialogText(LocationLabelId), L"Earth");
  EXPECT_EQ(dialog->SelectedBodyCode, -1);
  EXPECT_TRUE(dialog->CurrentObjectName.empty());
  EXPECT_TRUE(dialog->scriptRunning);
  // After the home script, the status line is cleared and scriptRunning is false again.
  Wait(9000);
  const orvenna::SkyState sky = Sky();
  EXPECT_EQ(sky.observer().planet, "Earth");
  EXPECT_EQ(sky.observer().name, "Washington, United States");
  EXPECT_TRUE(sky.flag(orvenna::SkyFlag::atmosphere));
  EXPECT_TRUE(sky.flag(orvenna::SkyFlag::landscape));
  EXPECT_NE(sky.landscape(), "Mars");
  EXPECT_FALSE(dialog->scriptRunning);
  EXPECT_EQ(StatusLine(), L"");
}

TEST_F(ObserverLocationTest, WholeSkyAnswerResetsTheStartStateAndForgetsTheSelections) {
  ChoosePole(3);
  ClickAndSettle(NorthPoleId);
  // Fills every piece of state that the whole-sky reset should forget: the selection, an isolated
  // constellation, the zodiac tour, a claimed replay script and a playing recorder.
  Run([](TestConsoleDlg& dlg) {
    dlg.SelectedBodyCode = 6;
    dlg.CurrentObjectName = L"Jupiter";
    // Any isolated index serves. It must read 0 afterwards.
    dlg.ConstellationNames.isolated[4] = 1;
    dlg.HasIsolatedConstellation = 1;
    dlg.IsolatedConstellationName = L"Orion";
    dlg.zodiacTourShown = true;
    dlg.ClaimScript(ScriptOwner::Replay);
    dlg.RecorderState = RecorderPlaying;
  });
  const std::size_t scripts = ScriptsRun();
  AnswerHome(CResetPositionWnd::WholeSkyReset);
  ClickAndSettle(HomeId);
  // The reset sends at least one script.
  EXPECT_GT(ScriptsRun(), scripts);
  EXPECT_EQ(Sky().observer().planet, "Earth");
  EXPECT_EQ(DialogText(LocationLabelId), L"EARTH");
  EXPECT_EQ(dialog->SelectedBodyCode, -1);
  EXPECT_TRUE(dialog->CurrentObjectName.empty());
  EXPECT_EQ(dialog->ConstellationNames.isolated[4], 0);
  EXPECT_FALSE(dialog->HasIsolatedConstellation);
  EXPECT_TRUE(dialog->IsolatedConstellationName.empty());
  EXPECT_FALSE(dialog->zodiacTourShown);
  EXPECT_EQ(dialog->RecorderState, RecorderIdle);
}

// Cancel at the home question must send nothing and keep selection 6.
TEST_F(ObserverLocationTest, HomeQuestionCancelledChangesNothing) {
  Run([](TestConsoleDlg& dlg) { dlg.SelectedBodyCode = 6; });
  const std::size_t scripts = ScriptsRun();
  AnswerHome(CResetPositionWnd::Cancelled);
  ClickAndSettle(HomeId);
  EXPECT_EQ(ScriptsRun(), scripts);
  EXPECT_EQ(dialog->SelectedBodyCode, 6);
}

TEST_F(ObserverLocationTest, WorldMapRunsTheChosenPlaceAndNothingWhenClosed) {
  // The map hook writes the chosen place's script into the buffer and returns PlaceChosen. The
  // label is set to "kept" to show that the map leaves it untouched.
  Run([](TestConsoleDlg& dlg) {
    dlg.worldMap = [](std::wstring& buffer) {
      buffer = L"core.setObserverLocation(12.5, 41.9, 0, 0, \"\", \"Earth\");\r";
      return static_cast<INT_PTR>(CMercator::PlaceChosen);
    };
    dlg.SetDlgItemText(LocationLabelId, L"kept");
  });
  Click(WorldMapId);
  // Set as soon as the map's script starts, before any wait.
  EXPECT_TRUE(dialog->scriptRunning);
  Wait(6000);
  EXPECT_EQ(Sky().observer().longitude, 12.5);
  EXPECT_EQ(Sky().observer().latitude, 41.9);
  EXPECT_EQ(DialogText(LocationLabelId), L"kept");

  const std::size_t scripts = ScriptsRun();
  Run([](TestConsoleDlg& dlg) {
    // Starts the second half from idle. NothingChosen must discard the script in the buffer, even
    // though the buffer is filled.
    dlg.scriptRunning = false;
    dlg.worldMap = [](std::wstring& buffer) {
      buffer = L"core.setObserverLocation(0, 0, 0, 0, \"\", \"Earth\");\r";
      return static_cast<INT_PTR>(CMercator::NothingChosen);
    };
  });
  Click(WorldMapId);
  Wait(6000);
  EXPECT_EQ(ScriptsRun(), scripts);
  EXPECT_FALSE(dialog->scriptRunning);
}

TEST_F(ObserverLocationTest, RecordingKeepsTheMoveAndThePlaceForTheReplay) {
  // Recording starts before either move, so both should be captured.
  Run([](TestConsoleDlg& dlg) { dlg.StartRecording(); });
  ChoosePole(3);
  ClickAndSettle(NorthPoleId);
  Run([](TestConsoleDlg& dlg) { dlg.SelectedBodyCode = 3; });
  ClickAndSettle(FromHereId);
  const std::wstring& script = dialog->recordedShow.recordedScript;
  const std::wstring& commands = dialog->recordedShow.commandList;
  // The recorded script keeps the pole call's tail and the exact From Here call onto the Moon.
  EXPECT_NE(script.find(L"\"North Pole\",\"Mars\");\r"), std::wstring::npos);
  EXPECT_NE(script.find(L"core.setObserverLocation(45,45,-2000, 0, \"Moon\", \"Moon\");\r"),
            std::wstring::npos);
  const std::size_t mars = commands.find(L"Site|MARS|");
  const std::size_t moon = commands.find(L"Site|MOON|");
  EXPECT_NE(mars, std::wstring::npos);
  EXPECT_NE(moon, std::wstring::npos);
  // Site entries appear in the command list in the order of the moves: Mars before the Moon.
  EXPECT_LT(mars, moon);
}

// The presenter at the real choosers, with the mouse.
class ObserverLocationByHandTest : public ConsoleWithOrvennaTest {
 protected:
  // Brings the console to the front so the real mouse clicks reach it.
  void SetUp() override {
    ConsoleWithOrvennaTest::SetUp();
    RunToEnd([](TestConsoleDlg& dlg) { ::SetForegroundWindow(dlg.m_hWnd); });
  }
  // Hides the base Click and goes through DesktopUser. A failed ASSERT here only leaves this
  // helper, so the reason is streamed with the id.
  void Click(int id) {
    const driver::Outcome clicked = user.click(id);
    ASSERT_TRUE(clicked) << id << ": " << clicked.reason;
  }

  orvenna::SkyState Sky() const { return *probe->state(); }

  driver::DesktopUser user{machine};
};

TEST_F(ObserverLocationByHandTest, PlanetChooserThenHomeQuestionTakeTheObserverToMarsAndBack) {
  Click(NorthPoleId);
  // The fourth picture, matching pole index 3, which the faked chooser pairs with Mars.
  ASSERT_NE(user.control(CPoleDlg::FirstPictureId + 3), nullptr) << "the chooser is open";
  Click(CPoleDlg::FirstPictureId + 3);
  Wait(12000);
  // Once the picture is chosen, the chooser is closed.
  EXPECT_EQ(user.control(CPoleDlg::FirstPictureId + 3), nullptr);
  EXPECT_EQ(Sky().observer().planet, "Mars");
  EXPECT_EQ(Sky().observer().latitude, 90);
  EXPECT_EQ(DialogText(LocationLabelId), L"MARS");

  Click(HomeId);
  ASSERT_NE(user.control(CResetPositionWnd::HomePlaceButton), nullptr) << "the question is open";
  Click(CResetPositionWnd::HomePlaceButton);
  Wait(9000);
  EXPECT_EQ(Sky().observer().planet, "Earth");
  EXPECT_EQ(Sky().observer().name, "Washington, United States");
  // The home place answer sets the label to "Earth" in mixed case.
  EXPECT_EQ(DialogText(LocationLabelId), L"Earth");
}

// Without Orvenna, and the presenter declines to start it.
class ObserverLocationWithoutOrvennaTest : public ConsoleDialogTest {};

TEST_F(ObserverLocationWithoutOrvennaTest, HomeReportsTheMissingOrvennaAndTheConsoleStays) {
  StartDialog([](TestConsoleDlg& dlg) {
    // StartDialog presets the layout and the home answer before the dialog starts.
    dlg.ConsoleLayout = TwoMonitorLayout;
    dlg.homeQuestion = [] { return static_cast<INT_PTR>(CResetPositionWnd::HomePlaceOnly); };
  });
  // Sends the click as a WM_COMMAND, with the button's handle, directly to the dialog.
  Run([](TestConsoleDlg& dlg) {
    ::SendMessageW(dlg.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(HomeId, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dlg.GetSafeHwnd(), HomeId)));
  });
  HWND offer = MessageBoxShown();
  ASSERT_NE(offer, nullptr);
  // The first box offers to start Orvenna. IDNO declines, which leads to the error box.
  Answer(offer, IDNO);
  HWND error = MessageBoxShown();
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(MessageBoxText(error),
            L"Orvenna is not running. Please, try to open Orvenna by yourself, then restart Orvenna "
            L"Console.\n\nError # 100088.");
  Answer(error, IDOK);
  EXPECT_EQ(MessageBoxShown(), nullptr);
  EXPECT_NE(MainDialog(), nullptr) << "the console goes on";
  // Declining means the probe sees no start, and the location label stays empty.
  EXPECT_EQ(probe->starts(), 0);
  EXPECT_EQ(DialogText(LocationLabelId), L"");
}

}  // namespace
