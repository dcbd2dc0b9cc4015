// The main dialog's one timer handler: everything that happens later is a numbered timer of its
// window, and its expiry is dispatched here by id.
#include <algorithm>
#include <array>

#include "platform/win/focus_api.h"
#include "platform/win/message_api.h"
#include "src/app/console_timers.h"
#include "src/app/orvenna_console_dlg.h"
#include "src/link/loader_script.h"

namespace {

// Whether OnTimer kills a timer on its first expiry, or lets Windows keep firing it.
enum class Expiry { OneShot, Repeating };

struct DispatchedTimer {
  ConsoleTimerId id;
  Expiry expiry;
};

// The timers dispatched here; a one-shot timer is killed by its own expiry, before it acts.
constexpr std::array DispatchedTimers{
    DispatchedTimer{SimulationDataTimer, Expiry::OneShot},
    DispatchedTimer{StartStateEndTimer, Expiry::OneShot},
    DispatchedTimer{ScriptEndZoomOutTimer, Expiry::OneShot},
    DispatchedTimer{EventLoaderResetTimer, Expiry::OneShot},
    DispatchedTimer{ConsoleForwardTimer, Expiry::OneShot},
    DispatchedTimer{StatusLineTimer, Expiry::OneShot},
    DispatchedTimer{ScriptFlagTimer, Expiry::OneShot},
    DispatchedTimer{UserScriptLoaderResetTimer, Expiry::OneShot},
    DispatchedTimer{FlyByNoticeTimer, Expiry::OneShot},
    DispatchedTimer{AtmosphereKeyTimer, Expiry::OneShot},
    DispatchedTimer{FogKeyTimer, Expiry::OneShot},
    DispatchedTimer{BoundariesKeyTimer, Expiry::OneShot},
    DispatchedTimer{LinesKeyTimer, Expiry::OneShot},
    DispatchedTimer{ArtKeyTimer, Expiry::OneShot},
    DispatchedTimer{GroundKeyTimer, Expiry::OneShot},
    DispatchedTimer{CardinalPointsKeyTimer, Expiry::OneShot},
    DispatchedTimer{EquatorialGridKeyTimer, Expiry::OneShot},
    DispatchedTimer{EquatorLineKeyTimer, Expiry::OneShot},
    DispatchedTimer{AzimuthalGridKeyTimer, Expiry::OneShot},
    DispatchedTimer{PlanetOrbitsKeyTimer, Expiry::OneShot},
    DispatchedTimer{EclipticKeyTimer, Expiry::OneShot},
    DispatchedTimer{ConstellationNamesKeyTimer, Expiry::OneShot},
    DispatchedTimer{ResetKeyTimer, Expiry::OneShot},
    DispatchedTimer{EventZoomOutTimer, Expiry::OneShot},
    DispatchedTimer{PositionLabelsTimer, Expiry::OneShot},
    DispatchedTimer{StartStateTimer, Expiry::OneShot},
    DispatchedTimer{RateStepTimer, Expiry::Repeating},
    DispatchedTimer{NormalSpeedKeyTimer, Expiry::OneShot},
    DispatchedTimer{NowKeyTimer, Expiry::OneShot},
    DispatchedTimer{SplashTimer, Expiry::OneShot},
    DispatchedTimer{KeepInPlaceTimer, Expiry::Repeating},
    DispatchedTimer{LiveMonitorTimer, Expiry::Repeating},
    DispatchedTimer{EmergencyTimer, Expiry::OneShot},
    DispatchedTimer{TimeForwardTimer, Expiry::Repeating},
    DispatchedTimer{TimeBackwardTimer, Expiry::Repeating},
    DispatchedTimer{ArrowDownTimer, Expiry::OneShot},
    DispatchedTimer{ArrowUpTimer, Expiry::OneShot},
    DispatchedTimer{ArrowLeftTimer, Expiry::OneShot},
    DispatchedTimer{ArrowRightTimer, Expiry::OneShot},
    DispatchedTimer{ZoomInSafetyTimer, Expiry::OneShot},
    DispatchedTimer{ZoomOutSafetyTimer, Expiry::OneShot},
    DispatchedTimer{ForwardHoldEndTimer, Expiry::OneShot},
    DispatchedTimer{BackwardHoldEndTimer, Expiry::OneShot},
    DispatchedTimer{MoonLandingTimer, Expiry::OneShot},
    DispatchedTimer{TethysLandingTimer, Expiry::OneShot},
    DispatchedTimer{EuropaLandingTimer, Expiry::OneShot},
    DispatchedTimer{CharonLandingTimer, Expiry::OneShot},
    DispatchedTimer{PhobosLandingTimer, Expiry::OneShot},
    DispatchedTimer{TritonLandingTimer, Expiry::OneShot},
    DispatchedTimer{MoonFlyByEndTimer, Expiry::OneShot},
    DispatchedTimer{FlyByEndTimer, Expiry::OneShot},
    DispatchedTimer{ReplayStepTimer, Expiry::OneShot},
    DispatchedTimer{SoundEndTimer, Expiry::Repeating},
};

// A linear search of the table, giving nullptr for an id not in it.
const DispatchedTimer* FindDispatchedTimer(UINT_PTR id) {
  auto found = std::find_if(DispatchedTimers.begin(), DispatchedTimers.end(),
                            [id](const DispatchedTimer& timer) { return timer.id == id; });
  return found == DispatchedTimers.end() ? nullptr : &*found;
}

}  // namespace

