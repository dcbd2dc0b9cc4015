// One action pressed while another runs: each owner of Orvenna's script met by each action that
// starts or stops a script, and the console's and Orvenna's state afterwards.
#include <algorithm>
#include <string>
#include <vector>

#include "peers/orvenna/program_probe.h"
#include "platform/driver/desktop_user.h"
#include "platform/win/win32.h"
#include "src/app/console_timers.h"
#include "src/settings/console_settings.h"
#include "src/settings/event_settings.h"
#include "src/settings/settings_key.h"
#include "src/util/user_folder.h"
#include "tests/app/console_dialog_fixture.h"

namespace {

constexpr UINT MarsButton = 1016;
constexpr UINT FirstSpeedButton = 1106;
constexpr UINT SpringButton = 1137;
constexpr UINT PrecessionCirclesButton = 1001;
constexpr UINT ZodiacButton = 1098;
constexpr UINT ObjectPositionButton = 988;
constexpr UINT FirstEventButton = 1060;
// Used both as the event's body and as its target's body.
constexpr int MarsEventBody = 54;
// The first speed button steps the date by sidereal rounds.
constexpr DWORD DateSteppingOptions = 0xB7FFFF;
// The caption a button shows while its run is on; compared against the fly-by and first speed
// buttons.
constexpr wchar_t Running[] = L"\u25A0";
// A show whose script runs a minute and whose command list switches the atmosphere 15 s in.
constexpr wchar_t ShowScript[] = L"core.wait(60);\r";
// The atmosphere step at 15 s is what the 30 s wait in the test watches for.
constexpr wchar_t ShowCommands[] = L"version|5.2.1|0.000000\rorvenna|0.18.2|0.000000\ratmo|15.000000\r";

enum class Action { StopScript, Season, ScriptedSwitch, PlayShow };

// One kind of running script, how the dialog names its owner, and the timers that must not outlive
// it once it is replaced.
struct OwnerCase {
  const char* name;
  ScriptOwner owner;
  // The timers whose expiry belongs to this owner's run.
  std::vector<UINT_PTR> timers;
};

// The test parameter indexes this array, so the Range in the instantiation and PairName follow its
// order and size.
const OwnerCase Owners[] = {
    {"fly-by", ScriptOwner::FlyBy, {FlyByEndTimer}},
    {"date stepping", ScriptOwner::DateStepping, {}},
    {"replay", ScriptOwner::Replay, {ReplayStepTimer}},
    {"event", ScriptOwner::Event, {EventZoomOutTimer, ScriptFlagTimer}},
    {"zodiac tour", ScriptOwner::Action, {ScriptFlagTimer}},
    {"position labels", ScriptOwner::ObjectPosition, {PositionLabelsTimer}},
    {"start state", ScriptOwner::StartState, {StartStateEndTimer}},
};

const char* ActionName(Action action) {
  switch (action) {
    case Action::StopScript:
      return "StopScript";
    case Action::Season:
      return "Season";
    case Action::ScriptedSwitch:
      return "ScriptedSwitch";
    case Action::PlayShow:
      return "PlayShow";
  }
  // Reached only for a value outside the four enumerators.
  return "";
}

class ScriptOwnerTest : public ConsoleWithOrvennaTest,
                        public ::testing::WithParamInterface<std::tuple<std::size_t, Action>> {
 protected:
  // Stores a show and marks recording available so a replay has something to play. The speed
  // options are written before the captions are refreshed, so the first speed button steps the
  // date.
  void SetUp() override {
    ConsoleWithOrvennaTest::SetUp();
    Run([](TestConsoleDlg& dlg) {
      dlg.CreateTooltips();
      dlg.planetariumVersion = L"0.18.2";
      dlg.recordedShow = {ShowScript, ShowCommands};
      dlg.recordingAvailable = true;
      SettingsWriter().Dword(L"SpeedOptions", DateSteppingOptions);
      dlg.UpdateSpeedButtonCaptions();
    });
  }

  // Starts the run that makes `owner` the script owner, then waits a second and checks the dialog
  // agrees. Fly-by and position labels need Mars selected first, and position labels also need 1.5
  // s before the second click.
  void StartOwner(const OwnerCase& owner) {
    switch (owner.owner) {
      case ScriptOwner::FlyBy:
        Click(MarsButton);
        Click(COrvennaConsoleDlg::FlyByButtonId);
        break;
      case ScriptOwner::DateStepping:
        Click(FirstSpeedButton);
        break;
      case ScriptOwner::Replay:
        // RunToEnd because PlayOrStopRecording must return before the owner is checked.
        RunToEnd([](TestConsoleDlg& dlg) { dlg.PlayOrStopRecording(); });
        break;
      case ScriptOwner::Event:
        StoreMarsEvent();
        Click(FirstEventButton);
        break;
      case ScriptOwner::Action:
        Click(ZodiacButton);
        break;
      case ScriptOwner::ObjectPosition:
        Click(MarsButton);
        Wait(1500);
        Click(ObjectPositionButton);
        break;
      // The one owner without its own case here is the start state.
      default:
        RunToEnd([](TestConsoleDlg& dlg) { dlg.ResetPlanetariumToStartState(); });
        break;
    }
    Wait(1000);
    ASSERT_EQ(dialog->scriptOwner, owner.owner) << owner.name;
  }

  // An event at Mars's place with Mars as its target shown without the auto-zoom: the console
  // zooms out by itself 15 s later.
  static void StoreMarsEvent() {
    // Date, hour, place, kind and body make the event; the view flags are stored empty and the
    // target is Mars.
    EventRecord record;
    record.date = L"2026/3/7";
    record.hour = 12;
    record.enabled = true;
    record.latitude = L"45 15 00 N";
    record.longitude = L"012 30 00 W";
    record.kind = EventSetsBothKind;
    record.body = MarsEventBody;
    record.memo = L"Mars";
    CConsoleState state;
    SaveEventRecord(state, 0, record);
    SaveEventViewFlags(0, {});
    SaveEventTarget(0, {true, true, false, MarsEventBody, L""});
  }

  // Performs the second action while the owner's run is still on; PlayShow uses RunToEnd for the
  // same reason as StartOwner's replay.
  void Press(Action action) {
    switch (action) {
      case Action::StopScript:
        Click(COrvennaConsoleDlg::ScriptStopCommand);
        break;
      case Action::Season:
        Click(SpringButton);
        break;
      case Action::ScriptedSwitch:
        Click(PrecessionCirclesButton);
        break;
      case Action::PlayShow:
        RunToEnd([](TestConsoleDlg& dlg) { dlg.PlayOrStopRecording(); });
        break;
    }
  }

  // Who owns the script once the action has met the owner: a replay refuses the scripted
  // actions, and ► during a replay stops it.
  static ScriptOwner OwnerAfter(ScriptOwner before, Action action) {
    const bool replay = before == ScriptOwner::Replay;
    switch (action) {
      case Action::StopScript:
        return ScriptOwner::None;
      case Action::PlayShow:
        return replay ? ScriptOwner::None : ScriptOwner::Replay;
      default:
        return replay ? ScriptOwner::Replay : ScriptOwner::Action;
    }
  }

  // Reads the machine's window timers and looks for `id` on the main dialog only; the same id on
  // another window does not count.
  bool Armed(UINT_PTR id) {
    const std::vector<desktop::WindowTimer> timers = driver::DesktopUser(machine).timers();
    return std::any_of(timers.begin(), timers.end(), [this, id](const desktop::WindowTimer& timer) {
      return timer.hwnd == MainDialog() && timer.id == id;
    });
  }
  bool SpeedButtonShownRunning() const { return DialogText(FirstSpeedButton) == Running; }
};

TEST_P(ScriptOwnerTest, TheActionEndsWhatItReplacesAndClaimsNoRunWithoutAnOwner) {
  const OwnerCase& before = Owners[std::get<0>(GetParam())];
  const Action action = std::get<1>(GetParam());
  StartOwner(before);
  // Counted before the action so a refused action can be shown to add no script.
  const std::size_t scriptsBefore = probe->scripts().size();
  Press(action);
  const ScriptOwner after = OwnerAfter(before.owner, action);

  // Each sign of a run must be on exactly when the expected owner is the one it belongs to.
  EXPECT_EQ(dialog->scriptOwner, after);
  EXPECT_EQ(dialog->flyByRunning, after == ScriptOwner::FlyBy);
  EXPECT_EQ(DialogText(COrvennaConsoleDlg::FlyByButtonId) == Running, after == ScriptOwner::FlyBy);
  EXPECT_EQ(SpeedButtonShownRunning(), after == ScriptOwner::DateStepping);
  EXPECT_EQ(dialog->RecorderState == RecorderPlaying, after == ScriptOwner::Replay);
  EXPECT_EQ(dialog->clearLabelsFirst, after == ScriptOwner::ObjectPosition);
  if (after == ScriptOwner::None) {
    EXPECT_FALSE(dialog->scriptRunning) << "nothing runs that a flag could stand for";
    EXPECT_FALSE(probe->script_running());
  }
  // A replay refuses the scripted actions: nothing of theirs reaches Orvenna.
  const bool refused = before.owner == ScriptOwner::Replay && after == ScriptOwner::Replay;
  if (refused) {
    EXPECT_EQ(probe->scripts().size(), scriptsBefore);
  }

  // The replaced owner's timers went with it (but those the action arms for its own run), and
  // nothing it left plays on later.
  const auto armedByTheAction = [action, after](UINT_PTR timer) {
    return (timer == ScriptFlagTimer && action == Action::ScriptedSwitch) ||
           (timer == ReplayStepTimer && after == ScriptOwner::Replay);
  };
  for (UINT_PTR timer : before.timers) {
    if (!refused && !armedByTheAction(timer)) {
      EXPECT_FALSE(Armed(timer)) << timer;
    }
  }
  // Thirty seconds passes the show's 15 s atmosphere step and the event's 15 s zoom-out. Without a
  // replay afterwards, the atmosphere must not change.
  const bool atmosphere = probe->state()->flag(orvenna::SkyFlag::atmosphere);
  Wait(30000);
  if (after != ScriptOwner::Replay) {
    EXPECT_EQ(probe->state()->flag(orvenna::SkyFlag::atmosphere), atmosphere) << "no replay step came";
  }
  // A fly-by ended by another action leaves Orvenna at the normal rate, as its own stop does.
  if (before.owner == ScriptOwner::FlyBy && after != ScriptOwner::FlyBy && after != ScriptOwner::Replay) {
    EXPECT_DOUBLE_EQ(probe->state()->time_rate(), 1.0);
  }
}

// Test names take only letters, digits and '_': "fly-by" with StopScript gives
// "fly_by_then_StopScript".
std::string PairName(const ::testing::TestParamInfo<std::tuple<std::size_t, Action>>& info) {
  std::string owner = Owners[std::get<0>(info.param)].name;
  std::replace(owner.begin(), owner.end(), ' ', '_');
  std::replace(owner.begin(), owner.end(), '-', '_');
  return owner + "_then_" + ActionName(std::get<1>(info.param));
}

// Seven owners times four actions, 28 cases.
INSTANTIATE_TEST_SUITE_P(Pairs, ScriptOwnerTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, std::size(Owners)),
                                            ::testing::Values(Action::StopScript, Action::Season,
                                                              Action::ScriptedSwitch, Action::PlayShow)),
                         PairName);

