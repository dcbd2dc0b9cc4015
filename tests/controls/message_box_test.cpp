// The message box in a program of its own, answered with the real keyboard and mouse.
#include <functional>
#include <string>
#include <vector>

#include "platform/driver/desktop_user.h"
#include "res/console_resources.h"
#include "src/controls/message_box/message_box_dialog.h"
#include "src/settings/settings_key.h"
#include "tests/controls/user_input.h"
#include "tests/platform/desktop_fixture.h"

namespace {

// Both the application object's name and the title that box() searches for; every box is shown
// with an empty title, so it is found only because an empty title becomes this name.
constexpr const wchar_t* kAppName = L"Orvenna-Console";

// Each test runs the box in a program of its own on the simulated desktop, answers it with real
// keyboard and mouse input, and reads the chosen button from that program's exit code.
class MessageBoxTest : public DesktopTest {
 protected:
  // Runs body in app.exe, with the console's resources and its application object, until the
  // program waits; the program's exit code is what body returns.
  void start(std::function<int()> body) {
    // Each start replaces process, so result() and the tests always refer to the program started
    // last.
    process = &machine.create_process(L"app.exe");
    machine.start_thread(*process, [body] {
      // Resources are set before the box is built, so its captions come from the console's string
      // table.
      SetModuleResources(&console_resources());
      CWinApp app(kAppName);
      // The registry key is set before body runs, so anything body reads or writes through the
      // application's profile uses it.
      app.SetRegistryKey(L"Halcyra Software");
      // The dialog's answer becomes the thread's exit code, which result() reads once the process
      // has ended.
      return static_cast<DWORD>(body());
    });
    // Returns once the program waits for input, so a shown box is on screen; a box that is not
    // shown has already ended its program.
    machine.run_until_idle();
  }
  void show(const wchar_t* message, UINT style) {
    // message is captured as a pointer, so the text must stay alive while the program runs; the
    // literals and the string passed by each test do.
    start([message, style] {
      return static_cast<int>(CMessageBoxDialog(nullptr, message, L"", style, 0).DoModal());
    });
  }
  // -1 means the program has not ended, i.e. the box is still waiting; no button ID is -1, so it
  // cannot be mistaken for an answer.
  long result() const {
    return process->object->signalled ? static_cast<long>(process->object->exit_code) : -1;
  }
  // Found by dialog class and title; null once the box has closed.
  static HWND box() { return FindWindowW(WC_DIALOG, kAppName); }

  // Must be called before show, since each program reads the language when it starts; the indexes
  // used are 0 English, 1 Italian, 2 French, 4 Turkish and 5 Chinese. Failures of the registry
  // calls are not checked.
  static void set_language(DWORD index) {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, ConsoleRegistryKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    RegSetValueExW(key, L"Language", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&index), sizeof(index));
    RegCloseKey(key);
  }
  // Children are listed in window order, each cut to 255 characters; an icon comes first as an
  // empty string.
  static std::vector<std::wstring> texts(HWND parent) {
    std::vector<std::wstring> found;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
      wchar_t text[256] = {};
      GetWindowTextW(child, text, 256);
      found.emplace_back(text);
    }
    return found;
  }
  // The buffer holds 4096 characters, enough for the 880-character message in the wrapping test;
  // resizing to the count GetWindowTextW returns drops the unused zeros, so == compares the exact
  // text.
  static HWND child_with_text(HWND parent, const std::wstring& text) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
      std::wstring found(4096, L'\0');
      found.resize(static_cast<std::size_t>(GetWindowTextW(child, found.data(), 4096)));
      if (text == found) return child;
    }
    return nullptr;
  }
  // The control of the box that has the focus of the box's thread.
  int focused_id() {
    // Focus is kept per thread, so the machine's focus record for the box's own thread is read,
    // not the test thread's.
    const DWORD thread = GetWindowThreadProcessId(box(), nullptr);
    return GetDlgCtrlID(machine.focus().context_of(thread).focus);
  }

  void key(WORD vk) { UserInput(machine).key(vk); }
  void click(HWND control) { UserInput(machine).click(control); }
  // A character typed on the box's keyboard layout, with Alt held or not. Alt is let go even
  // when the box took the answer and its program has no window left.
  void type_key(const char* character, bool alt) {
    // Alt is sent as its own key-down, so it is held while DesktopUser types the character through
    // the keyboard layout.
    if (alt) hold_alt(true);
    const driver::Outcome typed = driver::DesktopUser(machine).key(character);
    EXPECT_TRUE(typed) << typed.reason;
    // EXPECT_TRUE does not stop the test, so Alt is released even when typing failed.
    if (alt) hold_alt(false);
  }
  void hold_alt(bool down) {
    INPUT alt{};
    alt.type = INPUT_KEYBOARD;
    alt.ki.wVk = VK_MENU;
    alt.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    // Letting the machine go idle makes the box handle Alt before the next input.
    SendInput(1, &alt, sizeof(alt));
    machine.run_until_idle();
  }

  desktop::Process* process = nullptr;
};

