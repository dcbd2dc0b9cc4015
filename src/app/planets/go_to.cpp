// The go-to button, a two-stage switch: the first press centres Orvenna on the selection (Space
// in its view), the second zooms in on it by a script and turns the button back.
#include <array>

#include "platform/win/keyboard_api.h"
#include "platform/win/window_api.h"
#include "src/app/console_timers.h"
#include "src/app/orvenna_console_dlg.h"
#include "src/link/key_injection.h"
#include "src/settings/console_settings.h"
#include "src/settings/ini_files.h"
#include "src/util/format_text.h"
#include "src/util/number_text.h"
#include "src/util/text_trim.h"

namespace {

// The same button id and first-stage caption entry that Find uses when it resets goToStage to
// false.
constexpr int GoToButtonId = 1057;
constexpr UINT NothingToGoToNotice = 3990;
constexpr UINT NothingSelectedNoticeMs = 4000;
constexpr UINT GoToCaption = 19170;
constexpr UINT CentreCaption = 4430;
constexpr UINT GoToTip = 3680;
constexpr UINT CentreTip = 4440;
constexpr UINT ZoomingNotice = 4210;
constexpr UINT ZoomNoticeMs = 8000;
// The pause after the Space key before the console caption changes and focus returns.
constexpr DWORD CentreSettleMs = 120;
// Sent as it stands, whereas a replayed centring maps the space character through the keyboard
// layout first.
constexpr SHORT SpaceKeyWord = 0x20;
constexpr int ZoomScriptExpectedMs = 4500;
// Added to the zoom time for the script flag: a zoom speed of 3 holds the flag for 3090 ms.
constexpr float ScriptFlagExtraMs = 90;
// The field a catalogue object opens to when OCconfig.ini names none for it.
constexpr double DefaultCatalogueFov = 12;
// A search target of this kind zooms to a field read from the ini file; every other kind uses
// autoZoomIn.
constexpr int CatalogueDesignation = 1;
constexpr unsigned ChineseLanguage = 5;
constexpr int MoonCode = 3;

constexpr wchar_t GoToScriptName[] = L"GoToOVS.ovs";
constexpr wchar_t CatalogueFovSection[] = L"messier";
constexpr wchar_t TrackingOn[] = L"OrvMovementMgr.setFlagTracking(true);\r";

// A missing entry gives 12; the entry is trimmed and read as a plain decimal, so " 0.5 " gives
// 0.5, while "-3", "0" or unreadable text give 12.
double CatalogueFieldOfView(const std::wstring& name) {
  const std::optional<std::wstring> entry = ReadIniEntry(ConsoleIniFile, CatalogueFovSection, name);
  if (!entry) return DefaultCatalogueFov;
  // Orvenna's zoomTo takes no infinite or hexadecimal field: it refuses the whole script.
  const std::optional<double> fov = ReadPlainDecimal(StripWhiteSpace(*entry));
  return fov && *fov > 0 ? *fov : DefaultCatalogueFov;
}

}  // namespace

bool COrvennaConsoleDlg::PassSelectionGuards(UINT nothingSelectedNotice) {
  // Nothing is selected only when there is neither a body code nor an object name; the pending
  // status clear is dropped so it does not cut the notice short.
  if (SelectedBodyCode == -1 && CurrentObjectName.empty()) {
    KillTimer(StatusClearTimer);
    ShowStatusMessage(nothingSelectedNotice + ReadLanguage(), NothingSelectedNoticeMs);
    return false;
  }
  ActionGuards flyBy;
  flyBy.refuseWhileRecordingPaused = false;
  flyBy.refuseDuringFlyBy = true;
  // After a selection check, a press is refused during a fly-by but not while recording is paused.
  return PassActionGuards(flyBy);
}

std::wstring PlanetSelectionName(int bodyCode, unsigned language) {
  // The go-to names the Moon in Chinese by its everyday name, unlike the tips.
  if (language == ChineseLanguage && bodyCode == MoonCode) return L"\u6708\u4eae";
  // An empty tip name makes GoToSelectionName fall back to the current object's name.
  return PlanetTipName(bodyCode, language);
}

