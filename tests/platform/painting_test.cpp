/*
 * Drives window painting through Win32 calls and checks two things: the pixels that reach the
 * screen and the messages each window got. The Painting fixture registers the "Brushed" class with
 * MessageLog's procedure, so each window's messages can be read back with messages_of and answered
 * by whatever handler the test has installed. paint_with installs a handler that floods red on
 * WM_PAINT and copies the PAINTSTRUCT into last. A test creates windows, invalidates them, pumps
 * with run_until_painted, then samples the screen with on_screen. The handler stays in place until
 * it is reassigned, so looped cases clear the log and install a handler again before acting.
 */
#include <algorithm>
#include <functional>

#include "tests/platform/gdi_fixture.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// A popup at the screen's origin whose WM_PAINT floods everything its paint context allows.
class Painting : public DesktopTest {
 protected:
  Painting() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = MessageLog::procedure;
    wc.lpszClassName = L"Brushed";
    // A class brush of COLOR_WINDOW + 1 names the system colour, so a default erase fills with
    // GetSysColor(COLOR_WINDOW), the colour the tests compare against.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    RegisterClassExW(&wc);
  }
  // A visible 40x40 popup has no frame, so screen pixels (0,0) to (39,39) are its client area;
  // pumping here lets its first erase and paint finish before the test starts.
  HWND popup() {
    HWND hwnd = create_logged_window(L"Brushed", L"p", WS_POPUP | WS_VISIBLE, nullptr, 0, {0, 0, 40, 40});
    run_until_painted();
    return hwnd;
  }
  // WM_PAINT is only produced once nothing else is queued, so emptying the queue this way also
  // runs every pending paint.
  static void run_until_painted() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
      DispatchMessageW(&msg);
  }
  // Reads through the whole-screen DC, so the result is what actually reached the screen, not what
  // a window drew into a clipped context.
  static COLORREF on_screen(int x, int y) {
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return colour;
  }
  static void flood(HDC dc, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    // Reaches far beyond any window used here, so the fill covers exactly what the DC's clip
    // allows; under BeginPaint that is the update region only.
    RECT all{-100, -100, 500, 500};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
  }
  // WM_PAINT floods in red, WM_ERASEBKGND answers erase_answer without drawing unless it is
  // left to DefWindowProc.
  void paint_with(bool default_erase, LRESULT erase_answer = 0) {
    // Captures by value, so each call replaces the previous handler. Returning false passes the
    // message on, here WM_ERASEBKGND when default_erase is set and every message except WM_PAINT.
    MessageLog::handler() = [this, default_erase, erase_answer](HWND hwnd, UINT message, WPARAM, LPARAM,
                                                                LRESULT& result) {
      if (message == WM_ERASEBKGND && !default_erase) {
        // A nonzero answer tells BeginPaint the background is done, so fErase comes back FALSE; 0
        // leaves fErase TRUE without anything drawn.
        result = erase_answer;
        return true;
      }
      if (message != WM_PAINT) return false;
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      // Copied before EndPaint so a test can check rcPaint and fErase of the latest paint.
      last = ps;
      flood(dc, kRed);
      EndPaint(hwnd, &ps);
      result = 0;
      return true;
    };
  }
  PAINTSTRUCT last{};
};

TEST_F(Painting, TwoDisjointInvalidRectanglesArePaintedExactly) {
  HWND hwnd = popup();
  HDC dc = GetDC(hwnd);
  flood(dc, kGreen);
  ReleaseDC(hwnd, dc);
  // Erase is answered without drawing, so the green survives wherever the paint does not reach.
  paint_with(false, 1);
  const RECT a{2, 2, 6, 6}, b{20, 10, 30, 14};
  // Two disjoint rectangles join one update region: rcPaint is their bounding box (2,2)-(30,14),
  // but the clip is the region itself, so only pixels inside a or b turn red.
  InvalidateRect(hwnd, &a, FALSE);
  InvalidateRect(hwnd, &b, FALSE);
  run_until_painted();
  EXPECT_EQ(last.rcPaint.left, 2);
  EXPECT_EQ(last.rcPaint.right, 30);
  EXPECT_EQ(last.rcPaint.bottom, 14);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const POINT p{x, y};
      const bool inside = PtInRect(&a, p) || PtInRect(&b, p);
      ASSERT_EQ(on_screen(x, y), inside ? kRed : kGreen) << x << "," << y;
    }
  RECT update;
  // The paint validated the whole region, so nothing stays invalid.
  EXPECT_FALSE(GetUpdateRect(hwnd, &update, FALSE));
}

