// The main dialog's start-up: it refuses what it cannot run on, places itself by layout, prepares
// Orvenna's settings, checks its installation, scales and labels its controls, makes sure Orvenna
// runs and arms the first timers. Every refusal shows the taskbar again before the console ends.
#include <string>

#include "platform/afx/win_app.h"
#include "platform/win/atom_api.h"
#include "platform/win/device_context_api.h"
#include "platform/win/thread_api.h"
#include "platform/win/win32.h"
#include "src/app/console_timers.h"
#include "src/app/orvenna_console_dlg.h"
#include "src/catalog/solar_system_names.h"
#include "src/link/planetarium_install.h"
#include "src/link/planetarium_profile.h"
#include "src/link/taskbar.h"
#include "src/settings/console_settings.h"
#include "src/settings/event_settings.h"
#include "src/settings/ini_files.h"
#include "src/settings/planetarium_config.h"
#include "src/util/folder_listings.h"
#include "src/util/format_text.h"
#include "src/util/localized_text.h"
#include "src/util/user_folder.h"

namespace {

// This caption is used for every layout except training.
constexpr wchar_t TwoMonitorCaption[] = L"Orvenna Console Dome v. 5.2.3";
constexpr wchar_t TrainingCaption[] = L"Orvenna Console Training v. 5.2.3";
// Both axes must report exactly this DPI, and any other value refuses start-up.
constexpr int RequiredDpi = 96;
constexpr UINT ScaledScreenMessage = 6010;
constexpr UINT UnsupportedSystemMessage = 3970;
constexpr int UnsupportedSystemError = 100098;
// The dialog's exit code when Windows is not supported.
constexpr int UnsupportedSystemExit = 30;
constexpr UINT UnreadableOptionsMessage = 4310;
constexpr int UnreadableOptionsError = 102031;
constexpr UINT OptionsFileNotReadableMessage = 4320;
constexpr UINT PlanetariumConfigFailedMessage = 4330;
constexpr int PlanetariumConfigFailedError = 102032;
constexpr UINT UnsupportedPlanetariumMessage = 9430;
constexpr int UnsupportedPlanetariumError = 20030;
constexpr UINT TooManyLandscapesMessage = 3980;
constexpr int TooManyLandscapesError = 100093;
// More landscape subfolders than this refuse start-up: 50 passes and 51 fails.
constexpr std::size_t MostLandscapes = 50;
constexpr UINT PleaseWaitMessage = 4830;
// The Windows versions accepted; any single match passes.
constexpr unsigned char SupportedWindowsMinors[] = {1, 2, 3};
constexpr UINT TwoMonitorSplash = 2021;
constexpr UINT TrainingSplash = 21029;
// SplashTimer hides the splash 2500 ms after it is shown.
constexpr UINT SplashMs = 2500;
// StartStateTimer resets Orvenna to its start state this long after start-up succeeds.
constexpr UINT StartStateMs = 2000;
constexpr DWORD PlanetariumSettleMs = 300;
// The window property name that the Windows tablet pen service reads for its feedback settings.
constexpr wchar_t PenServiceProperty[] = L"MicrosoftTabletPenServiceProperty";
// No press-and-hold, pen tap feedback, pen barrel feedback or flicks.
constexpr UINT_PTR PenServiceFlags = 0x00010019;
// One label per event slot, indexed by slot in ShowInitialTexts.
constexpr int EventLabelIds[EventSlotCount] = {1066, 1067, 1068, 1069, 1070};
constexpr int LocationCaptionId = 1126;
// These controls only show information, and start-up disables them so they take no input.
constexpr int DisplayOnlyIds[] = {COrvennaConsoleDlg::ClockLabelId, COrvennaConsoleDlg::StopwatchLabelId,
                                  COrvennaConsoleDlg::LocationLabelId, COrvennaConsoleDlg::StatusLineId,
                                  COrvennaConsoleDlg::InformationBoxId};

// Each listed version is checked in turn, and the first match returns true.
bool IsSupportedWindows() {
  for (unsigned char minor : SupportedWindowsMinors)
    if (IsWindowsVersionEqual(minor)) return true;
  return false;
}

}  // namespace

// Shows the taskbar again, ends the dialog with result and returns FALSE, so each refusal in
// OnInitDialog is a single return.
BOOL COrvennaConsoleDlg::QuitStartup(int result) {
  HideTaskbar(false);
  EndDialog(result);
  return FALSE;
}

