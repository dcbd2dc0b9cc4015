// The show recorder on the virtual clock: each timeline replays exactly, so the waits and the
// command lines' seconds are checked to the millisecond.
#include <string>
#include <vector>

#include "platform/driver/desktop_user.h"
#include "platform/win/win32.h"
#include "src/app/show/script_set_file.h"
#include "tests/app/console_dialog_fixture.h"

namespace {

// The three things a timeline step does to the recorder. Play sends Pause and Resume to the same
// toggle, so only their order in a timeline tells them apart.
enum class Act { Record, Pause, Resume };

// One timed event of a timeline. atMs counts from the start of recording on the virtual clock.
// script, keyword and durationMs matter only for Record steps, so a Pause or Resume step is
// written with its first two fields alone.
struct Step {
  DWORD atMs;
  Act act;
  const wchar_t* script = L"";
  const wchar_t* keyword = L"";
  float durationMs = 0;
};

// Builds a Record step so a timeline can list it in one call; Pause and Resume steps are written
// as braces instead.
Step Record(DWORD atMs, const wchar_t* script, const wchar_t* keyword, float durationMs) {
  return {atMs, Act::Record, script, keyword, durationMs};
}

// One scenario: its label, its steps in rising atMs order, and the two texts the recorder must end
// with.
struct Timeline {
  const char* what;
  std::vector<Step> steps;
  // The recorded script after its header, and the command list after the two version lines.
  std::wstring script;
  std::wstring commands;
};

class RecorderTest : public ConsoleDialogTest {
 protected:
  // Sets the recorder to idle before starting, because StartRecording only starts from idle and
  // the previous timeline leaves it recording. Then it replays each step at its own millisecond,
  // letting due timers fire before the step is handed to the dialog.
  void Play(const Timeline& timeline) {
    Run([](TestConsoleDlg& dlg) {
      dlg.RecorderState = RecorderIdle;
      dlg.StartRecording();
    });
    // Taken after StartRecording, so a step's atMs counts from the moment recording began.
    const DWORD start = GetTickCount();
    for (const Step& step : timeline.steps) {
      // Advances only the time still missing. Steps at 0, 12000 and 15000 advance 0, then 12000
      // less what has passed, then the rest up to 15000. The steps must rise in atMs; an earlier
      // one would wrap the DWORD difference into a huge advance.
      machine.advance(step.atMs - (GetTickCount() - start));
      machine.run_until_idle();
      Run([&step](TestConsoleDlg& dlg) {
        if (step.act == Act::Record) dlg.RecordStep(step.script, step.keyword, step.durationMs);
        // Pause and Resume both call the same toggle, so a Resume is only a resume because a Pause
        // came before it.
        if (step.act != Act::Record) dlg.PauseResumeRecording();
      });
    }
  }

