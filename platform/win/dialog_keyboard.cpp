// IsDialogMessageW and the tab and group order it moves the focus in.
#include <vector>

#include "platform/win/controls_api.h"
#include "platform/win/dialog_internal.h"
#include "platform/win/focus_api.h"
#include "platform/win/keyboard_api.h"
#include "platform/win/message_api.h"
#include "platform/win/virtual_keys.h"
#include "platform/win/win_macros.h"
#include "platform/win/win_messages.h"
#include "platform/win/win_styles.h"
#include "platform/win/window_api.h"

namespace {

// Only the direct children are collected, in GW_HWNDNEXT order, which serves as the tab order;
// controls nested inside a child are never candidates.
std::vector<HWND> children_of(HWND dialog) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  return children;
}

// Group navigation uses this test on its own, so arrow keys can reach a group member that lacks
// WS_TABSTOP.
bool can_take_focus(HWND control) {
  return IsWindowVisible(control) && IsWindowEnabled(control);
}

DWORD style_of(HWND control) {
  return static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
}

// Steps cyclically through candidates from control's place (or from either end without one).
HWND step(const std::vector<HWND>& ring, HWND control, bool previous, bool (*eligible)(HWND)) {
  const int count = static_cast<int>(ring.size());
  // Stays -1 when control is null or not in the ring, so the walk below starts from an end
  // instead.
  int start = -1;
  for (int i = 0; i < count; ++i)
    if (ring[i] == control) start = i;
  for (int n = 1; n <= count; ++n) {
    // The double modulo keeps a negative step in range: with count 4, start 0 and previous, n=1
    // gives ((-1 % 4) + 4) % 4 = 3. Without a start, forward tries 0, 1, … and backward tries 3,
    // 2, …; with one, n = count lands on control itself last.
    int i =
        start < 0 ? (previous ? count - n : n - 1) : ((start + (previous ? -n : n)) % count + count) % count;
    if (eligible(ring[i])) return ring[i];
  }
  // An empty ring, or no eligible window, gives back control unchanged, which may be null.
  return control;
}

bool tab_stop(HWND control) {
  return can_take_focus(control) && (style_of(control) & WS_TABSTOP);
}

// The group of a control: from the WS_GROUP control at or before it up to the next WS_GROUP.
std::vector<HWND> group_of(const std::vector<HWND>& children, HWND control) {
  std::vector<HWND> group;
  for (HWND child : children) {
    // A WS_GROUP child closes the group collected so far: that group is returned if it holds
    // control; otherwise the WS_GROUP child starts a new one.
    if (style_of(child) & WS_GROUP) {
      bool found = false;
      for (HWND member : group)
        found = found || member == control;
      if (found) return group;
      group.clear();
    }
    group.push_back(child);
  }
  // Reached when control was in no earlier group: either the last group holds it, or control is
  // not a child and gets that group anyway.
  return group;
}

void click(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  // A missing control still sends WM_COMMAND with a null handle, so Enter and Escape reach a
  // dialog that has no OK or Cancel button.
  if (control != nullptr && !IsWindowEnabled(control)) return;
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

int enter_target(HWND dialog, HWND focus, LRESULT focus_code) {
  // A focused push button wins; otherwise DM_GETDEFID's high word must be DC_HASDEFID for its low
  // word to count, and IDOK is the fallback.
  if (focus != nullptr && (focus_code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
    return GetDlgCtrlID(focus);
  LRESULT default_id = SendMessageW(dialog, DM_GETDEFID, 0, 0);
  return HIWORD(default_id) == DC_HASDEFID ? LOWORD(default_id) : IDOK;
}

// True means the key was consumed; false lets IsDialogMessageW try the other handling and finally
// dispatch it.
bool handle_key(HWND dialog, const MSG& msg, LRESULT code) {
  HWND focus = GetFocus();
  switch (msg.wParam) {
    case VK_TAB:
      if (code & DLGC_WANTTAB) return false;
      // With lParam 0, a nonzero wParam asks for the previous tab stop; GetKeyState is negative
      // while Shift is down.
      SendMessageW(dialog, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0, 0);
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      if (code & DLGC_WANTARROWS) return false;
      HWND next = GetNextDlgGroupItem(dialog, focus, msg.wParam == VK_LEFT || msg.wParam == VK_UP);
      // The arrow is eaten even when there is nowhere to move.
      if (next == nullptr || next == focus) return true;
      SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
      // Arrowing onto a radio button also checks it.
      if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) SendMessageW(next, BM_CLICK, 0, 0);
      return true;
    }
    case VK_RETURN:
      click(dialog, enter_target(dialog, focus, code));
      return true;
    case VK_ESCAPE:
    case VK_CANCEL:
      click(dialog, IDCANCEL);
      return true;
    default:
      return false;
  }
}

}  // namespace

HWND WINAPI GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  if (!IsWindow(dialog)) return nullptr;
  HWND found = step(children_of(dialog), control, previous, tab_stop);
  // A result that is not a tab stop falls back to control, so this never hands out a disabled or
  // hidden window.
  return found != nullptr && tab_stop(found) ? found : control;
}

HWND WINAPI GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  // Unlike GetNextDlgTabItem, a null control gives null, because there is no group to look in.
  if (!IsWindow(dialog) || control == nullptr) return nullptr;
  return step(group_of(children_of(dialog), control), control, previous, can_take_focus);
}

BOOL WINAPI IsDialogMessageW(HWND dialog, LPMSG msg) {
  if (msg == nullptr || !IsWindow(dialog)) return FALSE;
  // Messages for windows outside the dialog are left to the caller.
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
  const bool key_down = msg->message == WM_KEYDOWN;
  const bool key_char = msg->message == WM_CHAR;
  if (key_down || key_char) {
    // The control gets the message itself so that it can ask for individual keys.
    LRESULT code = SendMessageW(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
    if (!(code & DLGC_WANTALLKEYS)) {
      if (key_down && handle_key(dialog, *msg, code)) return TRUE;
      // The characters of the keys handled above do not reach the control.
      if (key_char &&
          (msg->wParam == L'\r' || msg->wParam == 0x1B || (msg->wParam == L'\t' && !(code & DLGC_WANTTAB))))
        return TRUE;
      // A plain letter is an access key unless the control with the focus types it.
      if (key_char && !(code & DLGC_WANTCHARS) &&
          win_internal::press_access_key(dialog, static_cast<wchar_t>(msg->wParam)))
        return TRUE;
    }
  }
  // With Alt it is one wherever the focus is.
  if (msg->message == WM_SYSCHAR && win_internal::press_access_key(dialog, static_cast<wchar_t>(msg->wParam)))
    return TRUE;
  // Every message for the dialog's windows is translated and dispatched here, which is why TRUE
  // comes back and the caller must not dispatch it again.
  TranslateMessage(msg);
  DispatchMessageW(msg);
  return TRUE;
}