// Language 1 is Italian; Escape answers an OK/Cancel box with Cancel and closes it.
TEST_F(MessageBoxTest, TheButtonsSpeakTheInterfaceLanguageAndAnEmptyTitleIsTheApplicationsName) {
  set_language(1);
  show(L"Salvare lo spettacolo?", MB_OKCANCEL);
  HWND shown = box();
  ASSERT_NE(shown, nullptr);
  // With no icon the list starts with the message, then the buttons in order.
  EXPECT_EQ(texts(shown), (std::vector<std::wstring>{L"Salvare lo spettacolo?", L"&Ok", L"&Annulla"}));
  // Without a default-button style, the first button has the focus.
  EXPECT_EQ(focused_id(), IDOK);
  key(VK_ESCAPE);
  EXPECT_EQ(result(), IDCANCEL);
  EXPECT_EQ(box(), nullptr);
}

TEST_F(MessageBoxTest, AYesNoQuestionStartsOnItsDefaultButtonAndIgnoresEscapeAndTheCloseBox) {
  show(L"Replace the recording?", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  HWND shown = box();
  ASSERT_NE(shown, nullptr);
  // The leading empty text is the icon, the first child, whose icon STM_GETICON checks below.
  EXPECT_EQ(texts(shown), (std::vector<std::wstring>{L"", L"Replace the recording?", L"&Yes", L"&No"}));
  HWND icon = GetWindow(shown, GW_CHILD);
  EXPECT_NE(SendMessageW(icon, STM_GETICON, 0, 0), 0);
  // MB_DEFBUTTON2 puts the focus on the second button, No.
  EXPECT_EQ(focused_id(), IDNO);
  key(VK_ESCAPE);
  // Neither Escape nor a close message answers a Yes/No box: the same window is still there and
  // the program has not ended.
  PostMessageW(shown, WM_CLOSE, 0, 0);
  machine.run_until_idle();
  ASSERT_EQ(box(), shown);
  EXPECT_EQ(result(), -1);
  // Enter then answers with the focused No.
  key(VK_RETURN);
  EXPECT_EQ(result(), IDNO);
}

// Tab moves the focus from Yes to No; the second show starts a new program, and the mouse picks
// Cancel, which does not have the focus.
TEST_F(MessageBoxTest, EnterChoosesTheFocusedButtonAndTheMouseAnyButton) {
  show(L"Keep the pictures?", MB_YESNOCANCEL);
  key(VK_TAB);
  EXPECT_EQ(focused_id(), IDNO);
  key(VK_RETURN);
  EXPECT_EQ(result(), IDNO);
  show(L"Keep the pictures?", MB_YESNOCANCEL);
  click(GetDlgItem(box(), IDCANCEL));
  EXPECT_EQ(result(), IDCANCEL);
}

// The captions' access keys, as the string table marks them in each language, answer the box;
// the default button is another, so Enter would not.
TEST_F(MessageBoxTest, TheAccessKeyOfAButtonInTheInterfaceLanguageAnswersTheBox) {
  struct Case {
    const char* what;
    DWORD language;
    UINT style;
    bool alt;
    const char* key;
    long answer;
  };
  // The Chinese case types a capital N, the access key marked in parentheses after the caption.
  const Case cases[] = {
      {"English &No", 0, MB_YESNO, false, "n", IDNO},
      {"English &Yes with Alt", 0, MB_YESNO | MB_DEFBUTTON2, true, "y", IDYES},
      {"Turkish &Hayır", 4, MB_YESNO, false, "h", IDNO},
      {"Turkish &Tamam with Alt", 4, MB_OKCANCEL | MB_DEFBUTTON2, true, "t", IDOK},
      {"Italian Interr&ompi", 1, MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, false, "o", IDABORT},
      {"French Non &pour tout", 2, MB_YESNO | MB_NOTOALL, false, "p", IDNOTOALL},
      {"Chinese 否(&N)", 5, MB_YESNO, false, "N", IDNO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts a new program, so the language written here applies to its box.
    set_language(c.language);
    show(L"Stop the show?", c.style);
    ASSERT_NE(box(), nullptr);
    type_key(c.key, c.alt);
    EXPECT_EQ(result(), c.answer);
    // The box being gone shows the key answered it rather than only moving the focus.
    EXPECT_EQ(box(), nullptr);
  }
}

TEST_F(MessageBoxTest, TheCheckBoxsAccessKeyTicksItAndTheAnswerIsRemembered) {
  const wchar_t* question = L"Replay the show?";
  const UINT style = MB_YESNO | MB_ICONQUESTION | MB_DONTASKAGAIN;
  show(question, style);
  // q is the check box's access key; it ticks the box without answering, so the program still
  // runs.
  type_key("q", false);
  HWND check = child_with_text(box(), L"Don't ask this &question again.");
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(result(), -1);
  type_key("n", false);
  EXPECT_EQ(result(), IDNO);
  show(question, style);
  // The remembered No is returned at once, without input, so the box is not shown.
  EXPECT_EQ(result(), IDNO);
}

TEST_F(MessageBoxTest, ATickedAnswerIsRememberedAndTheBoxIsNotShownAgain) {
  const wchar_t* question = L"The show was recorded by another version. Replay it?";
  const UINT style = MB_YESNO | MB_ICONQUESTION | MB_DONTASKAGAIN;
  show(question, style);
  HWND check = child_with_text(box(), L"Don't ask this &question again.");
  ASSERT_NE(check, nullptr);
  // Ticking with the mouse, then answering No with the mouse, records No for this text.
  click(check);
  EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), BST_CHECKED);
  click(GetDlgItem(box(), IDNO));
  EXPECT_EQ(result(), IDNO);

  show(question, style);
  EXPECT_EQ(result(), IDNO);
  // Another text is another question.
  show(L"Another question?", style);
  EXPECT_NE(box(), nullptr);
  key(VK_RETURN);
  EXPECT_EQ(result(), IDYES);
}

