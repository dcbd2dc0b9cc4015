// The emergency button: held for a second it lays the configured picture over Orvenna's window as
// a centred square; pressed and released again, the picture goes.
#include "platform/afx/win_app.h"
#include "platform/win/crt_file_api.h"
#include "platform/win/environment_api.h"
#include "platform/win/module_api.h"
#include "platform/win/window_api.h"
#include "src/app/console_timers.h"
#include "src/app/orvenna_console_dlg.h"
#include "src/settings/console_settings.h"
#include "src/settings/ini_files.h"
#include "src/util/format_text.h"

namespace {

// The press starts EmergencyTimer with this delay. A release before it fires kills the timer and
// shows the hold-longer hint instead.
constexpr UINT HoldMs = 1000;
constexpr UINT HoldLongerHint = 9510;
constexpr UINT HoldLongerHintMs = 3300;
constexpr UINT NoImageMessage = 9480;
constexpr UINT ImageNotFoundMessage = 9470;
constexpr UINT NotAPictureMessage = 9490;
constexpr UINT NothingToCoverNotice = 11040;
constexpr UINT NothingToCoverNoticeMs = 5000;
constexpr wchar_t StartupSection[] = L"startup";
// Used when the entry is missing, is empty, has anything after its digits, or lies outside 1 to
// 255.
constexpr BYTE DefaultAlpha = 220;
constexpr DWORD EnvironmentBufferLength = 513;

// Reads the picture's opacity as a decimal byte: "128" gives 128, while "0", "300" and "12a" all
// give 220.
BYTE ReadPictureAlpha() {
  const std::optional<std::wstring> text =
      ReadIniEntry(ConsoleIniFile, StartupSection, L"emergencyImageTransparency");
  if (!text) return DefaultAlpha;
  wchar_t* end = nullptr;
  const long alpha = std::wcstol(text->c_str(), &end, 10);
  if (text->empty() || *end != L'\0' || alpha < 1 || alpha > 255) return DefaultAlpha;
  return static_cast<BYTE>(alpha);
}

}  // namespace

// Expands only one leading %NAME%: "%USERPROFILE%\pic.png" becomes that variable's value followed
// by "\pic.png". A value without a closing % gives nullopt, which the caller reports as not found.
// Text not starting with % is returned as it is.
std::optional<std::wstring> ExpandEmergencyPath(const std::wstring& value) {
  if (value.empty() || value[0] != L'%') return value;
  const std::size_t close = value.find(L'%', 1);
  if (close == std::wstring::npos) return std::nullopt;
  const std::wstring name = value.substr(1, close - 1);
  wchar_t buffer[EnvironmentBufferLength] = {};
  const DWORD length = GetEnvironmentVariableW(name.c_str(), buffer, EnvironmentBufferLength);
  // GetEnvironmentVariableW returns 0 for an unset variable and the needed size for one longer
  // than 512 characters. Both cases leave the variable empty and keep only the rest of the path.
  const std::wstring variable = length > 0 && length < EnvironmentBufferLength ? buffer : L"";
  return variable + value.substr(close + 1);
}

// Returns a square with the smaller client side, centred along the longer side, offset by the side
// border and the frame height. A 1296 by 1039 window at 0,0 with a 1280 by 1000 client has border
// 8 and frame 39: left 0+140+8=148, top -8+39=31, side 1000. A monitor rect passed with its own
// size has border 0 and frame 0.
RECT EmergencyPictureRect(const RECT& window, int clientWidth, int clientHeight) {
  const int border = (window.right - window.left - clientWidth) / 2;
  const int frameHeight = window.bottom - window.top - clientHeight;
  if (clientWidth < clientHeight) {
    const int top = window.top + (clientHeight - clientWidth) / 2 - border + frameHeight;
    return RECT{window.left + border, top, window.left + border + clientWidth, top + clientWidth};
  }
  const int left = window.left + (clientWidth - clientHeight) / 2 + border;
  const int top = window.top - border + frameHeight;
  return RECT{left, top, left + clientHeight, top + clientHeight};
}

// Repeated presses while held are ignored. A press while hidden starts the hold timer; a press
// while shown marks the picture to go at the release.
void COrvennaConsoleDlg::OnEmergencyPressed() {
  if (emergencyPressed) return;
  if (!emergencyShown) {
    SetTimer(EmergencyTimer, HoldMs, nullptr);
    emergencyHideOnRelease = false;
  } else {
    emergencyHideOnRelease = true;
  }
  emergencyPressed = true;
}

