// Access keys in a dialog, typed on the real keyboard in the dialog's keyboard layout: the letter
// after "&" presses its button or moves past its label, with or without Alt.
#include <string>
#include <vector>

#include "platform/driver/desktop_user.h"
#include "tests/afx/afx_fixture.h"

namespace {

// Passes the driver's reason into a failed assertion, so a failed step shows why.
testing::AssertionResult Done(const driver::Outcome& outcome) {
  return outcome ? testing::AssertionSuccess() : testing::AssertionFailure() << outcome.reason;
}

constexpr int kName = 10;
constexpr int kEdit = 11;
constexpr int kApply = 12;
constexpr int kKeepOpen = 13;
constexpr int kRed = 14;
constexpr int kBlue = 15;
constexpr int kSave = 16;
constexpr int kSun = 17;
constexpr int kStars = 18;
constexpr int kSaltAndPepper = 19;
constexpr int kLens = 20;
constexpr int kSunAndMoon = 21;

// "&Save" is disabled and "&Sun" lacks WS_VISIBLE, so typing "s" must reach "&Stars". "Salt
// &&pepper" shows a plain ampersand, "&Lens" has SS_NOPREFIX, and "Sun & moon" has a blank after
// its ampersand. WS_GROUP on Red starts the radio group that Blue joins.
constexpr DialogItemTemplate kItems[] = {
    {L"Static", kName, L"&Name:", 4, 4, 40, 8, WS_VISIBLE, 0},
    {L"Edit", kEdit, L"", 50, 4, 80, 12, WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0},
    {L"Button", kApply, L"&Apply", 4, 20, 50, 14, WS_VISIBLE | WS_TABSTOP, 0},
    {L"Button", kKeepOpen, L"&Keep open", 60, 20, 60, 14, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0},
    {L"Button", kRed, L"&Red", 4, 36, 40, 14, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {L"Button", kBlue, L"&Blue", 50, 36, 40, 14, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {L"Button", kSave, L"&Save", 4, 52, 40, 14, WS_VISIBLE | WS_DISABLED | WS_TABSTOP | WS_GROUP, 0},
    {L"Button", kSun, L"&Sun", 50, 52, 40, 14, WS_TABSTOP, 0},
    {L"Button", kStars, L"&Stars", 96, 52, 40, 14, WS_VISIBLE | WS_TABSTOP, 0},
    {L"Static", kSaltAndPepper, L"Salt &&pepper", 4, 68, 60, 8, WS_VISIBLE, 0},
    {L"Static", kLens, L"&Lens", 70, 68, 20, 8, WS_VISIBLE | SS_NOPREFIX, 0},
    {L"Button", kSunAndMoon, L"Sun & moon", 4, 80, 60, 14, WS_VISIBLE | WS_TABSTOP, 0},
    {L"Button", IDCANCEL, L"&İptal", 96, 68, 40, 14, WS_VISIBLE | WS_TABSTOP, 0},
};
// find_dialog looks for the dialog by this caption.
constexpr DialogTemplate kKeys{
    WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 0, 160, 100, L"Keys", nullptr, 0, kItems, std::size(kItems)};
// A private message the test posts to close the dialog after each case.
constexpr UINT kEnd = WM_APP;

// What the dialog heard and where it started, shared with the test through the init parameter.
struct Session {
  // The control given the focus in WM_INITDIALOG, so each case starts from a known place.
  int first_focus;
  // Every BN_CLICKED in the order it came, compared whole with the case's list.
  std::vector<int> clicked;
};

INT_PTR CALLBACK keys_procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // DWLP_USER is stored only in WM_INITDIALOG, so this is null before it; only WM_COMMAND uses the
  // pointer.
  auto* session = reinterpret_cast<Session*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      SetFocus(GetDlgItem(dialog, reinterpret_cast<Session*>(lParam)->first_focus));
      // FALSE, because the focus was already set; TRUE would let the dialog manager move it to the
      // first tab stop.
      return FALSE;
    case WM_COMMAND:
      // Only clicks are counted; the edit's notifications pass unrecorded.
      if (HIWORD(wParam) == BN_CLICKED) session->clicked.push_back(LOWORD(wParam));
      return TRUE;
    case kEnd:
      EndDialog(dialog, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

constexpr wchar_t kUs[] = L"00000409";
// Layouts for LoadKeyboardLayoutW, loaded in the app's thread before its dialog opens.
constexpr wchar_t kTurkishQ[] = L"0000041F";

struct AccessKeyCase {
  const char* what;
  const wchar_t* layout;
  int first_focus;
  bool alt;
  const char* key;
  // The clicks expected, in order; empty when the key must press nothing.
  std::vector<int> clicked;
  // The control expected to hold the focus afterwards.
  int focus;
  int checked;  // the check box or radio button ticked afterwards; 0 for none
  const wchar_t* edit_text;
};

using DialogAccessKeysTest = AfxTest;

TEST_F(DialogAccessKeysTest, ATypedAccessKeyPressesItsButtonOrMovesPastItsLabel) {
  // "n" from Apply lands on Edit because Name is a static label; "a" typed into Edit stays there
  // as text, while Alt+a from Edit clicks Apply.
  const AccessKeyCase cases[] = {
      {"a letter clicks its push button", kUs, kKeepOpen, false, "a", {kApply}, kApply, 0, L""},
      {"in either case", kUs, kKeepOpen, false, "A", {kApply}, kApply, 0, L""},
      {"with Alt", kUs, kKeepOpen, true, "a", {kApply}, kApply, 0, L""},
      {"a check box is ticked", kUs, kApply, false, "k", {kKeepOpen}, kKeepOpen, kKeepOpen, L""},
      {"a radio button is chosen", kUs, kApply, true, "b", {kBlue}, kBlue, kBlue, L""},
      {"a label gives the focus to the next tab stop", kUs, kApply, false, "n", {}, kEdit, 0, L""},
      {"an edit keeps the letters typed into it", kUs, kEdit, false, "a", {}, kEdit, 0, L"a"},
      {"Alt reaches the buttons from an edit", kUs, kEdit, true, "a", {kApply}, kApply, 0, L""},
      {"disabled and hidden buttons are passed over", kUs, kApply, false, "s", {kStars}, kStars, 0, L""},
      {"a doubled ampersand is no access key", kUs, kApply, false, "p", {}, kApply, 0, L""},
      {"nor is one drawn without prefixes", kUs, kApply, false, "l", {}, kApply, 0, L""},
      {"Space clicks the focused button, not one with a blank after &",
       kUs,
       kApply,
       false,
       "SPACE",
       {kApply},
       kApply,
       0,
       L""},
      {"the Turkish dotted i is the key of İ", kTurkishQ, kApply, false, "i", {IDCANCEL}, IDCANCEL, 0, L""},
      {"the Turkish dotless ı is not", kTurkishQ, kApply, false, "ı", {}, kApply, 0, L""},
      {"nor is the US i", kUs, kApply, true, "i", {}, kApply, 0, L""},
  };
  // Each case starts its own app and dialog, so no focus, check or text carries over.
  for (const AccessKeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    Session session{c.first_focus, {}};
    const wchar_t* layout = c.layout;
    start_app([&session, layout] {
      // Loaded in the app's thread, so the dialog turns the typed keys into characters with this
      // layout.
      LoadKeyboardLayoutW(layout, KLF_ACTIVATE);
      return static_cast<int>(DialogBoxIndirectParamW(nullptr, &kKeys, nullptr, keys_procedure,
                                                      reinterpret_cast<LPARAM>(&session)));
    });
    HWND dialog = find_dialog(L"Keys");
    ASSERT_NE(dialog, nullptr);
    driver::DesktopUser user(machine);
    // Alt is held only around the one key and released before the checks.
    if (c.alt) {
      ASSERT_TRUE(Done(user.key_down("ALT")));
    }
    ASSERT_TRUE(Done(user.key(c.key)));
    if (c.alt) {
      ASSERT_TRUE(Done(user.key_up("ALT")));
    }

    EXPECT_EQ(session.clicked, c.clicked);
    // The focus is read from the dialog thread's focus context on the machine, not from the test
    // thread.
    EXPECT_EQ(GetDlgCtrlID(machine.focus().context_of(GetWindowThreadProcessId(dialog, nullptr)).focus),
              c.focus);
    // Only the box named by checked may be ticked; the others must stay clear.
    for (int box : {kKeepOpen, kRed, kBlue})
      EXPECT_EQ(SendDlgItemMessageW(dialog, box, BM_GETCHECK, 0, 0),
                box == c.checked ? BST_CHECKED : BST_UNCHECKED)
          << box;
    wchar_t text[16] = {};
    GetDlgItemTextW(dialog, kEdit, text, 16);
    EXPECT_STREQ(text, c.edit_text);
    // EndDialog(dialog, 0) gives the app its exit code 0; run_until_idle lets the dialog close
    // before the code is read.
    PostMessageW(dialog, kEnd, 0, 0);
    machine.run_until_idle();
    EXPECT_EQ(exit_code(), 0);
  }
}

}  // namespace