std::wstring COrvennaConsoleDlg::GoToSelectionName() {
  const std::wstring body = PlanetSelectionName(SelectedBodyCode, ReadLanguage());
  return body.empty() ? CurrentObjectName : body;
}

void COrvennaConsoleDlg::OnGoTo() {
  if (!PassActionGuards({})) return;
  const UINT language = ReadLanguage();
  HWND view = FindPlanetariumView();
  HWND main = FindPlanetariumWindow();
  // During a replay the first stage skips the selection guards and records nothing; with no
  // planetarium windows it returns and stays at the first stage.
  if (RecorderState == RecorderPlaying && !goToStage) {
    // A replayed centring: the recorded script itself tracks the object.
    if (view == nullptr || main == nullptr) return;
    ActivatePlanetariumView(view);
    SendKeyToPlanetarium(VkKeyScanExW(L' ', SyncKeyboardLayout()), false);
    ::SetForegroundWindow(m_hWnd);
    goToStage = true;
    return;
  }
  if (!PassSelectionGuards(NothingToGoToNotice)) return;
  const std::wstring selection = GoToSelectionName();

  // First stage: restore a minimised main window, focus the view, press Space, wait, then set the
  // second-stage caption and tip.
  if (!goToStage) {
    if (view == nullptr || main == nullptr) return;
    if (::IsIconic(main)) ::ShowWindow(main, SW_RESTORE);
    ::SetForegroundWindow(view);
    ::SetFocus(view);
    ActivatePlanetariumView(view);
    SendKeyToPlanetarium(SpaceKeyWord, false);
    Sleep(CentreSettleMs);
    SetDlgItemText(GoToButtonId, LoadConsoleString(GoToCaption + language).c_str());
    goToStage = true;
    SetTooltip(GoToButtonId,
               FormatText(L"%s: (%s)", LoadConsoleString(GoToTip + language).c_str(), selection.c_str()));
    // While a script or the speed keys run, only a centre label is recorded; otherwise the
    // tracking line is recorded as a script.
    if (scriptRunning || speedKeysActive)
      RecordStep(L"", L"center", 0);
    else
      RecordStep(TrackingOn, L"", 0);
    ::SetForegroundWindow(m_hWnd);
    return;
  }

  // The zoom stage also passes the replay guard; a refused press keeps goToStage set and the
  // button at its second-stage caption.
  if (!PassActionGuards(ReplayRefusal)) return;
  const int zs = consoleState.zoomSpeed;
  const std::wstring zoom =
      consoleState.searchTarget.targetKind == CatalogueDesignation
          ? FormatText(L"OrvMovementMgr.zoomTo(%.3f, %d);\r", CatalogueFieldOfView(CurrentObjectName), zs)
          : FormatText(L"OrvMovementMgr.autoZoomIn(%d, 0);\r", zs);
  // The script sets the time rate to 1, turns on the auto-zoom-out direction flag, zooms, turns on
  // tracking and then waits for the zoom time.
  const std::wstring script =
      L"core.setTimeRate(1);\rOrvMovementMgr.setFlagAutoZoomOutResetsDirection(true);\r" + zoom + TrackingOn +
      FormatText(L"core.wait(%d);\r", zs);
  const float flagMs = static_cast<float>(zs) * 1000 + ScriptFlagExtraMs;
  // A run that did not start leaves the dialog at the second stage, with nothing recorded.
  if (!RunScriptFor(ScriptOwner::Action, script, GoToScriptName, false, ZoomScriptExpectedMs)) return;
  HoldScriptFlag(static_cast<UINT>(flagMs));
  SetDlgItemText(StatusLineId, (LoadConsoleString(ZoomingNotice + language) + selection).c_str());
  RecordStep(script, L"", flagMs);
  viewZoomedOut = 0;
  KillTimer(StatusClearTimer);
  // The zooming notice is cleared after eight seconds.
  SetTimer(StatusClearTimer, ZoomNoticeMs, nullptr);
  SetDlgItemText(GoToButtonId, LoadConsoleString(CentreCaption + language).c_str());
  goToStage = false;
  SetTooltip(GoToButtonId,
             FormatText(L"%s: (%s)", LoadConsoleString(CentreTip + language).c_str(), selection.c_str()));
}