  // Skips the two version lines. "version|…\rorvenna|…\rdesel|15.000000\r" gives
  // "desel|15.000000\r". With fewer than two '\r' it gives an empty string.
  static std::wstring AfterVersionLines(const std::wstring& commands) {
    const std::size_t first = commands.find(L'\r');
    const std::size_t second = commands.find(L'\r', first + 1);
    return second == std::wstring::npos ? L"" : commands.substr(second + 1);
  }
};

// Each script piece ends in '\r', the line separator the recorder writes, so pieces concatenate
// into the expected script text directly.
const wchar_t* const Atmo =
    L"var atmo = LandscapeMgr.getFlagAtmosphere();\rLandscapeMgr.setFlagAtmosphere(!atmo);\r";
const wchar_t* const MilkyWay = L"MilkyWay.setFlagShow(false);\r";
const wchar_t* const Fog = L"LandscapeMgr.setFlagFog(true);\r";

// Appends whole pieces until the text has at least `characters` characters, so it can overshoot by
// less than one piece; an empty piece would never end the loop.
std::wstring Repeated(std::wstring_view piece, std::size_t characters) {
  std::wstring text;
  while (text.size() < characters)
    text += piece;
  return text;
}

// Worked timings. In the third timeline, MilkyWay runs until 10000. The toggles at 500 and 1000
// fall inside it and become command lines. The one at 11000 waits 11 − 10 = 1 s. Each command
// line's seconds count from the previous command line, or from the start: 0.5, 0.5, then 12 − 1 =
// 11. In the last timeline, Fog at 27000 waits 27 − 20 − 5 (pause) = 2 s. desel at 7000 is 7 − 5 =
// 2, and the next desel is 28 − 7 = 21.
TEST_F(RecorderTest, StepsGoToTheScriptBehindWaitsOrToTheCommandList) {
  const Timeline timelines[] = {
      {"the first step's script follows the header without a wait; the waits leave out its run time",
       {Record(0, MilkyWay, L"", 10000), Record(12000, Atmo, L"atmo", 0), Record(15000, L"", L"desel", 0)},
       std::wstring(MilkyWay) + L"core.wait(2.000000);\r" + Atmo,
       L"desel|15.000000\r"},
      {"a first step without a script is a command line at once",
       {Record(0, L"", L"desel", 0), Record(4000, Atmo, L"atmo", 0)},
       L"core.wait(4.000000);\r" + std::wstring(Atmo),
       L"desel|0.000000\r"},
      {"toggles during a 10 s step are command lines; after it they are scripted",
       {Record(0, MilkyWay, L"", 10000), Record(500, Atmo, L"atmo", 0), Record(1000, Atmo, L"atmo", 0),
        Record(11000, Atmo, L"atmo", 0), Record(12000, L"", L"Site|Rome", 0)},
       std::wstring(MilkyWay) + L"core.wait(1.000000);\r" + Atmo,
       L"atmo|0.500000\ratmo|0.500000\rSite|Rome|11.000000\r"},
      {"a scripted step without a keyword during a running one waits on an empty command",
       {Record(0, MilkyWay, L"", 10000), Record(2500, Fog, L"", 0)},
       MilkyWay,
       L"|2.500000\r"},
      {"a minute's pause adds nothing to the wait",
       {Record(0, MilkyWay, L"", 1000), {2000, Act::Pause}, {62000, Act::Resume}, Record(63000, Fog, L"", 0)},
       std::wstring(MilkyWay) + L"core.wait(2.000000);\r" + Fog,
       L""},
      {"a command step after a pause leaves the pause to the next scripted step, which is kept",
       {Record(0, MilkyWay, L"", 20000),
        {1000, Act::Pause},
        {6000, Act::Resume},
        Record(7000, L"", L"desel", 0),
        Record(27000, Fog, L"", 0),
        Record(28000, L"", L"desel", 0)},
       std::wstring(MilkyWay) + L"core.wait(2.000000);\r" + Fog,
       L"desel|2.000000\rdesel|21.000000\r"},
  };
  // Set before the timelines run; it becomes the version in the command list's orvenna line,
  // checked below.
  StartDialog([](TestConsoleDlg& dlg) { dlg.planetariumVersion = L"0.18.2"; });
  for (const Timeline& timeline : timelines) {
    Play(timeline);
    const RecordedShow& show = dialog->recordedShow;
    // rfind at position 0 equals 0 only for a prefix, so this is a starts-with test.
    EXPECT_EQ(show.recordedScript.rfind(L"xQJOC", 0), 0u) << timeline.what;
    EXPECT_TRUE(show.recordedScript.ends_with(timeline.script)) << timeline.what;
    EXPECT_EQ(show.commandList.rfind(L"version|5.2.1|", 0), 0u) << timeline.what;
    EXPECT_NE(show.commandList.find(L"\rorvenna|0.18.2|"), std::wstring::npos) << timeline.what;
    EXPECT_EQ(AfterVersionLines(show.commandList), timeline.commands) << timeline.what;
  }
}

// A step recorded before any start is dropped. A start while playing leaves the state Playing and
// still records nothing.
TEST_F(RecorderTest, NothingIsRecordedUnlessRecordingAndAStartOnlyFromIdle) {
  StartDialog();
  Run([](TestConsoleDlg& dlg) {
    dlg.RecordStep(Fog, L"fog", 0);
    dlg.RecorderState = RecorderPlaying;
    dlg.StartRecording();
    dlg.RecordStep(Fog, L"fog", 0);
  });
  EXPECT_EQ(dialog->RecorderState, RecorderPlaying);
  EXPECT_TRUE(dialog->recordedShow.recordedScript.empty());
  EXPECT_TRUE(dialog->recordedShow.commandList.empty());
}

}  // namespace