// True only for ids listed in DispatchedTimers.
bool COrvennaConsoleDlg::IsDispatchedTimer(UINT_PTR id) {
  return FindDispatchedTimer(id) != nullptr;
}

// A one-shot timer is killed before its handler runs, so a handler that re-arms the same id keeps
// the new timer. Repeating timers and ids missing from the table stay alive. Then the id picks its
// handler.
void COrvennaConsoleDlg::OnTimer(UINT_PTR id) {
  const DispatchedTimer* timer = FindDispatchedTimer(id);
  if (timer != nullptr && timer->expiry == Expiry::OneShot) KillTimer(id);
  switch (id) {
    case SimulationDataTimer:
      scriptRunning = false;
      ShowSimulationData();
      break;
    // The zoom-out reset runs before the script flag clears and the status line empties.
    case StartStateEndTimer:
      RunZoomOutResetScript();
      scriptRunning = false;
      ClearStatusLine();
      break;
    case ScriptEndZoomOutTimer:
      PressAutoZoomOut();
      scriptRunning = false;
      ClearStatusLine();
      break;
    // Both loader timers end in the same reset.
    case EventLoaderResetTimer:
    case UserScriptLoaderResetTimer:
      ResetLoaderScript();
      break;
    case ConsoleForwardTimer:
      BringConsoleForward();
      break;
    case StatusLineTimer:
      ClearStatusLine();
      break;
    case ScriptFlagTimer:
      scriptRunning = false;
      ClearStatusLine();
      break;
    case FlyByNoticeTimer:
      flyByNoticeShown = false;
      break;
    case MoonLandingTimer:
    case TethysLandingTimer:
    case EuropaLandingTimer:
    case CharonLandingTimer:
    case PhobosLandingTimer:
    case TritonLandingTimer:
      ShowFlyByLanding(id);
      break;
    case MoonFlyByEndTimer:
    case FlyByEndTimer:
      EndFlyBy(id);
      break;
    case LiveMonitorTimer:
      ShowLiveFrame();
      break;
    case ReplayStepTimer:
      OnReplayStep();
      break;
    case SoundEndTimer:
      EndFinishedSounds();
      break;
    // emergencyPressed clears only after the image is shown.
    case EmergencyTimer:
      ShowEmergencyImage();
      emergencyPressed = false;
      break;
    case TimeForwardTimer:
    case TimeBackwardTimer:
      StepHeldTime(id);
      break;
    case ArrowDownTimer:
    case ArrowUpTimer:
    case ArrowLeftTimer:
    case ArrowRightTimer:
      ReleaseArrowKey(id);
      break;
    case ZoomInSafetyTimer:
    case ZoomOutSafetyTimer:
      ReleaseZoomKeys(id);
      break;
    // A held time key ends here: only the held flag clears, and the stepping timers keep running
    // until their own cases.
    case ForwardHoldEndTimer:
    case BackwardHoldEndTimer:
      timeKeyHeld = false;
      break;
    case StartStateTimer:
      ResetPlanetariumToStartState();
      break;
    case SplashTimer:
      splash.Hide();
      break;
    case KeepInPlaceTimer:
      KeepInPlace();
      break;
    case RateStepTimer:
      StepRateKeys();
      break;
    case ResetKeyTimer:
      ReleaseAutoZoomOutKey();
      break;
    case EventZoomOutTimer:
      PressAutoZoomOut();
      break;
    case PositionLabelsTimer:
      clearLabelsFirst = false;
      ClearStatusLine();
      break;
    case NormalSpeedKeyTimer:
    case NowKeyTimer:
      ReleaseTimeKey(id);
      break;
    // Every other id goes to ReleaseToggleKey. That includes the toggle-key timers in the table
    // and any id missing from it, which was not killed first.
    default:
      ReleaseToggleKey(id);
      break;
  }
  // The base handler still sees every timer.
  CDialog::OnTimer(id);
}

// For each key-release timer still running, KillTimer succeeds and WM_TIMER is sent synchronously,
// so its key-up happens now. Timers already expired are skipped.
void COrvennaConsoleDlg::ReleasePendingKeys() {
  for (UINT_PTR id : KeyReleaseTimers)
    if (KillTimer(id)) SendMessageW(m_hWnd, WM_TIMER, id, 0);
}

// When the dialog is disabled, its last active popup gets the foreground instead. With no popup,
// the dialog itself gets it.
void COrvennaConsoleDlg::BringConsoleForward() {
  // A dialog of the console that waits for the presenter keeps the keyboard.
  HWND waiting = IsWindowEnabled() ? m_hWnd : ::GetLastActivePopup(m_hWnd);
  ::SetForegroundWindow(waiting != nullptr ? waiting : m_hWnd);
}