// A missing screen DC counts as passing. Otherwise, at 120 by 120 DPI for example, the message is
// formatted with both values, shown as an error, and false is returned.
bool COrvennaConsoleDlg::ScreenIsAt96Dpi() {
  HDC screen = ::GetDC(nullptr);
  if (screen == nullptr) return true;
  const int dpiX = GetDeviceCaps(screen, LOGPIXELSX);
  const int dpiY = GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  if (dpiX == RequiredDpi && dpiY == RequiredDpi) return true;
  const std::wstring text = FormatText(LoadLocalizedText(ScaledScreenMessage).c_str(), dpiX, dpiY);
  AfxMessageBox(text.c_str(), MB_ICONERROR);
  return false;
}

// MainDialogControls is walked in order with one counter per kind, so the nth entry of a kind
// binds the nth member of that kind's array. The table and the arrays must agree in order and
// count. Bitmap ids are set before SubclassDlgItem, because MFC calls PreSubclassWindow during
// subclassing, and a button such as CBtnPlanet loads its bitmaps there.
void COrvennaConsoleDlg::BindControls() {
  std::size_t button = 0;
  std::size_t field = 0;
  std::size_t label = 0;
  for (const MainDialogControl& control : MainDialogControls) {
    switch (control.kind) {
      case MainDialogControl::ImageButton:
        imageButtons[button].m_nNormalId = control.normalBitmap;
        imageButtons[button].m_nActiveId = control.activeBitmap;
        imageButtons[button++].SubclassDlgItem(control.id, this);
        break;
      case MainDialogControl::Text:
        textFields[field++].SubclassDlgItem(control.id, this);
        break;
      case MainDialogControl::Label:
        labels[label++].SubclassDlgItem(control.id, this);
        break;
    }
  }
}

void COrvennaConsoleDlg::ShowInitialTexts() {
  ::ShowWindow(::GetDlgItem(m_hWnd, StopwatchStartId), SW_SHOW);
  ::ShowWindow(::GetDlgItem(m_hWnd, StopwatchResetId), SW_HIDE);
  SetDlgItemText(StopwatchStartId, L"");
  SetDlgItemText(StopwatchResetId, L"");
  SetDlgItemText(StatusLineId, L"");
  // An event label shows its memo only when the memo is non-empty and the slot is enabled. Every
  // label is disabled either way.
  for (int slot = 0; slot < EventSlotCount; ++slot) {
    const EventRecord event = LoadEventRecord(consoleState, slot);
    const bool shown = !event.memo.empty() && consoleState.eventEnabled[slot];
    SetDlgItemText(EventLabelIds[slot], shown ? event.memo.c_str() : L"");
    ::EnableWindow(::GetDlgItem(m_hWnd, EventLabelIds[slot]), FALSE);
  }
  ::EnableWindow(::GetDlgItem(m_hWnd, LocationCaptionId), FALSE);
  SetDlgItemText(LocationCaptionId, L"");
}

void COrvennaConsoleDlg::SwitchOffPenFeedback() {
  // The atom is held only while the property is set. The flags go on the application's main
  // window, or on this dialog when there is none.
  const ATOM atom = GlobalAddAtomW(PenServiceProperty);
  HWND main = AfxGetMainWnd() != nullptr ? AfxGetMainWnd()->GetSafeHwnd() : m_hWnd;
  SetPropW(main, PenServiceProperty, reinterpret_cast<HANDLE>(PenServiceFlags));
  GlobalDeleteAtom(atom);
}

