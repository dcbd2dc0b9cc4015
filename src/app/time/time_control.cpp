// The time buttons that act by Orvenna's keys: pause, normal rate and now, and what ends the
// speed buttons and the held time stepping with them.
#include "platform/win/keyboard_api.h"
#include "platform/win/message_api.h"
#include "platform/win/thread_api.h"
#include "platform/win/time_api.h"
#include "src/app/console_notices.h"
#include "src/app/console_timers.h"
#include "src/app/orvenna_console_dlg.h"
#include "src/app/time/time_scripts.h"
#include "src/app/window/activation_burst.h"
#include "src/link/key_injection.h"
#include "src/settings/console_settings.h"
#include "src/settings/date_time_entry.h"

namespace {

// The pause button presses the key itself, whatever key the layout puts the character on.
constexpr SHORT PauseKey = '7';
// The normal-rate key is posted to Orvenna's view as a WM_KEYDOWN, and NormalSpeedKeyTimer's
// expiry posts its WM_KEYUP.
constexpr BYTE NormalRateKey = 'K';
constexpr wchar_t NowCharacter = L'8';
constexpr BYTE NowKey = '8';
// The key-down lParam has a repeat count of 1 in its low word. The key-up value keeps the same low
// bits and sets bits 30 and 31, as a WM_KEYUP carries them.
constexpr LPARAM TimeKeyDown = 0x00300001;
constexpr LPARAM TimeKeyUp = static_cast<LPARAM>(0xC0300001);
// A posted time key stays down this long before ReleaseTimeKey posts its key-up.
constexpr UINT TimeKeyUpMs = 200;
// After a time button, ConsoleForwardTimer gives the console the foreground back once this delay
// has passed.
constexpr UINT ConsoleForwardMs = 800;
constexpr DWORD AfterPauseKeyMs = 100;

constexpr UINT NotDuringRecordingMs = 6000;
constexpr UINT NormalSpeedScriptNoticeMs = 4000;

constexpr wchar_t PausedRateScript[] = L"core.setTimeRate(0);\r";
constexpr wchar_t PauseKeyword[] = L"btn_pause";
constexpr wchar_t NormalSpeedKeyword[] = L"normalspeed";

}  // namespace

// The speed buttons end first, so none of their rate steps lands after the pause. Then Orvenna
// gets its key, held stepping stops, and the step is recorded as a zero time-rate script. The rate
// is then no longer marked normal, so a later normal-speed press acts again.
void COrvennaConsoleDlg::OnPause() {
  ActionGuards guards;
  guards.ensurePlanetarium = true;
  if (!PassActionGuards(guards)) return;
  EndRunningSpeedButtons();
  if (HWND view = FindPlanetariumView()) {
    ActivatePlanetariumView(view);
    SendKeyToPlanetarium(PauseKey, false);
  }
  EndTimeStepping();
  SetTimer(ConsoleForwardTimer, ConsoleForwardMs, nullptr);
  BringConsoleForward();
  RecordStep(PausedRateScript, PauseKeyword, 0);
  speedKeysActive = false;
  scriptRunning = false;
  timeRateNormal = false;
}

void COrvennaConsoleDlg::OnNormalSpeed() {
  ActionGuards guards;
  guards.ensurePlanetarium = true;
  // The script refusal is asked for only while speed keys are active, and its notice then stays
  // for 4000 ms.
  guards.refuseWhileScriptRuns = speedKeysActive;
  guards.scriptNoticeMs = NormalSpeedScriptNoticeMs;
  if (!PassActionGuards(guards)) return;
  RestoreNormalSpeed();
}

void COrvennaConsoleDlg::RestoreNormalSpeed() {
  // At normal rate already, nothing is sent or recorded, so repeated presses do nothing.
  if (timeRateNormal) return;
  EndRunningSpeedButtons();
  HWND view = FindPlanetariumView();
  if (view != nullptr) {
    ActivatePlanetariumView(view);
    // Orvenna pauses first, so that the normal rate key starts from a still sky.
    SendKeyToPlanetarium(VkKeyScanExW(PauseKeyCharacter, SyncKeyboardLayout()), false);
  }
  // The wait runs even when there is no view, and it blocks the dialog's thread for 100 ms.
  Sleep(AfterPauseKeyMs);
  if (view != nullptr) PostTimeKey(NormalRateKey, NormalSpeedKeyTimer);
  EndTimeStepping();
  SetTimer(ConsoleForwardTimer, ConsoleForwardMs, nullptr);
  // With suppressNormalSpeedRecord set, the rate comes back without a step being added to the
  // recording.
  if (!suppressNormalSpeedRecord) RecordStep(NormalRateScript, NormalSpeedKeyword, 0);
  speedKeysActive = false;
  scriptRunning = false;
  timeRateNormal = true;
}

