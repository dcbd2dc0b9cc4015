/*
 * Checks that a running console keeps to its rules. Each check takes a fresh snapshot of the
 * top-level windows, front to back, and returns a message for the first breach it finds, or
 * nothing. Window kinds are told apart by TopWindow, the pixel checks read the screen through
 * device contexts, and the ownership check reads the main dialog's own fields and timers. The
 * checks that look at the console's state run only while its dialog thread waits for messages.
 * AddConsoleInvariants registers all six checks with the scenario runner.
 */
#include "src/scenario_invariants.h"

#include <algorithm>
#include <cwctype>
#include <string>
#include <vector>

#include "platform/afx/wnd.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/utf8.h"
#include "platform/win/win32.h"
#include "src/app/console_timers.h"
#include "src/app/orvenna_console_dlg.h"

namespace {

constexpr std::wstring_view ConsoleProgram = L"OrvennaConsole.exe";
constexpr std::wstring_view PlanetariumProgram = L"orvenna.exe";
constexpr std::wstring_view PlanetariumWindowClass = L"Qt5QWindowIcon";
constexpr std::wstring_view DialogClass = L"#32770";
constexpr std::wstring_view OverlayClass = L"STATIC";
constexpr std::wstring_view TooltipClass = L"tooltips_class32";
// A control looked for to tell the main dialog apart from the console's other dialogs of the same
// class.
constexpr int AtmosphereButton = 1012;

// A snapshot of one top-level window, taken once per check; overlay and main_window still ask the
// live window.
struct TopWindow {
  HWND hwnd = nullptr;
  HWND owner = nullptr;
  std::wstring program;
  std::wstring class_name;
  RECT rect{};
  bool visible = false;
  bool enabled = false;