BOOL COrvennaConsoleDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The chooser was cancelled: the dialog is ending.
  if (ConsoleLayout == LayoutNotChosen) return FALSE;
  SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
  // The taskbar is hidden only on screen 0, and every QuitStartup shows it again.
  if (ConsoleScreen == 0) HideTaskbar(true);
  SetWindowText(ConsoleLayout == TrainingLayout ? TrainingCaption : TwoMonitorCaption);
  // The DPI and Windows checks run before the splash is created. A failure ends the dialog with 0
  // or UnsupportedSystemExit.
  if (!ScreenIsAt96Dpi()) return QuitStartup(0);
  PlaceConsole(false);
  if (!IsSupportedWindows()) {
    KillTimer(SplashTimer);
    splash.Hide();
    ShowLocalizedError(UnsupportedSystemMessage, MB_ICONERROR, UnsupportedSystemError);
    return QuitStartup(UnsupportedSystemExit);
  }
  splash.Create(m_hWnd, nullptr, ConsoleLayout == TrainingLayout ? TrainingSplash : TwoMonitorSplash);
  splash.Show();
  SetTimer(SplashTimer, SplashMs, nullptr);
  // An Orvenna that never ran has no folder yet: the console's files and bindings go there now,
  // rather than each of them telling that it cannot.
  MakePlanetariumUserFolder();
  // A config that cannot be rewritten only warns, and start-up goes on.
  if (!RewritePlanetariumConfig())
    ShowLocalizedError(PlanetariumConfigFailedMessage, MB_ICONWARNING, PlanetariumConfigFailedError);
  if (!consoleState.LoadIniStartupOptions()) {
    // The warning tells an options file that exists but cannot be read apart from one that is
    // missing.
    const bool fileThere =
        GetFileAttributesW(PlanetariumUserFile(ConsoleIniFile).c_str()) != INVALID_FILE_ATTRIBUTES;
    ShowLocalizedError(fileThere ? OptionsFileNotReadableMessage : UnreadableOptionsMessage, MB_ICONWARNING,
                       UnreadableOptionsError);
  }

  std::wstring installFolder;
  // A result below PlanetariumNotInstalled means an unsupported Orvenna and becomes the exit code,
  // after an error message. Exactly PlanetariumNotInstalled ends the dialog with no message.
  const int installation = FindPlanetariumFolder(installFolder);
  if (installation < PlanetariumNotInstalled) {
    KillTimer(SplashTimer);
    splash.Hide();
    ShowLocalizedError(UnsupportedPlanetariumMessage, MB_ICONERROR, UnsupportedPlanetariumError);
    return QuitStartup(installation);
  }
  if (installation == PlanetariumNotInstalled) {
    KillTimer(SplashTimer);
    return QuitStartup(PlanetariumNotInstalled);
  }
  // Landscape subfolders are counted here, but the limit is checked only after the controls are
  // scaled, bound and labelled.
  const std::size_t landscapes =
      ListSubfolders(installFolder + std::wstring(PlanetariumProfile::LandscapesFolder)).size();
  // Without a stored language the setting gives the dialogs' default, which the record keeps too.
  consoleState.language = ReadLanguageSetting();
  SolarSystemNameList = SolarSystemEnglishNames();

  ScaleAllControls();
  BindControls();
  ShowInitialTexts();
  ApplyLanguage();
  CreateTooltips();
  if (landscapes > MostLandscapes) {
    ShowLocalizedError(TooManyLandscapesMessage, MB_ICONERROR, TooManyLandscapesError);
    return QuitStartup(0);
  }
  for (int id : DisplayOnlyIds)
    ::EnableWindow(::GetDlgItem(m_hWnd, id), FALSE);
  SwitchOffPenFeedback();
  // The dialog is enabled and shows the please-wait text while EnsurePlanetarium runs.
  EnableWindow(TRUE);
  SetDlgItemText(StatusLineId, LoadLocalizedText(PleaseWaitMessage).c_str());

  // A positive result ends the console with 1. PlanetariumAlreadyPlaced gets 300 ms to settle
  // before Orvenna's window is brought forward.
  const int readiness = EnsurePlanetarium();
  if (readiness > 0) return QuitStartup(1);
  if (readiness == PlanetariumAlreadyPlaced) {
    Sleep(PlanetariumSettleMs);
    if (HWND planetarium = FindPlanetariumWindow()) SetForegroundWindow(planetarium);
  }
  // These start only once Orvenna is ready: the start-state reset timer, the clock thread and the
  // live monitor measurement.
  SetTimer(StartStateTimer, StartStateMs, nullptr);
  StartClockThread();
  MeasureLiveMonitorScreen();
  // The training layout is held in place by a repeating timer, while other layouts are placed once
  // more, now with true.
  if (ConsoleLayout == TrainingLayout)
    SetTimer(KeepInPlaceTimer, KeepInPlaceMs, nullptr);
  else
    PlaceConsole(true);
  // Returning TRUE lets the dialog give focus to its default control.
  return TRUE;
}