// There are two guard passes: the first carries only the paused notice, and the second checks
// flybys and the planetarium. Between them, recording, a running script or active speed keys
// refuse with a 6000 ms notice. The now key is both sent and posted, the date entry is cleared,
// and the step is recorded as a script of the local time read after the keys.
void COrvennaConsoleDlg::OnNow() {
  ActionGuards paused;
  paused.pausedNoticeMs = NotDuringRecordingMs;
  if (!PassActionGuards(paused)) return;
  if (RecorderState == RecorderRecording || scriptRunning || speedKeysActive) {
    ShowStatusMessage(NotDuringRecordingNotice + ReadLanguage(), NotDuringRecordingMs);
    return;
  }
  ActionGuards guards;
  guards.refuseWhileRecordingPaused = false;
  guards.refuseDuringFlyBy = true;
  guards.ensurePlanetarium = true;
  if (!PassActionGuards(guards)) return;
  if (HWND view = FindPlanetariumView()) {
    ActivatePlanetariumView(view);
    SendKeyToPlanetarium(VkKeyScanExW(NowCharacter, SyncKeyboardLayout()), false);
    PostTimeKey(NowKey, NowKeyTimer);
  }
  SetDateTimeEntry(consoleState, L"", L"", true);
  SYSTEMTIME now{};
  GetLocalTime(&now);
  RecordStep(LocalNowScript(now), L"", 0);
}

// Releasing a held speed button leaves the rate off normal, so RestoreNormalSpeed will act again.
void COrvennaConsoleDlg::OnSpeedHoldRelease(UINT) {
  timeRateNormal = false;
}

void COrvennaConsoleDlg::EndRunningSpeedButtons() {
  // Rate keys still to come would take Orvenna off the rate the caller sets.
  KillTimer(RateStepTimer);
  // Each active button is cleared and the captions are redrawn. A button not in rate mode also
  // stops the planetarium script and gives back date-stepping script ownership.
  for (int k = 0; k < static_cast<int>(speedButtonActive.size()); ++k) {
    if (!speedButtonActive[static_cast<std::size_t>(k)]) continue;
    speedButtonActive[static_cast<std::size_t>(k)] = false;
    UpdateSpeedButtonCaptions();
    if (speedRateMode[static_cast<std::size_t>(k)]) continue;
    StopPlanetariumScript();
    ReleaseScript(ScriptOwner::DateStepping);
  }
}

// KillTimer only fails on a timer that is not running, so the loop needs no check.
void COrvennaConsoleDlg::EndTimeStepping() {
  for (UINT_PTR timer : TimeSteppingTimers)
    KillTimer(timer);
  timeKeyHeld = false;
}

// Nothing happens when Orvenna's view is gone. Otherwise the view gets an activation burst and the
// key-down, and releaseTimer is armed so the key-up follows 200 ms later.
void COrvennaConsoleDlg::PostTimeKey(BYTE key, UINT_PTR releaseTimer) {
  HWND view = FindPlanetariumView();
  if (view == nullptr) return;
  SendActivationBurst(view);
  ::PostMessageW(view, WM_KEYDOWN, key, TimeKeyDown);
  SetTimer(releaseTimer, TimeKeyUpMs, nullptr);
}

void COrvennaConsoleDlg::ReleaseTimeKey(UINT_PTR timer) {
  // Only the two time-key timers reach here: NowKeyTimer releases the now key and
  // NormalSpeedKeyTimer the normal-rate key. If the view has gone meanwhile, no key-up is posted.
  const BYTE key = timer == NowKeyTimer ? NowKey : NormalRateKey;
  if (HWND view = FindPlanetariumView()) ::PostMessageW(view, WM_KEYUP, key, TimeKeyUp);
}