// Only a press that began while the picture was shown hides it. Any other release that follows a
// recorded press shows the hint and stops the hold timer.
void COrvennaConsoleDlg::OnEmergencyReleased() {
  if (emergencyShown && emergencyHideOnRelease) {
    emergencyPressed = false;
    emergencyPicture.Hide();
    emergencyShown = false;
    return;
  }
  // The status line's own timer: the script-flag timer would clear a running script's flag.
  if (emergencyPressed) ShowStatusMessage(HoldLongerHint + ReadLanguage(), HoldLongerHintMs);
  KillTimer(EmergencyTimer);
  emergencyPressed = false;
}

// Covers Orvenna's window when it is found. Otherwise, only in the two-monitor layout, it covers
// Orvenna's whole monitor, passed as a window with no frame.
std::optional<RECT> COrvennaConsoleDlg::EmergencyPicturePlace() {
  HWND main = FindPlanetariumWindow();
  RECT window{};
  RECT client{};
  if (main != nullptr && ::GetWindowRect(main, &window) && ::GetClientRect(main, &client))
    return EmergencyPictureRect(window, client.right - client.left, client.bottom - client.top);
  // Orvenna has gone, from the dome too: its monitor is covered. In the training window there is
  // no screen of Orvenna's to cover.
  if (ConsoleLayout != TwoMonitorLayout) return std::nullopt;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (!::GetMonitorInfoW(PlanetariumMonitor(), &monitor)) return std::nullopt;
  const RECT& screen = monitor.rcMonitor;
  return EmergencyPictureRect(screen, screen.right - screen.left, screen.bottom - screen.top);
}

// Each failure sets emergencyShown false, so the next press starts the hold timer again instead of
// arming a hide.
void COrvennaConsoleDlg::ShowEmergencyImage() {
  const unsigned language = ReadLanguage();
  const std::optional<std::wstring> value = ReadIniEntry(ConsoleIniFile, StartupSection, L"emergencyImage");
  // An entry that is present but empty gets its own message. A missing entry goes on with an empty
  // name.
  if (value && value->empty()) {
    AfxMessageBox(LoadConsoleString(NoImageMessage + language).c_str(), MB_ICONERROR);
    emergencyShown = false;
    return;
  }
  const std::wstring configured = value.value_or(L"");
  const std::wstring notFound =
      FormatText(LoadConsoleString(ImageNotFoundMessage + language).c_str(), configured.c_str());
  const BYTE alpha = ReadPictureAlpha();
  const std::optional<std::wstring> path = ExpandEmergencyPath(configured);
  // The file is only opened for reading with no share denial and closed at once: a test that it
  // can be opened before any window is touched.
  std::FILE* probe = path ? _wfsopen(path->c_str(), L"r", _SH_DENYNO) : nullptr;
  if (probe == nullptr) {
    AfxMessageBox(notFound.c_str(), MB_ICONERROR);
    emergencyShown = false;
    return;
  }
  std::fclose(probe);
  const std::optional<RECT> covered = EmergencyPicturePlace();
  if (!covered) {
    ShowStatusMessage(NothingToCoverNotice + language, NothingToCoverNoticeMs);
    emergencyShown = false;
    return;
  }
  const RECT place = *covered;
  const int side = place.right - place.left;
  // One overlay serves every showing, moved over Orvenna's window as it is now.
  if (HWND overlay = emergencyPicture.GetSafeHwnd())
    ::SetWindowPos(overlay, HWND_TOP, place.left, place.top, side, side, SWP_NOACTIVATE);
  else
    emergencyPicture.Create(m_hWnd, GetModuleHandleW(nullptr), place.left, place.top, side, side);
  // The overlay draws the picture into a square from its own 0,0. A load that fails leaves
  // emergencyShown false.
  emergencyShown = emergencyPicture.ShowImage(path->c_str(), alpha, RECT{0, 0, side, side}) != FALSE;
  // A file that is there but is no picture the overlay can read.
  if (!emergencyShown)
    AfxMessageBox(
        FormatText(LoadConsoleString(NotAPictureMessage + language).c_str(), configured.c_str()).c_str(),
        MB_ICONERROR);
}
