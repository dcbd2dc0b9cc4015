// Access keys: the character after "&" in a button's or a label's text, typed with or without
// Alt, presses the button or moves the focus past the label, as the dialog manager does.
#include <string>
#include <string_view>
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

constexpr BYTE kShiftOnly = 1;  // VkKeyScanExW's high byte when the character needs Shift alone

// The character after a single "&"; "&&" shows an ampersand. 0 when the text has none.
wchar_t access_key_of(const std::wstring& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != L'&') continue;
    if (text[i + 1] != L'&') return text[i + 1];
    ++i;
  }
  return 0;
}

std::wstring text_of(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

wchar_t typed_by(BYTE vk, BYTE modifier, BYTE modifier_state, HKL layout) {
  BYTE state[256] = {};
  state[modifier] = modifier_state;
  wchar_t typed[2] = {};
  return ToUnicodeEx(vk, 0, state, typed, 2, 0, layout) == 1 ? typed[0] : 0;
}

// Whether the typed character is the access key in either case. Cases are the keyboard's: a
// letter is a key whose Shift and CapsLock type the same character, so the Turkish "i" goes with
// "İ" and "ı" with "I".
bool is_access_key(wchar_t typed, wchar_t key, HKL layout) {
  if (typed == key) return true;
  const SHORT scanned = VkKeyScanExW(key, layout);
  if (scanned == -1) return false;
  const auto key_and_shift = static_cast<WORD>(scanned);
  if ((HIBYTE(key_and_shift) & ~kShiftOnly) != 0) return false;
  const BYTE vk = LOBYTE(key_and_shift);
  const wchar_t plain = typed_by(vk, VK_SHIFT, 0, layout);
  const wchar_t shifted = typed_by(vk, VK_SHIFT, 0x80, layout);
  const bool letter = plain != shifted && typed_by(vk, VK_CAPITAL, 0x01, layout) == shifted;
  return letter && (typed == plain || typed == shifted);
}

bool is_group_box(HWND control) {
  wchar_t class_name[16] = {};
  GetClassNameW(control, class_name, 16);
  return std::wstring_view(class_name) == WC_BUTTONW;
}

// Buttons, group boxes and the statics that draw their text with its "&" prefixes.
bool shows_access_key(HWND control, LRESULT code) {
  if (code & DLGC_BUTTON) return true;
  if (!(code & DLGC_STATIC)) return false;
  if (is_group_box(control)) return true;
  const auto style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
  const DWORD type = style & SS_TYPEMASK;
  return !(style & SS_NOPREFIX) && (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT ||
                                    type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP);
}

// The dialog's controls in tab order, starting after the one that holds the focus.
std::vector<HWND> controls_after_focus(HWND dialog) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  HWND focus = GetFocus();
  std::size_t start = 0;
  for (std::size_t i = 0; i < children.size(); ++i)
    if (focus != nullptr && (children[i] == focus || IsChild(children[i], focus))) start = i + 1;
  std::vector<HWND> ordered(children.begin() + static_cast<std::ptrdiff_t>(start), children.end());
  ordered.insert(ordered.end(), children.begin(), children.begin() + static_cast<std::ptrdiff_t>(start));
  return ordered;
}

void act_on(HWND dialog, HWND control, LRESULT code) {
  if (code & DLGC_STATIC) {
    HWND next = GetNextDlgTabItem(dialog, control, FALSE);
    if (next != nullptr && next != control)
      SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
    return;
  }
  // As a click does: the focus, then the button's own click, which ticks a check box or a radio
  // button before the dialog hears BN_CLICKED.
  SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
  if (IsWindow(control)) SendMessageW(control, BM_CLICK, 0, 0);
}

}  // namespace

namespace win_internal {

bool press_access_key(HWND dialog, wchar_t typed) {
  // Space is the focused button's own key, however a text puts a blank after "&".
  if (typed <= L' ') return false;
  const HKL layout = GetKeyboardLayout(GetWindowThreadProcessId(dialog, nullptr));
  for (HWND control : controls_after_focus(dialog)) {
    if (!IsWindowVisible(control) || !IsWindowEnabled(control)) continue;
    const LRESULT code = SendMessageW(control, WM_GETDLGCODE, 0, 0);
    if (!shows_access_key(control, code)) continue;
    const wchar_t key = access_key_of(text_of(control));
    if (key == 0 || !is_access_key(typed, key, layout)) continue;
    act_on(dialog, control, code);
    return true;
  }
  return false;
}

}  // namespace win_internal