  bool of_console() const { return program == ConsoleProgram; }
  // Pictures, the emergency picture and the black backdrop: layered statics over Orvenna's view.
  bool overlay() const { return picture() && (GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED) != 0; }
  // The overlays, and the splash the start-up centres on the desktop.
  bool picture() const {
    // Compared case-insensitively to STATIC; the two-range equal also needs the same length, so a
    // longer class name does not match.
    return std::equal(class_name.begin(), class_name.end(), OverlayClass.begin(), OverlayClass.end(),
                      [](wchar_t a, wchar_t b) { return std::towupper(a) == std::towupper(b); });
  }
  // The console's main window, which fills its monitor in the two-monitor layouts: the dialog of
  // the sky buttons.
  bool main_window() const {
    return of_console() && class_name == DialogClass && GetDlgItem(hwnd, AtmosphereButton) != nullptr;
  }
};

// The top-level windows, front to back.
std::vector<TopWindow> top_windows(const driver::DesktopUser& user) {
  std::vector<TopWindow> windows;
  // GetTopWindow followed by GW_HWNDNEXT walks the Z order, so index 0 is the frontmost window;
  // class names longer than 255 characters are cut short.
  for (HWND top = GetTopWindow(nullptr); top != nullptr; top = GetWindow(top, GW_HWNDNEXT)) {
    TopWindow window;
    window.hwnd = top;
    window.owner = GetWindow(top, GW_OWNER);
    window.program = user.program_of(top);
    wchar_t name[256] = {};
    GetClassNameW(top, name, 256);
    window.class_name = name;
    GetWindowRect(top, &window.rect);
    window.visible = IsWindowVisible(top) != FALSE;
    window.enabled = IsWindowEnabled(top) != FALSE;
    windows.push_back(window);
  }
  return windows;
}

const TopWindow* find(const std::vector<TopWindow>& windows, HWND hwnd) {
  auto at =
      std::find_if(windows.begin(), windows.end(), [hwnd](const TopWindow& w) { return w.hwnd == hwnd; });
  // The pointer points into the vector and is valid only as long as the vector lives.
  return at != windows.end() ? &*at : nullptr;
}

std::string named(const driver::DesktopUser& user, const TopWindow& window) {
  const std::wstring title = user.window_text(window.hwnd);
  return "\"" + desktop::to_utf8(title.empty() ? window.class_name : title) + "\"";
}

bool inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool overlapping(const RECT& a, const RECT& b) {
  // The comparisons are strict: rectangles that only share an edge, such as a.right = 100 and
  // b.left = 100, do not overlap.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A window the presenter must answer or use before the console goes on: enabled, owned by a
// console window that it disabled.
const TopWindow* modal_window(const std::vector<TopWindow>& windows) {
  for (const TopWindow& window : windows) {
    // The first such window from the front is returned; an owner missing from the snapshot does
    // not count.
    if (!window.of_console() || !window.visible || !window.enabled) continue;
    const TopWindow* owner = find(windows, window.owner);
    if (owner != nullptr && owner->of_console() && !owner->enabled) return &window;
  }
  return nullptr;
}

// The console in the middle of an action (a wait between the keys it presses in Orvenna) has not
// yet given the presenter back what it took.
bool console_between_actions(driver::DesktopUser& user, HWND dialog) {
  const desktop::Window* window = user.machine().window(dialog);
  // True when the dialog's thread waits for messages, that is, the console is idle. A window
  // unknown to the machine, or one without a thread, counts as busy, and the checks that ask stay
  // silent.
  return window != nullptr && window->thread != nullptr && window->thread->waits_for_messages();
}

std::optional<std::string> keyboard_with_the_presenter(driver::DesktopUser& user) {
  const std::vector<TopWindow> windows = top_windows(user);
  const TopWindow* front = find(windows, GetForegroundWindow());
  // A foreground window outside the snapshot, or one of the console's own, breaks nothing.
  if (front == nullptr || front->of_console()) return std::nullopt;
  const TopWindow* modal = modal_window(windows);
  if (modal == nullptr || !console_between_actions(user, modal->hwnd)) return std::nullopt;
  return desktop::to_utf8(front->program) + "'s " + named(user, *front) +
         " has the keyboard while the console's " + named(user, *modal) + " waits for the presenter";
}

// The console's monitor: where its main window stands, shown or still hidden at start-up.
HMONITOR console_monitor(const std::vector<TopWindow>& windows) {
  for (const TopWindow& window : windows)
    if (window.main_window()) return MonitorFromRect(&window.rect, MONITOR_DEFAULTTONEAREST);
  return nullptr;
}

// Orvenna's monitor: where its window stands; before Orvenna runs, the monitor the console leaves
// it. Nothing on one monitor.
HMONITOR planetarium_monitor(const std::vector<TopWindow>& windows, HMONITOR console) {
  for (const TopWindow& window : windows)
    if (window.visible && window.program == PlanetariumProgram && window.class_name == PlanetariumWindowClass)
      return MonitorFromRect(&window.rect, MONITOR_DEFAULTTONEAREST);
  // Without Orvenna's visible window, the first monitor enumerated that is not the console's is
  // taken; one monitor only, or no console monitor, gives none.
  std::vector<HMONITOR> monitors;
  EnumDisplayMonitors(
      nullptr, nullptr,
      [](HMONITOR monitor, HDC, LPRECT, LPARAM found) {
        reinterpret_cast<std::vector<HMONITOR>*>(found)->push_back(monitor);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&monitors));
  for (HMONITOR monitor : monitors)
    if (console != nullptr && monitor != console) return monitor;
  return nullptr;
}

std::optional<std::string> on_the_consoles_monitor(driver::DesktopUser& user) {
  const std::vector<TopWindow> windows = top_windows(user);
  const HMONITOR console = console_monitor(windows);
  const HMONITOR planetarium = planetarium_monitor(windows, console);
  // Standing on Orvenna's monitor is checked only when both monitors are known and differ.
  const bool apart = planetarium != nullptr && console != nullptr && planetarium != console;
  for (const TopWindow& window : windows) {
    if (!window.visible || !window.of_console() || window.class_name == TooltipClass) continue;
    const HMONITOR monitor = MonitorFromRect(&window.rect, MONITOR_DEFAULTTONEAREST);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(monitor, &info);
    if (!inside(window.rect, info.rcMonitor)) return named(user, window) + " reaches past its monitor";
    // Dialogs other than the main window must also stay inside the work area, which leaves out the
    // taskbar; the main window may fill its whole monitor.
    if (window.class_name == DialogClass && !window.main_window() && !inside(window.rect, info.rcWork))
      return named(user, window) + " reaches past its monitor's work area";
    // Only windows of the STATIC class may stand on Orvenna's monitor.
    if (apart && monitor == planetarium && !window.picture())
      return named(user, window) + " stands on Orvenna's monitor";
  }
  return std::nullopt;
}

// The backdrop is all black; a picture is not, at least not at every one of these points.
bool all_black(HWND hwnd) {
  RECT client{};
  GetClientRect(hwnd, &client);
  HDC dc = GetDC(hwnd);
  bool black = true;
  // Nine points at the quarters of the client area: for 400 by 300 these are x 100, 200, 300 and y
  // 75, 150, 225. The first point that is not black ends the loop.
  for (int i = 1; i <= 3 && black; ++i)
    for (int j = 1; j <= 3 && black; ++j)
      black = (GetPixel(dc, client.right * i / 4, client.bottom * j / 4) & 0xFFFFFF) == 0;
  ReleaseDC(hwnd, dc);
  return black;
}

std::optional<std::string> backdrop_with_its_picture(driver::DesktopUser& user) {
  const std::vector<TopWindow> windows = top_windows(user);
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const TopWindow& backdrop = windows[i];
    if (!backdrop.visible || !backdrop.of_console() || !backdrop.overlay() || !all_black(backdrop.hwnd))
      continue;
    const bool backs_a_picture =
        std::any_of(windows.begin(), windows.begin() + static_cast<std::ptrdiff_t>(i),
                    [&backdrop](const TopWindow& picture) {
                      return picture.visible && picture.of_console() && picture.overlay() &&
                             overlapping(picture.rect, backdrop.rect) && !all_black(picture.hwnd);
                    });
    if (!backs_a_picture) return std::string("the black backdrop stands over Orvenna's view with no picture");
  }
  return std::nullopt;
}

std::optional<std::string> nothing_left_behind(driver::DesktopUser& user) {
  // Timers with no window are not tied to one and are skipped.
  for (const desktop::WindowTimer& timer : user.timers())
    if (timer.hwnd != nullptr && !IsWindow(timer.hwnd))
      return "timer " + std::to_string(timer.id) + " runs for a window that is gone";
  for (const TopWindow& window : top_windows(user))
    if (window.of_console() && !window.visible && window.class_name == DialogClass && window.owner != nullptr)
      return "the closed dialog " + named(user, window) + " is still there, hidden";
  return std::nullopt;
}

// The console's main dialog, once it has its window.
COrvennaConsoleDlg* console_dialog(const std::vector<TopWindow>& windows) {
  for (const TopWindow& window : windows)
    if (window.main_window())
      return dynamic_cast<COrvennaConsoleDlg*>(CWnd::FromHandlePermanent(window.hwnd));
  return nullptr;
}

bool timer_armed(driver::DesktopUser& user, HWND hwnd, UINT_PTR id) {
  const std::vector<desktop::WindowTimer> timers = user.timers();
  return std::any_of(timers.begin(), timers.end(), [hwnd, id](const desktop::WindowTimer& timer) {
    return timer.hwnd == hwnd && timer.id == id;
  });
}

// What the console claims runs in Orvenna, each claim beside the owner it needs and what keeps it
// true: the owner's own timer, or Orvenna still running the owner's script.
std::optional<std::string> claim_without_owner(driver::DesktopUser& user, const COrvennaConsoleDlg& console,
                                               bool planetarium_runs_script) {
  const HWND hwnd = console.m_hWnd;
  const ScriptOwner owner = console.scriptOwner;
  const auto armed = [&user, hwnd](std::initializer_list<UINT_PTR> ids) {
    return std::any_of(ids.begin(), ids.end(),
                       [&user, hwnd](UINT_PTR id) { return timer_armed(user, hwnd, id); });
  };
  // The claims are checked in turn and the first breach is returned, so a fly-by breach hides any
  // that come later.
  const std::string owned_by = " while the script's owner is " + std::string(ScriptOwnerName(owner));
  // A fly-by counts as running by its flag or by its button showing the stop glyph. Either way the
  // owner must be the fly-by, and one of its two end timers must be armed on the main dialog.
  if (console.flyByRunning || user.window_text(GetDlgItem(hwnd, COrvennaConsoleDlg::FlyByButtonId)) == L"■") {
    if (owner != ScriptOwner::FlyBy) return "the fly-by shows it runs" + owned_by;
    if (!armed({MoonFlyByEndTimer, FlyByEndTimer}))
      return std::string("the fly-by shows it runs with no end timer");
  }
  for (std::size_t k = 0; k < console.speedButtonActive.size(); ++k) {
    // An active speed button outside rate mode steps the date: the owner must be the date
    // stepping, and Orvenna must run a script.
    if (!console.speedButtonActive[k] || console.speedRateMode[k]) continue;
    if (owner != ScriptOwner::DateStepping) return "a speed button steps the date" + owned_by;
    if (!planetarium_runs_script)
      return std::string("a speed button shows it steps the date, Orvenna runs no script");
  }
  if (console.RecorderState == RecorderPlaying && owner != ScriptOwner::Replay)
    return "the recorder plays a show" + owned_by;
  if (console.scriptRunning) {
    if (owner == ScriptOwner::None) return std::string("the script-running flag is set with no owner");
    // The panel's script and the date stepping run until their own key ends them.
    const bool endsByItsKey = owner == ScriptOwner::PanelScript || owner == ScriptOwner::DateStepping;
    // Any other owner needs a script in Orvenna, or at least one of these four timers armed on the
    // main dialog.
    if (!endsByItsKey && !planetarium_runs_script &&
        !armed({SimulationDataTimer, StartStateEndTimer, ScriptEndZoomOutTimer, ScriptFlagTimer}))
      return "the script-running flag is set for " + std::string(ScriptOwnerName(owner)) +
             " with no timer to clear it and no script in Orvenna";
  }
  if (planetarium_runs_script && owner == ScriptOwner::None)
    return std::string("Orvenna runs a script that nothing on the console owns");
  return std::nullopt;
}

// The status line's red text, anywhere in its field; the glyphs' edges blend into the picture
// behind, so their cores are looked for.
bool draws_red_text(HWND field) {
  RECT client{};
  GetClientRect(field, &client);
  HDC dc = GetDC(field);
  bool found = false;
  // Every pixel is read until one is red, with R above 200 and G and B below 100. CLR_INVALID has
  // R and G at 255, so it never counts.
  for (int y = 0; y < client.bottom && !found; ++y)
    for (int x = 0; x < client.right && !found; ++x) {
      const COLORREF colour = GetPixel(dc, x, y);
      found = GetRValue(colour) > 200 && GetGValue(colour) < 100 && GetBValue(colour) < 100;
    }
  ReleaseDC(field, dc);
  return found;
}

std::optional<std::string> status_notice_drawn(driver::DesktopUser& user) {
  const std::vector<TopWindow> windows = top_windows(user);
  const auto main =
      std::find_if(windows.begin(), windows.end(), [](const TopWindow& w) { return w.main_window(); });
  if (main == windows.end() || !main->visible || !console_between_actions(user, main->hwnd))
    return std::nullopt;
  HWND field = GetDlgItem(main->hwnd, COrvennaConsoleDlg::StatusLineId);
  const std::wstring text = user.window_text(field);
  // A text that is empty or holds only spaces needs no drawing.
  if (text.find_first_not_of(L" ") == std::wstring::npos || draws_red_text(field)) return std::nullopt;
  return "the status line holds \"" + desktop::to_utf8(text) + "\" and draws none of it";
}

}  // namespace