namespace {

// A long show must stay one that its file gives back: the step that would take it past what the
// console loads is left out and told once, and the steps before it are kept to be saved.
TEST_F(RecorderTest, AShowStopsGrowingWhereItsFileStillLoadsAndSaysSoOnce) {
  struct LongSteps {
    const char* what;
    std::wstring script;
    std::wstring keyword;
  };
  // The first kind grows the recorded script. The second has no script, so each step grows only
  // the command list.
  const LongSteps kinds[] = {
      {"scripts of codes, bounded by what they decode to", Repeated(Atmo, 128 * 1024), L""},
      {"place names of punctuation, bounded by the file's length", L"",
       L"Site|" + std::wstring(64 * 1024, L';')},
  };
  StartDialog();
  // The folder the kept show is saved into.
  Run([](TestConsoleDlg&) { CreateDirectoryW(L"C:\\Shows", nullptr); });
  for (const LongSteps& kind : kinds) {
    Run([](TestConsoleDlg& dlg) { dlg.StartRecording(); });
    HWND box = nullptr;
    // Bounded at 400 steps so a recorder that never fills fails the assert instead of looping
    // forever.
    for (int step = 0; step < 400 && box == nullptr; ++step) {
      Run([&kind](TestConsoleDlg& dlg) { dlg.RecordStep(kind.script, kind.keyword, 0); });
      box = MessageBoxShown();
    }
    ASSERT_NE(box, nullptr) << kind.what << ": the full recording is told";
    EXPECT_NE(MessageBoxText(box).find(L"largest show"), std::wstring::npos) << kind.what;
    Answer(box, IDOK);
    // A copy, so the checks that follow compare against the show as it stood when the box
    // appeared.
    const RecordedShow kept = dialog->recordedShow;
    // One more step after the answer must neither show a second box nor change the show.
    Run([&kind](TestConsoleDlg& dlg) { dlg.RecordStep(kind.script, kind.keyword, 0); });
    EXPECT_EQ(MessageBoxShown(), nullptr) << kind.what << ": once";
    EXPECT_EQ(dialog->recordedShow.recordedScript, kept.recordedScript) << kind.what;
    EXPECT_EQ(dialog->recordedShow.commandList, kept.commandList) << kind.what;
    EXPECT_EQ(dialog->RecorderState, RecorderRecording) << kind.what << ": the presenter stops it to save it";
    ScriptSetLoadResult loaded;
    Run([&kept, &loaded](TestConsoleDlg&) {
      ASSERT_TRUE(SaveScriptSetFile(L"C:\\Shows\\long.ocsf", kept));
      loaded = LoadScriptSetFile(L"C:\\Shows\\long.ocsf");
    });
    ASSERT_TRUE(loaded.show) << kind.what << ": the saved show loads again";
    // The loaded script lacks the five-character marker at the start of the recorded one.
    EXPECT_EQ(loaded.show->recordedScript, kept.recordedScript.substr(5)) << kind.what;
    EXPECT_EQ(loaded.show->commandList, kept.commandList) << kind.what;
    // Back to idle so the next kind's StartRecording is accepted.
    Run([](TestConsoleDlg& dlg) { dlg.RecorderState = RecorderIdle; });
  }
}

// The step left out must not move the points later steps are timed from: the owed normal rate
// waits from the last step kept.
TEST_F(RecorderTest, TheStepLeftOutLeavesTheTimingOfTheStepsAfterIt) {
  const std::wstring fastRate = L"core.setTimeRate(60);\r";
  const std::wstring normalRate = L"core.setTimeRate(1);\r";
  const std::wstring longScript = Repeated(Atmo, 128 * 1024);
  StartDialog();
  Run([&](TestConsoleDlg& dlg) {
    dlg.StartRecording();
    // Opens with the fast rate and owes the normal rate, which RecordClosingStep writes later.
    dlg.RecordOpeningStep(fastRate, L"", 0, normalRate);
  });
  HWND box = nullptr;
  for (int step = 0; step < 400 && box == nullptr; ++step) {
    // One second between steps, so the last step kept and the step left out lie 1000 ms apart.
    machine.advance(1000);
    machine.run_until_idle();
    Run([&longScript](TestConsoleDlg& dlg) { dlg.RecordStep(longScript, L"", 0); });
    box = MessageBoxShown();
  }
  ASSERT_NE(box, nullptr) << "the recording is full";
  Answer(box, IDOK);
  // Kept at T, left out at T+1000, closing at T+1500: the wait must be 1.5 s from T.
  machine.advance(500);
  machine.run_until_idle();
  Run([&normalRate](TestConsoleDlg& dlg) { dlg.RecordClosingStep(normalRate, L""); });
  EXPECT_TRUE(dialog->recordedShow.recordedScript.ends_with(L"core.wait(1.500000);\r" + normalRate))
      << "1.5 s after the last step kept, not 0.5 s after the one left out";
  Run([](TestConsoleDlg& dlg) { dlg.RecorderState = RecorderIdle; });
}

}  // namespace

