// The fly-by: a timed orbit round the selected body by a script, counted down on the status line,
// ended by its timers (stay, return, or land on a moon) or by a second press.
#include <algorithm>
#include <cwchar>

#include "platform/win/time_api.h"
#include "src/app/console_notices.h"
#include "src/app/console_timers.h"
#include "src/app/orvenna_console_dlg.h"
#include "src/app/planets/fly_by_script.h"
#include "src/catalog/planet_display_name.h"
#include "src/settings/console_settings.h"
#include "src/settings/ini_files.h"
#include "src/util/compare_no_case.h"

namespace {

// Each notice id below is a string-table base offset by the language number; each Ms value is how
// long that notice stays shown.
constexpr UINT RecordingPausedNoticeMs = 6000;
constexpr UINT NoStopWhileRecordingNotice = 10950;
constexpr UINT NoStopWhileRecordingNoticeMs = 5000;
constexpr UINT NoPlanetNotice = 4110;
constexpr UINT NoPlanetNoticeMs = 6000;
constexpr UINT ScriptRunningNoticeMs = 5000;
constexpr UINT StoppedNoticeMs = 1000;
constexpr UINT FlyOverText = 4190;
constexpr UINT OrbitAroundCaption = 19430;
constexpr UINT AtmosphereCaption = 4030;
constexpr UINT FogCaption = 4020;
constexpr int AtmosphereButtonId = 1012;
constexpr int FogButtonId = 1004;
// Shown on the fly-by button while a fly-by runs; EndFlyByDisplay and EndFlyBy put the orbit
// caption back.
constexpr wchar_t RunningCaption[] = L"\u25A0";
constexpr wchar_t FlyByScriptName[] = L"flyby.ovs";
constexpr int FlyByRunMs = 4500;
constexpr wchar_t FlyBySection[] = L"flyby";
// Seconds added to the orbit time for the end timers: with a 60-second orbit, a return ends at 67
// s and a landing at 74 s.
constexpr int ReturnExtraSeconds = 7;
constexpr int LandingExtraSeconds = 14;
constexpr int LandingAfterOrbitSeconds = 2;
// The millisecond counterparts used for the recorded length, which differ from the timer extras
// for a landing: 12300 ms recorded against 14 s timed.
constexpr float ReturnExtraMs = 7000;
constexpr float LandingExtraMs = 12300;
// Taken off the recorded length: a 60-second orbit with a return records 60000 + 7000 - 700 =
// 66300 ms.
constexpr float RecordedShortfallMs = 700;

// The name a landing timer shows: a string-table entry, else the moon's own name.
struct LandingName {
  UINT_PTR timer;
  // Zero where the entry carries a fixed name instead.
  UINT stringId;
  // When not null, this name is shown as it stands, in every language.
  const wchar_t* name;
};
// A timer id absent from this table makes ShowFlyByLanding do nothing.
constexpr std::array<LandingName, 6> LandingNames{{
    {MoonLandingTimer, 3020, nullptr},
    {PhobosLandingTimer, 0, L"Phobos"},
    {TethysLandingTimer, 4790, nullptr},
    {EuropaLandingTimer, 0, L"Europa"},
    {CharonLandingTimer, 4990, nullptr},
    {TritonLandingTimer, 4760, nullptr},
}};

// A missing or empty entry gives no value; any other text goes through wcstol, so text that does
// not start with digits reads as 0.
std::optional<int> ReadFlyByNumber(const std::wstring& key) {
  const std::optional<std::wstring> value = ReadIniEntry(ConsoleIniFile, FlyBySection, key);
  if (!value || value->empty()) return std::nullopt;
  return static_cast<int>(std::wcstol(value->c_str(), nullptr, 10));
}

// Minutes outside 1 to 15 become 1 and seconds outside 0 to 60 become 0: entries "3" and "75" give
// 180 s, and no entries at all give 60 s.
int ReadFlyBySeconds(const std::wstring& body) {
  const std::optional<int> minutes = ReadFlyByNumber(body + L"-duration");
  const std::optional<int> seconds = ReadFlyByNumber(body + L"-duration-seconds");
  const int m = minutes && *minutes >= 1 && *minutes <= 15 ? *minutes : 1;
  const int s = seconds && *seconds >= 0 && *seconds <= 60 ? *seconds : 0;
  return m * 60 + s;
}

// A missing entry or "donothing" stays; "landonamoon" lands; any other text, the empty one
// included, returns. All comparisons ignore case.
AfterFlyBy ReadAfterFlyBy() {
  const std::optional<std::wstring> value = ReadIniEntry(ConsoleIniFile, FlyBySection, L"afterFlyby");
  if (!value || CompareTextNoCase(*value, L"donothing") == 0) return AfterFlyBy::Stay;
  return CompareTextNoCase(*value, L"landonamoon") == 0 ? AfterFlyBy::LandOnMoon : AfterFlyBy::Return;
}

}  // namespace