TEST_F(Painting, EraseComesFirstOnlyWhenAskedAndFillsWithTheClassBrush) {
  HWND hwnd = popup();
  struct Case {
    BOOL erase;
    bool default_erase;
    LRESULT answer;
    bool erased;
    BOOL f_erase;
  };
  // Without bErase no WM_ERASEBKGND is sent at all; with it, answering 0 leaves fErase TRUE and
  // answering 1 turns it FALSE.
  constexpr Case cases[] = {
      {FALSE, true, 0, false, FALSE}, {TRUE, false, 0, true, TRUE}, {TRUE, false, 1, true, FALSE}};
  for (const Case& c : cases) {
    MessageLog::clear();
    paint_with(c.default_erase, c.answer);
    InvalidateRect(hwnd, nullptr, c.erase);
    run_until_painted();
    const std::vector<UINT> seen = MessageLog::messages_of(hwnd);
    // WM_PAINT is logged first because the erase is sent from inside BeginPaint, which the
    // WM_PAINT handler calls.
    const std::vector<UINT> expected =
        c.erased ? std::vector<UINT>{WM_PAINT, WM_ERASEBKGND} : std::vector<UINT>{WM_PAINT};
    EXPECT_EQ(seen, expected) << c.erase << c.answer;
    EXPECT_EQ(last.fErase, c.f_erase) << c.erase << c.answer;
  }
  // DefWindowProc erases with the class brush, a COLOR_ index + 1, and reports it done.
  MessageLog::handler() = [](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message != WM_PAINT) return false;
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    // DefWindowProc fills with the class brush and returns nonzero, so BeginPaint reports the
    // erase as done.
    EXPECT_FALSE(ps.fErase);
    EndPaint(hwnd, &ps);
    result = 0;
    return true;
  };
  InvalidateRect(hwnd, nullptr, TRUE);
  run_until_painted();
  EXPECT_EQ(on_screen(5, 5), GetSysColor(COLOR_WINDOW));
}