void AddConsoleInvariants(driver::ScenarioRunner& runner,
                          std::shared_ptr<const orvenna::ProgramProbe> planetarium) {
  runner.add_invariant("the keyboard stays with the console's dialog", keyboard_with_the_presenter);
  runner.add_invariant("the console's windows stand whole on the console's monitor", on_the_consoles_monitor);
  runner.add_invariant("no black backdrop without its picture", backdrop_with_its_picture);
  runner.add_invariant("nothing of a closed window is left", nothing_left_behind);
  runner.add_invariant("the status line draws its notice", status_notice_drawn);
  runner.add_invariant(
      "every run has one owner", [planetarium](driver::DesktopUser& user) -> std::optional<std::string> {
        const std::vector<TopWindow> windows = top_windows(user);
        const COrvennaConsoleDlg* console = console_dialog(windows);
        // Checked between the console's actions only: within one its claims and its owner change together.
        if (console == nullptr || !console_between_actions(user, console->m_hWnd)) return std::nullopt;
        // A script counts as running in Orvenna only when a window of its class exists, shown or
        // hidden, the probe is given, and the probe reports a script.
        const bool planetarium_shown =
            std::any_of(windows.begin(), windows.end(), [](const TopWindow& window) {
              return window.program == PlanetariumProgram && window.class_name == PlanetariumWindowClass;
            });
        return claim_without_owner(user, *console,
                                   planetarium_shown && planetarium && planetarium->script_running());
      });
}