void COrvennaConsoleDlg::OnFlyOver() {
  const unsigned language = ReadLanguage();
  // A paused recording refuses every press, a stopping one as well.
  if (RecorderState == RecorderPaused) {
    ShowStatusMessage(RecordingPausedNotice + language, RecordingPausedNoticeMs);
    return;
  }
  if (flyByRunning) {
    // While recording, a second press does not stop the fly-by; it shows a notice on the status
    // line for NoStopWhileRecordingNoticeMs instead.
    if (RecorderState == RecorderRecording) {
      flyByNoticeShown = true;
      SetDlgItemText(StatusLineId, LoadConsoleString(NoStopWhileRecordingNotice + language).c_str());
      SetTimer(FlyByNoticeTimer, NoStopWhileRecordingNoticeMs, nullptr);
      return;
    }
    StopFlyBy();
    return;
  }
  if (!PassActionGuards(ReplayRefusal)) return;
  if (SelectedBodyCode == NoBodySelected) {
    ShowStatusMessage(NoPlanetNotice + language, NoPlanetNoticeMs);
    return;
  }
  if (scriptRunning || speedKeysActive) {
    ShowStatusMessage(ScriptRunningNotice + language, ScriptRunningNoticeMs);
    return;
  }
  // A selected body with no fly-by entry gets the same notice as no selection at all.
  const std::optional<std::size_t> flyBy = FindFlyBy(SelectedBodyCode);
  if (!flyBy) {
    ShowStatusMessage(NoPlanetNotice + language, NoPlanetNoticeMs);
    return;
  }
  StartFlyBy(*flyBy, language);
}

void COrvennaConsoleDlg::StartFlyBy(std::size_t flyBy, unsigned language) {
  const FlyByBody& body = FlyByBodies[flyBy];
  FlyByPlan plan;
  plan.flyBy = flyBy;
  plan.seconds = ReadFlyBySeconds(body.englishName);
  plan.after = ReadAfterFlyBy();
  // The moon-scale choice is stored on the dialog as well as in the plan the script is built from.
  moonScaleOn = consoleState.wantMoonScale;
  plan.moonScale = moonScaleOn;
  plan.defaultGround = ReadDefaultGround();
  plan.initialAzimuth = consoleState.initialAzimuth;

  const std::wstring script = BuildFlyByScript(plan);
  // A fly-by whose script did not run is not shown running, and the body stays chosen for another try.
  if (!RunScriptFor(ScriptOwner::FlyBy, script, FlyByScriptName, false, FlyByRunMs)) return;

  const std::wstring text = LoadConsoleString(FlyOverText + language) + FlyByStatusName(flyBy, language);
  KillTimer(StatusLineTimer);
  KillTimer(FlyByNoticeTimer);
  // With a 120-second orbit the end comes at 134 s for a landing, at 127 s for a return and at 120
  // s for a stay.
  const bool lands = plan.Lands();
  const int endSeconds = plan.seconds + (lands                              ? LandingExtraSeconds
                                         : plan.after == AfterFlyBy::Return ? ReturnExtraSeconds
                                                                            : 0);
  // A landing ends on its own timer, so EndFlyBy can leave the moon's name in the location
  // caption.
  SetTimer(lands ? MoonFlyByEndTimer : FlyByEndTimer, static_cast<UINT>(endSeconds) * 1000, nullptr);
  // The status line timer runs as long as the whole fly-by.
  SetTimer(StatusLineTimer, static_cast<UINT>(endSeconds) * 1000, nullptr);
  SetDlgItemText(StatusLineId, text.c_str());
  SetFlyByCountdownText(text);
  // The landing name appears two seconds after the orbit time; a body with no moon landing gets no
  // landing timer, though its end timer is still the moon one.
  if (const MoonLanding* landing = lands ? FindMoonLanding(flyBy) : nullptr)
    SetTimer(landing->timer, static_cast<UINT>(plan.seconds + LandingAfterOrbitSeconds) * 1000, nullptr);
  // The countdown runs to an absolute time: the current time plus the end seconds.
  StartFlyByCountdown(_time64(nullptr) + endSeconds);

  const std::wstring caption = LoadConsoleString(body.captionId + language);
  SetDlgItemText(FlyByButtonId, RunningCaption);
  flyByRunning = true;
  SetDlgItemText(LocationLabelId, caption.c_str());
  viewZoomedOut = 1;
  SetDlgItemText(AtmosphereButtonId, LoadConsoleString(AtmosphereCaption + language).c_str());
  SetDlgItemText(FogButtonId, LoadConsoleString(FogCaption + language).c_str());
  // The site name is recorded first as a zero-length step, then the script with its shortened
  // length.
  RecordStep(L"", L"Site|" + caption, 0);
  const float extraMs = lands ? LandingExtraMs : plan.after == AfterFlyBy::Return ? ReturnExtraMs : 0;
  RecordStep(script, L"", static_cast<float>(plan.seconds) * 1000 + extraMs - RecordedShortfallMs);

  // The body is forgotten only once the fly-by has started.
  ForgetSelectedBody();
}

