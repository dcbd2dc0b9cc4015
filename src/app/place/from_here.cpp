// The from-here button: Orvenna's observer stands on the surface of the selected body, with its
// ground and without air; from the Earth it goes home.
#include "platform/win/window_api.h"
#include "src/app/console_timers.h"
#include "src/app/orvenna_console_dlg.h"
#include "src/app/place/location_scripts.h"
#include "src/settings/console_settings.h"

namespace {

// Notice bases such as this one are string-table entries offset by the language number, so
// language 2 reads entry 4112.
constexpr UINT NoPlanetNotice = 4110;
constexpr UINT NoPlanetNoticeMs = 6000;
constexpr UINT FromHereScriptNoticeMs = 5000;
constexpr int AtmosphereButtonId = 1012;
constexpr UINT AtmosphereCaption = 4030;
constexpr wchar_t FromHereScriptName[] = L"FromHereOC.ovs";
constexpr int FromHereRunMs = 4500;
constexpr UINT ConsoleForwardMs = 400;

}  // namespace

void COrvennaConsoleDlg::OnFromHere() {
  // The plain guards run before the body lookup, so a press with no from-here body shows only the
  // no-planet notice, and the script, fly-by and replay guards are not consulted.
  if (!PassActionGuards({})) return;
  const unsigned language = ReadLanguage();
  const FromHereBody* body = FindFromHereBody(SelectedBodyCode);
  if (body == nullptr) {
    ShowStatusMessage(NoPlanetNotice + language, NoPlanetNoticeMs);
    return;
  }
  // This set refuses the press during a fly-by but not while recording is paused.
  ActionGuards flyBy;
  flyBy.refuseWhileRecordingPaused = false;
  flyBy.refuseDuringFlyBy = true;
  if (!PassScriptOrRateKeysGuard(FromHereScriptNoticeMs) || !PassActionGuards(flyBy) ||
      !PassActionGuards(ReplayRefusal))
    return;

  const TimedScript script =
      FromHereScript(*body, consoleState.fadingDuration, ReadDefaultGround(), LoadHomeLocation());
  // A run that did not start leaves the captions, the recording and the selection as they were.
  if (!RunScriptFor(ScriptOwner::Action, script.text, FromHereScriptName, false, FromHereRunMs)) return;
  SetDlgItemText(InformationBoxId, L"");
  if (body->resetsAtmosphereButton) {
    SetDlgItemText(AtmosphereButtonId, LoadConsoleString(AtmosphereCaption + language).c_str());
    HWND atmosphere = ::GetDlgItem(m_hWnd, AtmosphereButtonId);
    // Only the image button whose window is the atmosphere button loses its hover look; when that
    // control is missing, no button is touched.
    for (CBtnPlanet& button : imageButtons)
      if (atmosphere != nullptr && button.GetSafeHwnd() == atmosphere) button.ClearHover();
  }
  ShowLocation(LoadConsoleString(body->label + language));
  // The recorded length is the script's own time, so a 6-second script is recorded as 6000 ms.
  RecordStep(script.text, L"", static_cast<float>(script.seconds * 1000));
  SetTimer(ConsoleForwardTimer, ConsoleForwardMs, nullptr);
  // The body is forgotten only after a successful run, so a refused or failed press keeps it
  // chosen for another try.
  ForgetSelectedBody();
}
