/*
 * Runs the planetarium's windows. It creates a main window, plus a child render window if the
 * settings ask for one, then pumps the thread's queue until WM_QUIT. Every message reaching either
 * window passes through handle, which first records it with the probe, tagged with its origin, and
 * then reacts to keys, sizing, painting and timers. state_changed publishes the sky, the engine's
 * log and the running flag to the probe and asks the view to repaint. After the loop, the engine
 * is stopped and joined and a final state is published.
 */
#include "peers/orvenna/program.h"

#include "peers/orvenna/sky_date.h"
#include "peers/orvenna/sky_painter.h"
#include "platform/win/win32.h"

namespace orvenna {

namespace {

constexpr const wchar_t* kMainClass = L"Qt5QWindowIcon";
constexpr const wchar_t* kRenderClass = L"Qt5QWindowOwnDCIcon";
constexpr DWORD kWindowedStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// Left, top, right, bottom: a 1024 by 720 window at 96,64, measured including its frame.
constexpr RECT kStartRect{96, 64, 96 + 1024, 64 + 720};
// One-second tick; on_timer publishes only when the displayed date text changes.
constexpr UINT kClockPeriodMs = 1000;

// If APPDATA is unset, the buffer stays empty and the result is just \Orvenna.
std::wstring user_folder() {
  wchar_t appdata[MAX_PATH]{};
  GetEnvironmentVariableW(L"APPDATA", appdata, MAX_PATH);
  return std::wstring(appdata) + L"\\Orvenna";
}

// Both classes use window_procedure. No background brush is set, so default erasing paints
// nothing.
bool register_class(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = procedure;
  window_class.lpszClassName = name;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  return RegisterClassExW(&window_class) != 0;
}

// Asks where the message just taken from the queue came from. No source information means it was
// posted or made by the system; otherwise injected input is told apart from a real device.
MessageOrigin origin_of_queued() {
  INPUT_MESSAGE_SOURCE source{};
  if (!GetCurrentInputMessageSource(&source) || source.deviceType == IMDT_UNAVAILABLE)
    return MessageOrigin::posted;
  return source.originId == IMO_INJECTED ? MessageOrigin::injected : MessageOrigin::device;
}

// The program's own drawing and clocks, not what others told it.
bool is_own_message(UINT message) {
  // These are left out of the probe's message record, so repaints and clock ticks do not flood it.
  return message == WM_PAINT || message == WM_TIMER || message == WM_ERASEBKGND || message == WM_NCPAINT;
}

}  // namespace

// engine_ is given sky_ and user_folder_, so both must be declared before engine_ in order to be
// built first.
Program::Program(ProgramSettings settings, std::shared_ptr<ProgramProbe> probe)
    : settings_(std::move(settings)),
      probe_(std::move(probe)),
      user_folder_(user_folder()),
      engine_(sky_, user_folder_) {}

// The layout is activated before any window exists, and the probe learns the windows before the
// yield listener and the first publish. The loop ends on WM_QUIT or on a GetMessage error (-1).
int Program::run() {
  if (!settings_.keyboard_layout.empty())
    LoadKeyboardLayoutW(settings_.keyboard_layout.c_str(), KLF_ACTIVATE);
  prepare_sky();
  if (!create_windows()) {
    probe_->note({}, "cannot create the windows");
    return 1;
  }
  probe_->program_started({main_, render_});
  engine_.set_yield_listener([this] { state_changed(); });
  SetTimer(view_, kClockTimer, kClockPeriodMs, nullptr);
  state_changed();
  MSG msg{};
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // The queued message is kept during dispatch so that record can tell the call handle receives
    // for it apart from messages sent in the meantime.
    dispatching_ = msg;
    dispatching_origin_ = origin_of_queued();
    DispatchMessageW(&msg);
    dispatching_.reset();
  }
  // The engine is stopped and joined before the last publish, so the probe sees its finished
  // state.
  engine_.stop();
  engine_.join();
  state_changed();
  // The main window is usually gone by now, since its WM_DESTROY posted the quit.
  if (IsWindow(main_)) DestroyWindow(main_);
  return static_cast<int>(msg.wParam);
}

bool Program::create_windows() {
  if (!register_class(kMainClass, window_procedure) || !register_class(kRenderClass, window_procedure))
    return false;
  const std::wstring title = L"Orvenna " + settings_.version;
  // this travels in lpCreateParams so window_procedure can tie the window to the program at
  // WM_NCCREATE.
  main_ = CreateWindowExW(0, kMainClass, title.c_str(), kWindowedStyle, kStartRect.left, kStartRect.top,
                          kStartRect.right - kStartRect.left, kStartRect.bottom - kStartRect.top, nullptr,
                          nullptr, nullptr, this);
  if (main_ == nullptr) return false;
  if (settings_.render_child) {
    RECT client{};
    GetClientRect(main_, &client);
    // The child fills the main window's client area, and the main window's WM_SIZE keeps it that
    // way.
    render_ = CreateWindowExW(0, kRenderClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                              client.right, client.bottom, main_, nullptr, nullptr, this);
    if (render_ == nullptr) return false;
  }
  // view_ is the window that gets painted, takes the focus and owns the timers.
  view_ = render_ != nullptr ? render_ : main_;
  // The view's first WM_SIZE came before the program knew which window it is.
  RECT view_client{};
  GetClientRect(view_, &view_client);
  sky_.viewport_width = view_client.right;
  sky_.viewport_height = view_client.bottom;
  ShowWindow(main_, SW_SHOW);
  SetFocus(view_);
  return true;
}