TEST_F(MessageBoxTest, AnUntickedAnswerIsNotRemembered) {
  const UINT style = MB_YESNO | MB_DONTASKAGAIN;
  show(L"Replay it?", style);
  // Enter answers Yes with the box unticked, so the same question shows again below.
  key(VK_RETURN);
  EXPECT_EQ(result(), IDYES);
  show(L"Replay it?", style);
  EXPECT_NE(box(), nullptr);
}

// Forty repetitions make 880 characters; the text may be up to 100 pixels wider than half the
// screen and must be taller than three lines of 13 pixels, so it has wrapped.
TEST_F(MessageBoxTest, ALongMessageWrapsWithinHalfTheScreenAndKeepsItsAmpersands) {
  std::wstring message;
  for (int i = 0; i < 40; ++i)
    message += L"Orvenna & the console ";
  show(message.c_str(), MB_OK | MB_ICONINFORMATION);
  HWND text = child_with_text(box(), message);
  ASSERT_NE(text, nullptr);
  RECT area{};
  GetWindowRect(text, &area);
  EXPECT_LE(area.right - area.left, GetSystemMetrics(SM_CXSCREEN) / 2 + 100);
  EXPECT_GT(area.bottom - area.top, 3 * 13);
  // SS_NOPREFIX shows each & as written instead of turning the next letter into an access key.
  EXPECT_NE(GetWindowLongPtrW(text, GWL_STYLE) & SS_NOPREFIX, 0);
}

// An application whose every message box is the console's.
class ConsoleApp : public CWinApp {
 public:
  ConsoleApp() : CWinApp(kAppName) {}
  // Sends every AfxMessageBox of this application to the console's box.
  int DoMessageBox(LPCWSTR prompt, UINT type, UINT help_id) override {
    return DoConsoleMessageBox(prompt, type, help_id);
  }
};

// Builds its program by hand rather than with start(), because it needs ConsoleApp's override
// instead of a plain CWinApp.
TEST_F(MessageBoxTest, TheApplicationsMessageBoxesAreTheConsolesOwn) {
  process = &machine.create_process(L"app.exe");
  machine.start_thread(*process, [] {
    SetModuleResources(&console_resources());
    ConsoleApp app;
    return static_cast<DWORD>(AfxMessageBox(L"Orvenna is not running.", MB_OK | MB_ICONEXCLAMATION));
  });
  machine.run_until_idle();
  HWND shown = box();
  ASSERT_NE(shown, nullptr);
  // The exclamation icon is the leading empty text; AfxMessageBox passes no title, yet box() finds
  // the box by the application's name.
  EXPECT_EQ(texts(shown), (std::vector<std::wstring>{L"", L"Orvenna is not running.", L"&Ok"}));
  key(VK_RETURN);
  EXPECT_EQ(result(), IDOK);
}

}  // namespace
