/*
 * Starts the console beside Orvenna in one of three presenter layouts and gives the tests ways to
 * act on it and read the screen. The constructor chooses one or two monitor rectangles from the
 * layout. SetUp writes the options, starts Orvenna and then the console with its start-up, picks
 * the layout's radios and waits. The helpers click with a mouse user and read screen pixels over a
 * window's client area through a display device context.
 */
#include "tests/app/console_layout_fixture.h"

#include "platform/win/win32.h"
#include "src/app/window/which_edition.h"

namespace {

constexpr int OptionsKey = 2002;
constexpr RECT FirstMonitor{0, 0, 1920, 1080};
constexpr RECT SecondMonitor{1920, 0, 3840, 1080};

}  // namespace

// Training uses one monitor and Primary two, both passing 0; Secondary also picks the
// secondary-screen radio.
const PresenterLayout PresenterLayouts[3] = {
    {"Training", false, 0},
    {"Primary", true, 0},
    {"Secondary", true, CWhichEdition::SecondaryScreenRadio},
};

void PrintTo(const PresenterLayout& layout, std::ostream* out) {
  *out << layout.name;
}

ConsoleLayoutTest::ConsoleLayoutTest()
    : ConsoleDialogTest(GetParam().twoMonitors ? std::vector<RECT>{FirstMonitor, SecondMonitor}
                                               : std::vector<RECT>{FirstMonitor}) {}

void ConsoleLayoutTest::SetUp() {
  WriteConsoleOptions();
  StartOrvenna();
  StartDialog([](TestConsoleDlg& dlg) { dlg.runStartUp = true; });
  // Two monitors pick the two-monitor radio and one monitor the training radio; the screen radio
  // follows as the second choice.
  ChooseLayout(GetParam().twoMonitors ? CWhichEdition::TwoMonitorRadio : CWhichEdition::TrainingRadio,
               GetParam().screenRadio);
  // The start state's script has run and ended.
  Wait(20000);
  ASSERT_EQ(MessageBoxShown(), nullptr) << MessageBoxText(MessageBoxShown());
  ASSERT_NE(MainDialog(), nullptr);
}

void ConsoleLayoutTest::OpenOptions() {
  const driver::Outcome clicked = user.click_in(MainDialog(), OptionsKey);
  ASSERT_TRUE(clicked) << clicked.reason;
  // A click that opened the options leaves their window in front, not the main dialog.
  ASSERT_NE(user.target_window(), MainDialog()) << "the options are open";
}

void ConsoleLayoutTest::Press(int id) {
  const driver::Outcome pressed = user.click(id);
  ASSERT_TRUE(pressed) << id << ": " << pressed.reason;
}

std::vector<COLORREF> ConsoleLayoutTest::ClientPixels(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  std::vector<COLORREF> pixels;
  HDC screen = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
  // Rows outer, columns inner, so the vector is row-major: a 100x50 client area gives 5000 pixels,
  // and (x, y) sits at index y*100 + x.
  for (LONG y = 0; y < client.bottom; ++y)
    for (LONG x = 0; x < client.right; ++x)
      pixels.push_back(GetPixel(screen, origin.x + x, origin.y + y));
  DeleteDC(screen);
  return pixels;
}

COLORREF ConsoleLayoutTest::ClientPixel(HWND window, POINT at) {
  // The point becomes screen coordinates in place, since the display DC covers the whole screen.
  ClientToScreen(window, &at);
  HDC screen = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
  const COLORREF colour = GetPixel(screen, at.x, at.y);
  DeleteDC(screen);
  return colour;
}