// Messages that come before WM_NCCREATE find no program and go to DefWindowProc.
LRESULT CALLBACK Program::window_procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* program = reinterpret_cast<Program*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (program == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  return program->handle(hwnd, message, wParam, lParam);
}

LRESULT Program::handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Every message is recorded before it is handled, including those passed on to DefWindowProc.
  const MessageOrigin origin = record(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      key_down(static_cast<BYTE>(wParam), origin);
      return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      key_up(static_cast<BYTE>(wParam));
      return 0;
    case WM_RBUTTONUP:
      // A right click in the view drops the selection.
      sky_.select("");
      state_changed();
      return 0;
    case WM_SETFOCUS:
      // Focus given to the main window is handed on to the render child, so keys reach the view.
      if (hwnd == main_ && render_ != nullptr) SetFocus(render_);
      return 0;
    case WM_SIZE:
      // Resizing the child sends it its own WM_SIZE, which updates the viewport below.
      if (hwnd == main_ && render_ != nullptr)
        MoveWindow(render_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      if (hwnd == view_) {
        sky_.viewport_width = LOWORD(lParam);
        sky_.viewport_height = HIWORD(lParam);
        InvalidateRect(view_, nullptr, FALSE);
      }
      return 0;
    case WM_ERASEBKGND:
      // Returning 1 for the view reports the background as erased, so only paint draws it.
      return hwnd == view_ ? 1 : DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_PAINT:
      paint(hwnd);
      return 0;
    case WM_TIMER:
      on_timer(wParam);
      return 0;
    case WM_DESTROY:
      // Only the main window ends the loop; destroying the child does not.
      if (hwnd == main_) PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

// A message counts as the queued one only when window, message and both parameters match and it is
// not a cross-thread SendMessage. The first match consumes the stored message, so a later
// identical one is reported as sent.
MessageOrigin Program::record(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  MessageOrigin origin = MessageOrigin::sent;
  if (dispatching_ && !InSendMessage() && dispatching_->hwnd == hwnd && dispatching_->message == message &&
      dispatching_->wParam == wParam && dispatching_->lParam == lParam) {
    origin = dispatching_origin_;
    dispatching_.reset();
  }
  if (!is_own_message(message)) probe_->record_message({hwnd, message, wParam, lParam, origin});
  return origin;
}

void Program::on_timer(UINT_PTR id) {
  switch (id) {
    case kMotionTimer:
      move_held_keys();
      break;
    case kSlowReadTimer:
      // The slow-read and crash timers are one-shot: each is killed before its work runs.
      KillTimer(view_, kSlowReadTimer);
      run_script(pending_script_);
      break;
    case kCrashTimer:
      KillTimer(view_, kCrashTimer);
      // If a script is still running when this fires, its name is noted and the process exits at
      // once with kCrashExitCode, with no cleanup.
      if (engine_.running()) {
        probe_->note(engine_.runs().back().name, "crashed in the middle of the script");
        ExitProcess(kCrashExitCode);
      }
      break;
    case kClockTimer: {
      // The clock on the screen and the probe move with the simulated time, at its rate.
      sky_.advance(GetTickCount());
      // The formatted date is compared rather than the seconds, so the screen and probe update
      // only when the displayed text would change.
      if (format_date(sky_.utc_seconds()) != shown_clock_) state_changed();
      break;
    }
    default:
      break;
  }
}

void Program::state_changed() {
  probe_->publish(sky_, engine_.log(), full_screen_, engine_.running());
  if (view_ != nullptr) InvalidateRect(view_, nullptr, FALSE);
}

void Program::paint(HWND hwnd) {
  PAINTSTRUCT ps{};
  HDC dc = BeginPaint(hwnd, &ps);
  if (hwnd == view_) {
    // The sky is advanced to now before drawing. The drawn date text is kept for the clock timer's
    // comparison.
    sky_.advance(GetTickCount());
    RECT client{};
    GetClientRect(hwnd, &client);
    paint_sky(dc, client, sky_, {settings_open_});
    shown_clock_ = format_date(sky_.utc_seconds());
  }
  EndPaint(hwnd, &ps);
}

}  // namespace orvenna