TEST_F(Painting, ShowingOrResizingAWindowAsksForItsWholeClientArea) {
  // Created hidden, so no paint is pending until ShowWindow.
  HWND hwnd = create_logged_window(L"Brushed", L"p", WS_POPUP, nullptr, 0, {0, 0, 40, 40});
  HWND child = create_logged_window(L"Brushed", L"c", WS_CHILD | WS_VISIBLE, hwnd, 1, {0, 0, 10, 10});
  run_until_painted();
  // Showing invalidates the whole client area, so the update rect reaches the right edge at 40.
  ShowWindow(hwnd, SW_SHOW);
  RECT update{};
  EXPECT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
  EXPECT_EQ(update.right, 40);
  run_until_painted();
  // Resizing the child to 20x20 leaves it with an update rect out to its new right edge, 20.
  SetWindowPos(child, nullptr, 0, 0, 20, 20, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_TRUE(GetUpdateRect(child, &update, FALSE));
  EXPECT_EQ(update.right, 20);
}

TEST_F(Painting, AShownWindowsChildThatPaintsEarlyIsPaintedAgainAfterTheParentsErase) {
  HWND parent = create_logged_window(L"Brushed", L"p", WS_POPUP, nullptr, 0, {0, 0, 40, 40});
  HWND child = create_logged_window(L"Brushed", L"c", WS_CHILD | WS_VISIBLE, parent, 1, {0, 0, 10, 10});
  run_until_painted();
  // The child floods itself red whenever it paints, and paints at once when its parent activates,
  // as a button taking the focus does; the parent erases with its class brush.
  MessageLog::handler() = [child](HWND hwnd, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    // UpdateWindow paints the child at once while the parent is still activating, before the
    // parent's own erase has run.
    if (hwnd != child && message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) UpdateWindow(child);
    if (hwnd != child || message != WM_PAINT) return false;
    PAINTSTRUCT ps;
    flood(BeginPaint(hwnd, &ps), kRed);
    EndPaint(hwnd, &ps);
    result = 0;
    return true;
  };
  ShowWindow(parent, SW_SHOW);
  run_until_painted();
  auto painted = MessageLog::messages_of(child);
  EXPECT_NE(std::find(painted.begin(), painted.end(), WM_PAINT), painted.end());
  // The parent does not clip its children, so its erase covers the child's area; red here means
  // the child was painted again afterwards.
  EXPECT_EQ(on_screen(5, 5), kRed);
  // Outside the child the parent shows its class brush.
  EXPECT_EQ(on_screen(20, 20), GetSysColor(COLOR_WINDOW));
}

TEST_F(Painting, BeginPaintWithoutUpdateAreaDrawsNothing) {
  HWND hwnd = popup();
  HDC dc = GetDC(hwnd);
  flood(dc, kGreen);
  ReleaseDC(hwnd, dc);
  PAINTSTRUCT ps;
  // Nothing is invalid: BeginPaint still returns a DC, but its clip is empty, so the red flood
  // reaches no pixel.
  dc = BeginPaint(hwnd, &ps);
  ASSERT_NE(dc, nullptr);
  EXPECT_TRUE(IsRectEmpty(&ps.rcPaint));
  flood(dc, kRed);
  EndPaint(hwnd, &ps);
  EXPECT_EQ(on_screen(5, 5), kGreen);
}

TEST_F(Painting, SetRedrawFalseHoldsPaintsUntilTrueRepaintsAll) {
  HWND hwnd = popup();
  paint_with(false, 1);
  // With redraw off, the invalidation below is held instead of producing a paint.
  SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
  InvalidateRect(hwnd, nullptr, FALSE);
  // The log is cleared after the invalidate, so an empty log proves the held paint never arrived.
  MessageLog::clear();
  paint_with(false, 1);
  run_until_painted();
  EXPECT_TRUE(MessageLog::messages_of(hwnd).empty());
  // Turning redraw back on lets the held paint through, covering the whole 40x40 client.
  SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
  run_until_painted();
  EXPECT_EQ(last.rcPaint.right, 40);
  EXPECT_EQ(last.rcPaint.bottom, 40);
}

TEST_F(Painting, ClipChildrenLeavesTheChildAloneAndTheChildPaintsItself) {
  HWND parent = create_logged_window(L"Brushed", L"p", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, nullptr, 0,
                                     {0, 0, 40, 40});
  HWND child = create_logged_window(L"Brushed", L"c", WS_CHILD | WS_VISIBLE, parent, 1, {10, 10, 20, 20});
  run_until_painted();
  HDC dc = GetDC(child);
  flood(dc, kGreen);
  ReleaseDC(child, dc);
  MessageLog::clear();
  // This handler has no window filter, so the child also floods red whenever it paints.
  paint_with(false, 1);
  // With WS_CLIPCHILDREN, invalidating the parent does not reach the child: it keeps its green and
  // gets no message.
  InvalidateRect(parent, nullptr, FALSE);
  run_until_painted();
  EXPECT_EQ(on_screen(5, 5), kRed);
  EXPECT_EQ(on_screen(15, 15), kGreen) << "WS_CLIPCHILDREN keeps the parent off the child";
  EXPECT_TRUE(MessageLog::messages_of(child).empty()) << "the clipped child was not invalidated";
  // Only the child's own invalidation makes it paint, and the shared handler turns it red.
  InvalidateRect(child, nullptr, FALSE);
  run_until_painted();
  EXPECT_EQ(MessageLog::messages_of(child), std::vector<UINT>{WM_PAINT});
  EXPECT_EQ(on_screen(15, 15), kRed);
}

TEST_F(Painting, AParentThatDoesNotClipItsChildrenPaintsBeforeThem) {
  HWND parent = create_logged_window(L"Brushed", L"p", WS_POPUP, nullptr, 0, {0, 0, 40, 40});
  HWND child = create_logged_window(L"Brushed", L"c", WS_CHILD | WS_VISIBLE, parent, 1, {10, 10, 20, 20});
  std::vector<HWND> painted;
  MessageLog::handler() = [&painted](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message != WM_PAINT) return false;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    painted.push_back(hwnd);
    // The first window to paint floods red and any later one green, so the colour at the child's
    // centre tells which window painted last.
    flood(dc, painted.size() == 1 ? kRed : kGreen);
    EndPaint(hwnd, &ps);
    result = 0;
    return true;
  };
  // The child asked first; the parent is shown after it.
  InvalidateRect(child, nullptr, FALSE);
  // Showing the hidden parent invalidates it together with its visible child. Without
  // WS_CLIPCHILDREN the parent paints first and the child then covers its own area.
  ShowWindow(parent, SW_SHOW);
  run_until_painted();
  EXPECT_EQ(painted, (std::vector<HWND>{parent, child}));
  EXPECT_EQ(on_screen(15, 15), kGreen);
}