void COrvennaConsoleDlg::StopFlyBy() {
  // Joined, so that it writes the status line no more.
  EndFlyByCountdown();
  // The stop order: script stopped, clock paused, normal rate restored, display ended, and only
  // then the script released by its fly-by owner.
  StopPlanetariumScript();
  OnPause();
  timeRateNormal = false;
  OnNormalSpeed();
  EndFlyByDisplay();
  ReleaseScript(ScriptOwner::FlyBy);
}

// Unlike StopFlyBy, this ends the display before stopping the script, does not pause, and does not
// release the fly-by's script ownership.
void COrvennaConsoleDlg::EndFlyByAtNormalRate() {
  EndFlyByDisplay();
  StopPlanetariumScript();
  timeRateNormal = false;
  RestoreNormalSpeed();
}

void COrvennaConsoleDlg::EndFlyByDisplay() {
  EndFlyByCountdown();
  SetDlgItemText(FlyByButtonId, LoadConsoleString(OrbitAroundCaption + ReadLanguage()).c_str());
  // Every fly-by timer is killed, so no landing or end timer fires after the display has ended.
  for (UINT_PTR timer : FlyByTimers)
    KillTimer(timer);
  // The status line is cleared one second later.
  SetTimer(StatusLineTimer, StoppedNoticeMs, nullptr);
  SetDlgItemText(LocationLabelId, L"");
  flyByRunning = false;
}

void COrvennaConsoleDlg::ShowFlyByLanding(UINT_PTR timer) {
  // Timers are matched by id against LandingNames; an unknown id changes neither the caption nor
  // the recording.
  const auto found = std::ranges::find(LandingNames, timer, &LandingName::timer);
  if (found == LandingNames.end()) return;
  const std::wstring name =
      found->name != nullptr ? found->name : LoadConsoleString(found->stringId + ReadLanguage());
  SetDlgItemText(LocationLabelId, name.c_str());
  // A landing is recorded as a zero-length site step, as the fly-by's start is.
  RecordStep(L"", L"Site|" + name, 0);
}

void COrvennaConsoleDlg::EndFlyBy(UINT_PTR timer) {
  // After a landing the moon's name stays in the location caption.
  if (timer == FlyByEndTimer) SetDlgItemText(LocationLabelId, L"");
  // Unlike EndFlyByDisplay, this kills no timers, stops no script and schedules no status clear.
  SetFlyByCountdownText(L"");
  flyByRunning = false;
  SetDlgItemText(FlyByButtonId, LoadConsoleString(OrbitAroundCaption + ReadLanguage()).c_str());
}