namespace {

// The recorder with Orvenna started, the presenter's mouse on the console's held buttons.
class RecorderWithOrvennaTest : public ConsoleWithOrvennaTest {
 protected:
  // Drives real pointer input on the virtual machine, so the zoom button is held as a presenter
  // would hold it.
  driver::DesktopUser user{machine};
};

constexpr int ZoomInId = 1842;

// The zoom keyword a replay of the command list performs last, or nothing.
std::wstring LastZoomKeyword(const std::wstring& commands) {
  const std::size_t at = commands.rfind(L"\rzoom");
  if (at == std::wstring::npos) return L"";
  return commands.substr(at + 1, commands.find(L'|', at) - at - 1);
}

// A zoom held while the recording fills up still ends in the saved show, so its replay lets go.
TEST_F(RecorderWithOrvennaTest, AFullRecordingStillEndsTheZoomItStarted) {
  const std::wstring longScript = Repeated(Atmo, 128 * 1024);
  Run([](TestConsoleDlg& dlg) {
    CreateDirectoryW(L"C:\\Shows", nullptr);
    dlg.RecorderState = RecorderIdle;
    dlg.StartRecording();
    // A scripted first step, so the long steps that follow are appended to the script behind
    // waits.
    dlg.RecordStep(MilkyWay, L"", 0);
    ::SetForegroundWindow(dlg.m_hWnd);
  });
  // Held before the recording fills and released only after the box is answered, so the end of the
  // zoom comes after the show is full.
  ASSERT_TRUE(user.press(ZoomInId, driver::DesktopUser::Pointer::Mouse));
  HWND box = nullptr;
  for (int step = 0; step < 400 && box == nullptr; ++step) {
    Run([&longScript](TestConsoleDlg& dlg) { dlg.RecordStep(longScript, L"", 0); });
    box = MessageBoxShown();
  }
  ASSERT_NE(box, nullptr) << "the recording is full";
  Answer(box, IDOK);
  ASSERT_TRUE(user.release(ZoomInId, driver::DesktopUser::Pointer::Mouse));
  ScriptSetLoadResult loaded;
  Run([&loaded](TestConsoleDlg& dlg) {
    ASSERT_TRUE(SaveScriptSetFile(L"C:\\Shows\\zoom.ocsf", dlg.recordedShow));
    loaded = LoadScriptSetFile(L"C:\\Shows\\zoom.ocsf");
  });
  // commandList is dereferenced below, so both it and the show must be present.
  ASSERT_TRUE(loaded.show && loaded.show->commandList) << "the saved show loads again";
  EXPECT_EQ(LastZoomKeyword(*loaded.show->commandList), L"zoomIn_End");
  Run([](TestConsoleDlg& dlg) { dlg.RecorderState = RecorderIdle; });
}

}  // namespace