class ScriptOwnerFaultsTest : public ConsoleWithOrvennaTest {};

TEST_F(ScriptOwnerFaultsTest, StopScriptDuringAFlyByWithOrvennaGoneNeverEndsTheConsole) {
  Run([](TestConsoleDlg& dlg) { dlg.CreateTooltips(); });
  Click(MarsButton);
  Click(COrvennaConsoleDlg::FlyByButtonId);
  ASSERT_TRUE(dialog->flyByRunning);
  // Orvenna's process is ended while the fly-by is still marked running.
  driver::DesktopUser(machine).end_program(L"orvenna.exe");
  Click(COrvennaConsoleDlg::ScriptStopCommand);
  EXPECT_EQ(MessageBoxShown(), nullptr) << "no offer to start Orvenna, whose No would end the console";
  EXPECT_FALSE(dialog->flyByRunning);
  EXPECT_EQ(dialog->scriptOwner, ScriptOwner::None);
  EXPECT_TRUE(IsWindow(MainDialog())) << "the console goes on";
}

TEST_F(ScriptOwnerFaultsTest, ARunWhoseFileCannotBeWrittenChangesNothing) {
  // A folder in the way of the pole star's per-run file.
  Run([](TestConsoleDlg&) { CreateDirectoryW(PlanetariumUserFile(L"findPolar.ovs").c_str(), nullptr); });
  const std::wstring location = DialogText(COrvennaConsoleDlg::LocationLabelId);
  const std::size_t scripts = probe->scripts().size();
  Run([](TestConsoleDlg& dlg) { dlg.OnFindPolaris(); });
  HWND box = MessageBoxShown();
  ASSERT_NE(box, nullptr) << "the presenter reads why";
  Answer(box, IDOK);
  Wait(1000);
  // The wait passes the time a second box could appear.
  EXPECT_EQ(MessageBoxShown(), nullptr) << "once";
  EXPECT_FALSE(dialog->scriptRunning) << "every scripted action would be refused";
  EXPECT_EQ(dialog->scriptOwner, ScriptOwner::None);
  EXPECT_EQ(DialogText(COrvennaConsoleDlg::LocationLabelId), location);
  EXPECT_EQ(probe->scripts().size(), scripts);
}

}  // namespace