// Hiding or destroying a child uncovers its parent and the siblings under it, which are drawn
// again there, as a progress bar closed over a dialog's controls leaves no frame behind.
TEST_F(Painting, AChildHiddenOrDestroyedLeavesNoPictureOfItselfBehind) {
  struct Case {
    const char* what;
    std::function<void(HWND)> go;
  };
  // Three ways to remove the cover: hide it, destroy it at once, or post WM_CLOSE, which reaches
  // the default handling and destroys it during the next pump.
  const Case cases[] = {
      {"hidden", [](HWND cover) { ShowWindow(cover, SW_HIDE); }},
      {"destroyed", [](HWND cover) { DestroyWindow(cover); }},
      {"closed", [](HWND cover) { PostMessageW(cover, WM_CLOSE, 0, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HWND parent = popup();
    // The sibling spans (0,0)-(15,15) and the cover spans (10,10)-(30,30), so they overlap from 10
    // to 15; raising the cover puts it on top there.
    HWND sibling = create_logged_window(L"Brushed", L"s", WS_CHILD | WS_VISIBLE, parent, 1, {0, 0, 15, 15});
    HWND cover = create_logged_window(L"Brushed", L"c", WS_CHILD | WS_VISIBLE, parent, 2, {10, 10, 30, 30});
    SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // The sibling paints itself red, the cover green; the parent erases with its class brush.
    MessageLog::handler() = [sibling, cover](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT& result) {
      if (message != WM_PAINT || (hwnd != sibling && hwnd != cover)) return false;
      PAINTSTRUCT ps;
      flood(BeginPaint(hwnd, &ps), hwnd == sibling ? kRed : kGreen);
      EndPaint(hwnd, &ps);
      result = 0;
      return true;
    };
    InvalidateRect(parent, nullptr, TRUE);
    run_until_painted();
    // Before removal, (12,12) lies in the overlap and (25,25) in the cover alone; both must show
    // the cover's green.
    ASSERT_EQ(on_screen(12, 12), kGreen);
    ASSERT_EQ(on_screen(25, 25), kGreen);
    c.go(cover);
    run_until_painted();
    // Once the cover is gone, the overlap shows the sibling again and the rest of the cover's area
    // shows the parent's class brush.
    EXPECT_EQ(on_screen(12, 12), kRed);
    EXPECT_EQ(on_screen(25, 25), GetSysColor(COLOR_WINDOW));
    // The handler is cleared and the parent destroyed, so the next case starts from a fresh popup
    // in the same place.
    MessageLog::handler() = {};
    DestroyWindow(parent);
    run_until_painted();
  }
}

TEST_F(Painting, RedrawWindowFlags) {
  HWND hwnd = popup();
  struct Case {
    UINT flags;
    bool invalid_after;
    std::vector<UINT> sent;  // during the call
  };
  // sent lists only what arrives during RedrawWindow itself, before any pump. RDW_ERASENOW sends
  // just the erase. RDW_UPDATENOW sends the paint, with its erase from inside BeginPaint.
  // RDW_FRAME without RDW_ERASE brings no erase, and RDW_INTERNALPAINT asks for WM_PAINT with no
  // update region.
  const Case cases[] = {
      {RDW_INVALIDATE, true, {}},
      {RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW, true, {WM_ERASEBKGND}},
      {RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW, false, {WM_PAINT, WM_ERASEBKGND}},
      {RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME, false, {WM_PAINT}},
      {RDW_INTERNALPAINT | RDW_UPDATENOW, false, {WM_PAINT}},
      {RDW_VALIDATE, false, {}},
  };
  for (const Case& c : cases) {
    MessageLog::clear();
    paint_with(false, 1);
    RedrawWindow(hwnd, nullptr, nullptr, c.flags);
    EXPECT_EQ(MessageLog::messages_of(hwnd), c.sent) << c.flags;
    RECT update;
    // Without an immediate paint the region stays invalid; RDW_VALIDATE removes it.
    EXPECT_EQ(GetUpdateRect(hwnd, &update, FALSE) != FALSE, c.invalid_after) << c.flags;
    // Each case starts from a fully validated window.
    ValidateRect(hwnd, nullptr);
  }
}

}  // namespace

namespace {

// Showing a window invalidates all of it, so it is erased with its class brush and painted
// without anyone asking; a resize does the same.
TEST_F(Painting, AWindowShownOrResizedIsErasedAndPaintedWhole) {
  HWND hwnd = popup();
  // popup() has already pumped, so the default erase has filled the far corner with the class
  // brush and both messages are in the log.
  EXPECT_EQ(on_screen(39, 39), GetSysColor(COLOR_WINDOW));
  std::vector<UINT> seen = MessageLog::messages_of(hwnd);
  EXPECT_NE(std::find(seen.begin(), seen.end(), WM_ERASEBKGND), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), WM_PAINT), seen.end());
  MessageLog::entries().clear();
  // The erase stays default and the paint floods red over everything its context allows.
  paint_with(true);
  // Growing to 60x50 invalidates the whole client, so rcPaint reaches the new edges and (59,49)
  // turns red.
  SetWindowPos(hwnd, nullptr, 0, 0, 60, 50, SWP_NOMOVE | SWP_NOZORDER);
  run_until_painted();
  EXPECT_EQ(last.rcPaint.right, 60);
  EXPECT_EQ(last.rcPaint.bottom, 50);
  EXPECT_EQ(on_screen(59, 49), kRed);
}

// Whether any pixel of the screen rectangle has the colour.
bool shows_colour(const RECT& area, COLORREF colour) {
  HDC screen = GetDC(nullptr);
  bool seen = false;
  // Scans row by row and stops at the first match; an empty rectangle yields false.
  for (LONG y = area.top; y < area.bottom && !seen; ++y)
    for (LONG x = area.left; x < area.right && !seen; ++x)
      seen = GetPixel(screen, x, y) == colour;
  ReleaseDC(nullptr, screen);
  return seen;
}

TEST_F(Painting, TopLevelWindowsShowTheirBorderAndACaptionWithTheTitle) {
  HWND hwnd = create_logged_window(L"Brushed", L"Frame title", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, 0,
                                   {100, 50, 400, 250});
  run_until_painted();
  WINDOWINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetWindowInfo(hwnd, &info));
  const LONG border = static_cast<LONG>(info.cxWindowBorders);
  // From just inside the left and top borders to x 180, down to the client's top: the start of the
  // caption, where the title text begins.
  const RECT title_area{100 + border, 50 + border, 180, info.rcClient.top};
  // The outermost pixel is the frame, one pixel in lies the active border, and inside the caption
  // band is the active caption colour.
  EXPECT_EQ(on_screen(100, 50), GetSysColor(COLOR_WINDOWFRAME));
  EXPECT_EQ(on_screen(100 + 1, 150), GetSysColor(COLOR_ACTIVEBORDER));
  EXPECT_EQ(on_screen(250, 50 + border + 1), GetSysColor(COLOR_ACTIVECAPTION));
  EXPECT_TRUE(shows_colour(title_area, GetSysColor(COLOR_CAPTIONTEXT))) << "the title";
  EXPECT_EQ(on_screen(200, 150), GetSysColor(COLOR_WINDOW)) << "the client area is the window's own";

  // Clearing the title must repaint the caption, so no caption-text pixel is left.
  SetWindowTextW(hwnd, L"");
  run_until_painted();
  EXPECT_FALSE(shows_colour(title_area, GetSysColor(COLOR_CAPTIONTEXT)))
      << "a new title repaints the caption";

  // A newly shown popup takes activation, so the first window's caption turns to the inactive
  // colour.
  HWND other =
      create_logged_window(L"Brushed", L"Other", WS_POPUP | WS_VISIBLE, nullptr, 0, {500, 50, 540, 90});
  run_until_painted();
  EXPECT_EQ(on_screen(250, 50 + border + 1), GetSysColor(COLOR_INACTIVECAPTION))
      << "another window is active";
  EXPECT_EQ(on_screen(500, 50), GetSysColor(COLOR_WINDOW)) << "a popup has no frame";
  DestroyWindow(other);
  DestroyWindow(hwnd);
}

}  // namespace
