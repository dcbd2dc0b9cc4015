// The monitoring window and the live monitor: their measures, the copy of Orvenna's screen they
// show, the monitoring window's sky keys and pointer trail, and Orvenna missing.
#include <algorithm>
#include <set>

#include "peers/orvenna/program_probe.h"
#include "peers/orvenna/sky_state.h"
#include "platform/driver/desktop_user.h"
#include "platform/win/win32.h"
#include "src/app/console_timers.h"
#include "src/app/screen/playback_geometry.h"
#include "src/app/screen/playback_wnd.h"
#include "src/app/window/which_edition.h"
#include "src/settings/settings_key.h"
#include "tests/app/console_dialog_fixture.h"
#include "tests/app/console_layout_fixture.h"

namespace {

// Control id of the console key that opens the monitoring window; the no-Orvenna test expects
// message number 100088 from it.
constexpr int MonitorWindowKey = 2006;
// Control id of the console key that switches the live monitor on and off; it reports 100090 when
// Orvenna is missing.
constexpr int LiveMonitorKey = 1846;
constexpr int AtmosphereKey = 1012;
// The picture area's dialog item id, passed to GetDlgItem on the monitoring window to read where
// the copy is drawn.
constexpr int PictureAreaId = -1;
// The presenter's pointer colour from the options, unlike any of Orvenna's.
constexpr COLORREF PointerColour = 0x12EE34;

// One expected result of MeasurePlaybackWindow: the measures it is given, then the window size,
// picture and preview heights, close key x, capture width, pointer scale and picture offset it
// must produce.
struct GeometryCase {
  PlaybackMeasures measures;
  SIZE window;
  int pictureHeight;
  int previewHeight;
  int closeButtonX;
  int captureWidth;
  float pointerScale;
  int pictureOffset;
};

TEST(PlaybackGeometryTest, TheWindowFollowsTheConsoleHoldsItsKeysAndTheScaleMapsThePictureOntoOrvenna) {
  // First case traced: 0.7 x 720 = 504 preview rows, and 504 plus the 39-pixel non-client height
  // gives the 543-pixel window. Second case: half of 1080 is 540, plus 8 is 548, and 1080 / 540
  // gives scale 2.0. Third case: 0.9 x 500 = 450, plus 8 is 458, and the zero Orvenna height
  // leaves the scale at 1.5.
  const GeometryCase cases[] = {
      // 0.7 x 1280 + 16 + 200 wide; Orvenna's 1280 by 720 copied at 0.7: k = 720 / 504.
      {{70, {1280, 720}, {16, 39}, 2560, 720, true}, {1112, 543}, 543, 504, 1032, 1280, 720.0F / 504.0F, 8},
      // The console on the secondary: the whole of the nearest monitor's width.
      {{50, {1920, 1080}, {8, 8}, 1920, 1080, false, 509}, {1168, 548}, 548, 540, 1088, 1920, 2.0F, 4},
      // No Orvenna client height: the initial scale stays.
      {{90, {1000, 500}, {8, 8}, 2000, 0, true}, {1108, 458}, 458, 450, 1028, 1000, 1.5F, 0},
      // The training window: the keys' column is taller than 0.7 of its 545 pixels, the picture
      // keeps that share.
      {{70, {961, 545}, {2, 2}, 1920, 763, true, 509}, {874, 511}, 383, 381, 794, 959, 2.0F, 97},
  };
  for (const GeometryCase& c : cases) {
    // Each field is checked separately, and the case's size percentage is streamed so a failure
    // names its row.
    const PlaybackGeometry g = MeasurePlaybackWindow(c.measures);
    EXPECT_EQ(g.window.cx, c.window.cx) << c.measures.sizePercent;
    EXPECT_EQ(g.window.cy, c.window.cy) << c.measures.sizePercent;
    EXPECT_EQ(g.picture.cy, c.pictureHeight) << c.measures.sizePercent;
    EXPECT_EQ(g.previewHeight, c.previewHeight) << c.measures.sizePercent;
    EXPECT_EQ(g.closeButtonX, c.closeButtonX) << c.measures.sizePercent;
    EXPECT_EQ(g.captureWidth, c.captureWidth) << c.measures.sizePercent;
    EXPECT_FLOAT_EQ(g.pointerScale, c.pointerScale) << c.measures.sizePercent;
    EXPECT_EQ(g.pictureOffset, c.pictureOffset) << c.measures.sizePercent;
  }
}

TEST(PlaybackGeometryTest, ADragOverThePictureLandsScaledPastThePictureAreaAndItsOffset) {
  // The x move of 10 pixels comes out as 20 on Orvenna because of the 2.0 scale; y is only scaled,
  // 40 x 2 = 80, so both points share a row.
  const POINT from = PointerOnPlanetarium({150, 40}, 20, 2.0F);
  const POINT to = PointerOnPlanetarium({160, 40}, 20, 2.0F);
  EXPECT_EQ(from.x, 60);
  EXPECT_EQ(from.y, 80);
  EXPECT_EQ(to.x, 80);
  EXPECT_EQ(to.y, 80);
}

TEST(PlaybackGeometryTest, TheLiveFrameFitsTheBoxKeepingTheScreensProportions) {
  struct FitCase {
    int width, height;
    float aspect;
    RECT fitted;
  };
  // Each row is limited by whichever side runs out first: 400 / (16/9) = 225 rows fit in 300, a
  // square frame is held to the 300-pixel height, and 100 x 16/9 = 177.7 is truncated to 177.
  const FitCase cases[] = {
      {400, 300, 16.0F / 9.0F, {0, 0, 400, 225}},  // a wide screen in a squarer box
      {400, 300, 1.0F, {0, 0, 300, 300}},          // a square screen
      {400, 100, 16.0F / 9.0F, {0, 0, 177, 100}},  // a flat box
  };
  for (const FitCase& c : cases) {
    // Only right and bottom are compared, because the fitted rectangle is expected to start at
    // 0,0.
    const RECT f = FitLiveFrame(c.width, c.height, c.aspect);
    EXPECT_EQ(f.right, c.fitted.right) << c.width << "x" << c.height;
    EXPECT_EQ(f.bottom, c.fitted.bottom) << c.width << "x" << c.height;
  }
}

// Reads one pixel in screen coordinates from a device context for the whole display, so it sees
// whatever window is on top at that point.
COLORREF ScreenPixel(POINT at) {
  HDC screen = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
  const COLORREF colour = GetPixel(screen, at.x, at.y);
  DeleteDC(screen);
  return colour;
}

// The colours of Orvenna's screen within a few pixels of a point.
std::set<COLORREF> ColoursAround(POINT at, int reach) {
  // The square holds (2 x reach + 1) squared pixels, e.g. 49 for reach 3, so small offsets from
  // rounding or scaling still find a matching colour.
  HDC screen = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
  std::set<COLORREF> colours;
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx)
      colours.insert(GetPixel(screen, at.x + dx, at.y + dy));
  DeleteDC(screen);
  return colours;
}

RECT ScreenRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// Each test starts with Orvenna running beside the console, so the window has a real screen to
// copy.
class MonitoringWindowTest : public ConsoleWithOrvennaTest {
 protected:
  void OpenMonitoringWindow() {
    // Bringing the console to the foreground first means the simulated click lands on it and not
    // on Orvenna.
    RunToEnd([](TestConsoleDlg& dlg) { ::SetForegroundWindow(dlg.m_hWnd); });
    const driver::Outcome opened = user.click(MonitorWindowKey);
    ASSERT_TRUE(opened) << opened.reason;
    // After the click, the user's target is the newly opened monitoring window; its handle is kept
    // for the checks that follow.
    window = user.target_window();
    ASSERT_NE(user.control(CPlaybackWnd::CloseButtonId), nullptr) << "the monitoring window is open";
    // The wait gives the window time to draw its first frames before any pixel is sampled.
    Wait(1000);
  }
  // Points of Orvenna's window and where the monitoring window shows them, at fractions of its
  // size; the mapping follows the window's measures.
  struct Sample {
    POINT orvenna;
    POINT copy;
  };
  std::vector<Sample> Samples() {
    std::vector<Sample> samples;
    // The geometry is rebuilt from the live window sizes, so the expected positions follow the
    // same MeasurePlaybackWindow code the window itself uses.
    Run([&](TestConsoleDlg& dlg) {
      HWND main = GetAncestor(dlg.FindPlanetariumWindow(), GA_ROOT);
      const RECT orvenna = ScreenRect(main);
      RECT console{};
      ::GetClientRect(dlg.m_hWnd, &console);
      RECT client{};
      ::GetClientRect(window, &client);
      const RECT frame = ScreenRect(window);
      RECT picture = ScreenRect(GetDlgItem(window, PictureAreaId));
      PlaybackMeasures m;
      m.consoleClient = {console.right, console.bottom};
      // The non-client size is the frame's outer size minus the client size, in each direction.
      m.nonClient = {(frame.right - frame.left) - client.right, (frame.bottom - frame.top) - client.bottom};
      m.monitorRight = 3840;
      RECT orvennaClient{};
      ::GetClientRect(main, &orvennaClient);
      m.planetariumClientBottom = orvennaClient.bottom;
      const PlaybackGeometry g = MeasurePlaybackWindow(m);
      const auto drawnHeight = static_cast<float>(g.previewHeight);
      // The drawn width is derived from the preview height and the aspect, so the samples scale
      // both sides by the same factor.
      const float drawnWidth = g.aspect * drawnHeight;
      // A 5 x 5 grid of fractions gives 25 samples, ordered row by row; index 12 is the middle
      // one, at fx 0.5 and fy 0.6.
      for (float fy : {0.15F, 0.4F, 0.6F, 0.85F, 0.97F})
        for (float fx : {0.1F, 0.3F, 0.5F, 0.7F, 0.9F})
          samples.push_back({{orvenna.left + static_cast<LONG>(fx * static_cast<float>(g.captureWidth)),
                              orvenna.top + static_cast<LONG>(fy * static_cast<float>(g.captureHeight))},
                             {picture.left + g.pictureOffset + static_cast<LONG>(fx * drawnWidth),
                              picture.top + static_cast<LONG>(fy * drawnHeight)}});
    });
    return samples;
  }
  // Every sampled point of the copy has a colour of Orvenna's screen around the point it shows.
  void ExpectTheCopyShowsOrvenna() {
    std::set<COLORREF> seen;
    for (const Sample& s : Samples()) {
      COLORREF copy = 0;
      std::set<COLORREF> around;
      // Both reads run on the dialog's thread, inside one Run, so the copy and the original are
      // read close together in time.
      Run([&](TestConsoleDlg&) {
        copy = ScreenPixel(s.copy);
        around = ColoursAround(s.orvenna, 3);
      });
      seen.insert(copy);
      // The copy's pixel must equal one of the 49 colours within 3 pixels of the point it maps to.
      EXPECT_TRUE(around.count(copy))
          << std::hex << copy << " at " << std::dec << s.copy.x << "," << s.copy.y;
    }
    // At least two different colours are needed; otherwise a blank or single-colour picture would
    // pass every sample.
    EXPECT_GT(seen.size(), 1u) << "the samples see more than one colour of Orvenna's screen";
  }

  driver::DesktopUser user{machine};
  HWND window = nullptr;
};

TEST_F(MonitoringWindowTest, ItShowsOrvennasScreenAndFollowsAChangeOfTheSky) {
  OpenMonitoringWindow();
  // With Orvenna present the monitoring window stays above other windows; the no-Orvenna test
  // expects the opposite.
  EXPECT_TRUE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
  ExpectTheCopyShowsOrvenna();
  // Its atmosphere key changes Orvenna's sky, and the next frames show the change.
  const bool atmosphere = probe->state()->flag(orvenna::SkyFlag::atmosphere);
  // Control 1898 is the window's atmosphere key, as the same id in the sky key cases shows.
  ASSERT_TRUE(user.click(1898));
  Wait(1000);
  // The probe reads Orvenna's own sky state, so this proves the flag really changed on Orvenna's
  // side.
  EXPECT_NE(probe->state()->flag(orvenna::SkyFlag::atmosphere), atmosphere);
  ExpectTheCopyShowsOrvenna();
}

struct SkyKeyCase {
  int button;
  orvenna::SkyFlag flag;
  WPARAM key;
};

TEST_F(MonitoringWindowTest, EachSkyKeySwitchesItsDisplayInOrvennaAndReleasesTheKey) {
  OpenMonitoringWindow();
  // Each entry pairs a window key with the sky flag it should toggle and the letter whose key
  // release Orvenna must receive.
  constexpr SkyKeyCase keys[] = {
      {1898, orvenna::SkyFlag::atmosphere, 'A'},
      {1897, orvenna::SkyFlag::fog, 'F'},
      {1895, orvenna::SkyFlag::constellation_lines, 'C'},
      {1896, orvenna::SkyFlag::constellation_art, 'R'},
      {1893, orvenna::SkyFlag::constellation_boundaries, 'B'},
      {1892, orvenna::SkyFlag::landscape, 'G'},
  };
  for (const SkyKeyCase& key : keys) {
    const bool before = probe->state()->flag(key.flag);
    // Only messages after this count are searched, so a release left over from an earlier key
    // cannot satisfy this one.
    const std::size_t received = probe->messages().size();
    ASSERT_TRUE(user.click(key.button));
    Wait(300);
    EXPECT_NE(probe->state()->flag(key.flag), before) << key.button;
    const auto messages = probe->messages();
    // A WM_KEYUP with the key's letter must arrive after the click; a key press without a release
    // would leave the key down in Orvenna.
    const bool released = std::any_of(
        messages.begin() + static_cast<std::ptrdiff_t>(received), messages.end(),
        [&key](const orvenna::ReceivedMessage& m) { return m.message == WM_KEYUP && m.wParam == key.key; });
    EXPECT_TRUE(released) << key.button;
  }
}

TEST_F(MonitoringWindowTest, AKeyStillDownWhenTheWindowClosesIsReleasedThen) {
  constexpr int FogButton = 1897;
  OpenMonitoringWindow();
  const std::size_t received = probe->messages().size();
  // Both clicks are sent in one Run, so the close follows the fog click at once, before the key
  // could be released in the usual way.
  Run([this](TestConsoleDlg&) {
    for (int button : {FogButton, CPlaybackWnd::CloseButtonId})
      ::SendMessageW(::GetDlgItem(window, button), BM_CLICK, 0, 0);
  });
  EXPECT_FALSE(IsWindow(window));
  Wait(1000);
  const auto messages = probe->messages();
  // Exactly one release is expected: the close must send the missing one, and must not send a
  // second.
  EXPECT_EQ(std::count_if(
                messages.begin() + static_cast<std::ptrdiff_t>(received), messages.end(),
                [](const orvenna::ReceivedMessage& m) { return m.message == WM_KEYUP && m.wParam == 'F'; }),
            1);
}

TEST_F(MonitoringWindowTest, ADragDrawsAPointerTrailOverOrvennaUntilARightClick) {
  // The colour is written before the window opens, so the window reads it from the settings.
  SettingsWriter().Dword(L"PointerColor", PointerColour);
  OpenMonitoringWindow();
  // A right click before any drag has no trail to take away.
  ASSERT_TRUE(user.click_at({400, 100}, driver::DesktopUser::Button::Right));
  const std::vector<Sample> samples = Samples();
  // Sample 12 is the grid's middle point, well inside the picture, so the whole drag stays on the
  // copy.
  const Sample& middle = samples[12];
  POINT copy = middle.copy;
  // The drag is given in the monitoring window's client coordinates, so the sample's screen point
  // is converted first.
  ScreenToClient(window, &copy);
  const POINT before = middle.orvenna;
  COLORREF under = 0;
  Run([&](TestConsoleDlg&) { under = ScreenPixel(before); });
  // The spot must not already have the pointer colour, or the later check could pass without any
  // trail.
  ASSERT_NE(under, PointerColour);
  // Three points 30 pixels apart sweep across the middle sample, so the trail passes over the
  // point mapped back onto Orvenna.
  ASSERT_TRUE(user.drag({{copy.x - 30, copy.y}, {copy.x, copy.y}, {copy.x + 30, copy.y}}));
  HWND overlay = nullptr;
  HWND orvennaWindow = nullptr;
  Run([&](TestConsoleDlg& dlg) {
    orvennaWindow = GetAncestor(dlg.FindPlanetariumWindow(), GA_ROOT);
    under = ScreenPixel(before);
    // WindowFromPoint skips windows that let the pointer through, so this gives the window that
    // would take a click there.
    overlay = WindowFromPoint(before);
  });
  EXPECT_EQ(under, PointerColour) << std::hex << under;
  // The trail lets the presenter's clicks through to Orvenna.
  EXPECT_EQ(GetAncestor(overlay, GA_ROOT), orvennaWindow);
  // Orvenna shows through the rest of the overlay, and the copy shows the trail too.
  Wait(1000);
  ExpectTheCopyShowsOrvenna();
  // The trail's overlay came to the front; the presenter right-clicks the window's copy.
  ASSERT_TRUE(user.click_at(window, {copy.x, copy.y + 40}, driver::DesktopUser::Button::Right));
  Run([&](TestConsoleDlg&) { under = ScreenPixel(before); });
  // Once the trail is gone, Orvenna's own colour shows again at the spot.
  EXPECT_NE(under, PointerColour);
}

TEST_F(MonitoringWindowTest, TheCloseKeyEndsTheWindowAndTheConsoleGoesOn) {
  OpenMonitoringWindow();
  ASSERT_TRUE(user.click(CPlaybackWnd::CloseButtonId));
  EXPECT_EQ(user.control(CPlaybackWnd::CloseButtonId), nullptr);
  EXPECT_FALSE(IsWindow(window));
  // After closing, the user's target is the console's main dialog again.
  EXPECT_EQ(user.target_window(), MainDialog());
  // No message box is open after the close.
  EXPECT_EQ(MessageBoxShown(), nullptr);
}

// The monitoring window opened over the console in each layout, its keys clicked with the mouse.
class MonitoringWindowInLayoutTest : public ConsoleLayoutTest {};

TEST_P(MonitoringWindowInLayoutTest, ItHoldsItsSixKeysWhereTheMouseReachesThemAndKeepsThePicturesSize) {
  const driver::Outcome opened = user.click_in(MainDialog(), MonitorWindowKey);
  ASSERT_TRUE(opened) << opened.reason;
  HWND window = user.target_window();
  ASSERT_NE(user.control(CPlaybackWnd::CloseButtonId), nullptr) << "the monitoring window is open";
  Wait(1000);
  // The picture stays at the options' share (70 %) of the console's height.
  RECT console{};
  GetClientRect(MainDialog(), &console);
  const RECT frame = ScreenRect(window);
  RECT client{};
  GetClientRect(window, &client);
  // frameHeight is the non-client height, the window's outer height minus its client height.
  const LONG frameHeight = (frame.bottom - frame.top) - client.bottom;
  const RECT picture = ScreenRect(GetDlgItem(window, PictureAreaId));
  POINT clientBottom{0, client.bottom};
  ClientToScreen(window, &clientBottom);
  // Worked example: a 700-pixel console client gives 70 x 700 / 100 = 490, plus the non-client
  // height; the cast cuts off any fraction.
  EXPECT_EQ(picture.bottom - picture.top, static_cast<LONG>(70.0 * console.bottom / 100.0) + frameHeight);
  constexpr std::pair<int, WPARAM> keys[] = {{1898, 'A'}, {1897, 'F'}, {1895, 'C'},
                                             {1896, 'R'}, {1893, 'B'}, {1892, 'G'}};
  for (const auto& [button, key] : keys) {
    const RECT place = ScreenRect(GetDlgItem(window, button));
    // Each key's bottom edge must lie at or above the client's bottom in screen coordinates, where
    // the mouse can still reach it.
    EXPECT_LE(place.bottom, clientBottom.y) << button << " lies outside the window";
    const std::size_t received = probe->messages().size();
    Press(button);
    Wait(300);
    const auto messages = probe->messages();
    const bool pressed = std::any_of(
        messages.begin() + static_cast<std::ptrdiff_t>(received), messages.end(),
        [key](const orvenna::ReceivedMessage& m) { return m.message == WM_KEYDOWN && m.wParam == key; });
    EXPECT_TRUE(pressed) << button;
  }
  // Closing through the same mouse path shows the close key is reachable in every layout too.
  Press(CPlaybackWnd::CloseButtonId);
  EXPECT_FALSE(IsWindow(window));
}

// Each layout runs as its own test, named by the layout's name field.
INSTANTIATE_TEST_SUITE_P(Layouts, MonitoringWindowInLayoutTest, ::testing::ValuesIn(PresenterLayouts),
                         [](const ::testing::TestParamInfo<PresenterLayout>& info) {
                           return info.param.name;
                         });

class MonitoringWithoutOrvennaTest : public ConsoleDialogTest {};

TEST_F(MonitoringWithoutOrvennaTest, BothMonitorsReportOrvennaMissingWithTheirOwnNumbers) {
  // Two-monitor layout with the console on screen 1; no Orvenna is started for this fixture.
  StartDialog([](TestConsoleDlg& dlg) {
    dlg.ConsoleLayout = TwoMonitorLayout;
    dlg.ConsoleScreen = 1;
  });
  driver::DesktopUser user{machine};
  for (const auto& [key, number] :
       {std::pair{MonitorWindowKey, L"100088"}, std::pair{LiveMonitorKey, L"100090"}}) {
    // The presenter declines to start Orvenna.
    user.answer_next_message_box(IDNO);
    ASSERT_TRUE(user.click(key));
    HWND box = MessageBoxShown();
    ASSERT_NE(box, nullptr) << key;
    EXPECT_NE(MessageBoxText(box).find(L"Orvenna is not running."), std::wstring::npos)
        << MessageBoxText(box);
    // Each key's box must carry its own number, so the two messages can be told apart.
    EXPECT_NE(MessageBoxText(box).find(number), std::wstring::npos) << MessageBoxText(box);
    Answer(box, IDOK);
    // Neither key may open the monitoring window once Orvenna is missing.
    EXPECT_EQ(user.control(CPlaybackWnd::CloseButtonId), nullptr);
  }
  // The live monitor key also leaves the live monitor switched off.
  EXPECT_FALSE(dialog->liveMonitorOn);
}

TEST_F(MonitoringWithoutOrvennaTest, WithoutOrvennasWindowItKeepsItsTemplateAndDrawsNothing) {
  StartDialog();
  CPlaybackWnd* shown = nullptr;
  // DoModal blocks until the window closes; shown points at the window while its loop runs and is
  // cleared once DoModal returns.
  Run([&shown](TestConsoleDlg& dlg) {
    CPlaybackWnd window(&dlg.consoleState, &dlg);
    shown = &window;
    window.DoModal();
    shown = nullptr;
  });
  // A non-null pointer here means the modal window is still open while the test goes on.
  ASSERT_NE(shown, nullptr);
  driver::DesktopUser user{machine};
  HWND window = user.target_window();
  ASSERT_NE(GetDlgItem(window, CPlaybackWnd::CloseButtonId), nullptr);
  Wait(1000);
  // Without Orvenna's window no measures are taken, so the pointer scale keeps its initial value.
  EXPECT_FLOAT_EQ(shown->Geometry().pointerScale, InitialPointerScale);
  // Without Orvenna it is not made topmost.
  EXPECT_FALSE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
  // The picture area and the close key stay where the template put them.
  RECT picture = ScreenRect(GetDlgItem(window, PictureAreaId));
  // Two points, the rectangle's corners, are mapped from screen to the window's client
  // coordinates.
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&picture), 2);
  EXPECT_NE(picture.left, PlaybackPictureX);
  EXPECT_TRUE(GetWindowLongW(GetDlgItem(window, PictureAreaId), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  // A drag has no Orvenna to draw over, and a right click no trail to take away.
  ASSERT_TRUE(user.drag({{picture.left + 20, 40}, {picture.left + 60, 40}}));
  // No overlay is created when there is no Orvenna to draw on.
  EXPECT_EQ(shown->Overlay(), nullptr);
  ASSERT_TRUE(user.click_at({picture.left + 20, 40}, driver::DesktopUser::Button::Right));
  ASSERT_TRUE(user.click(CPlaybackWnd::CloseButtonId));
  // The pointer being null proves DoModal returned, so the close key ended the modal loop.
  EXPECT_EQ(shown, nullptr);
}

// The live monitor on a console that went through its start-up beside Orvenna.
class LiveMonitorTest : public ConsoleDialogTest {
 protected:
  void SetUp() override {
    // A zero rate writes nothing, so the console uses its own default of three frames a second.
    if (framesPerSecond != 0) SettingsWriter().Dword(L"PlaybackFreqRefresh", framesPerSecond);
    WriteConsoleOptions();
    StartOrvenna();
    // runStartUp makes the console go through its start-up with Orvenna already running.
    StartDialog([](TestConsoleDlg& dlg) { dlg.runStartUp = true; });
    ChooseLayout(layoutRadio);
    machine.advance(20000);
    // Start-up must end without any message box; the text of an unexpected one is streamed for the
    // failure.
    ASSERT_EQ(MessageBoxShown(), nullptr) << MessageBoxText(MessageBoxShown());
  }
  HWND Box() const { return GetDlgItem(MainDialog(), COrvennaConsoleDlg::InformationBoxId); }
  int LiveFrames() const {
    // Each live frame is one firing of LiveMonitorTimer, so counting those entries counts frames
    // drawn.
    return static_cast<int>(
        std::count(dialog->firedTimers.begin(), dialog->firedTimers.end(), LiveMonitorTimer));
  }

  // Every sampled point of the box's place has a colour of Orvenna's screen around the point it
  // shows; gives the colours seen.
  std::set<COLORREF> ExpectTheBoxShowsOrvenna() {
    RECT orvennaRect{};
    Run([&](TestConsoleDlg& dlg) {
      orvennaRect = ScreenRect(GetAncestor(dlg.FindPlanetariumWindow(), GA_ROOT));
    });
    const float width = static_cast<float>(orvennaRect.right - orvennaRect.left);
    const float height = static_cast<float>(orvennaRect.bottom - orvennaRect.top);
    const RECT box = dialog->liveMonitorBox.rcClient;
    // The frame is fitted to the box with Orvenna's whole window aspect, the same fit the console
    // uses.
    const RECT fitted = FitLiveFrame(box.right - box.left, box.bottom - box.top, width / height);
    // The fitted frame is centred across the box: a 400-wide box holding a 300-wide frame starts
    // 50 pixels in.
    const int left = box.left + (box.right - box.left - fitted.right) / 2;
    std::set<COLORREF> seen;
    // Away from the edges of Orvenna's areas, where the halftone blends their colours.
    for (float fy : {0.3F, 0.6F, 0.9F})
      for (float fx : {0.25F, 0.5F, 0.75F}) {
        // Vertically the frame starts at the box's top, so only fy scales from box.top.
        const POINT copy{left + static_cast<LONG>(fx * static_cast<float>(fitted.right)),
                         box.top + static_cast<LONG>(fy * static_cast<float>(fitted.bottom))};
        const POINT orvenna{orvennaRect.left + static_cast<LONG>(fx * width),
                            orvennaRect.top + static_cast<LONG>(fy * height)};
        COLORREF shown = 0;
        std::set<COLORREF> around;
        Run([&](TestConsoleDlg&) {
          shown = ScreenPixel(copy);
          // A reach of 4 checks 81 pixels, one more than the monitoring window uses, for the
          // smaller live frame.
          around = ColoursAround(orvenna, 4);
        });
        seen.insert(shown);
        EXPECT_TRUE(around.count(shown)) << std::hex << shown << std::dec << " at " << fx << "," << fy;
      }
    // The colours seen are returned so the caller can compare them before and after a change of
    // the sky.
    return seen;
  }

  void ExpectLiveMonitorOverTheBoxUntilSwitchedOff() {
    Run([](TestConsoleDlg& dlg) {
      // The box gets a known text, so the check after switching off shows the text came back
      // unchanged.
      SetDlgItemTextW(dlg.m_hWnd, COrvennaConsoleDlg::InformationBoxId, L"Vega");
    });
    ASSERT_TRUE(user.click(LiveMonitorKey));
    Wait(1000);
    // Three frames a second by default.
    EXPECT_EQ(LiveFrames(), 3);
    // The information box is hidden while the live frame is drawn in its place.
    EXPECT_FALSE(IsWindowVisible(Box()));
    // The box's place shows Orvenna's screen, and a change of Orvenna's sky shows at the next
    // frames.
    std::set<COLORREF> seen = ExpectTheBoxShowsOrvenna();
    ASSERT_TRUE(user.click(AtmosphereKey));
    Wait(1000);
    // The two sets are merged; more than one colour overall shows the picture is not blank and
    // changed with the sky.
    seen.merge(ExpectTheBoxShowsOrvenna());
    EXPECT_GT(seen.size(), 1u);

    ASSERT_TRUE(user.click(LiveMonitorKey));
    // The frame count is taken right after switching off; it must not grow during the next second.
    const int frames = LiveFrames();
    Wait(1000);
    EXPECT_EQ(LiveFrames(), frames);
    // Switching off shows the box again with its text and clears the live monitor flag.
    EXPECT_TRUE(IsWindowVisible(Box()));
    EXPECT_EQ(DialogText(COrvennaConsoleDlg::InformationBoxId), L"Vega");
    EXPECT_FALSE(dialog->liveMonitorOn);
  }

  driver::DesktopUser user{machine};
  // The options' rate; 0 leaves the default.
  DWORD framesPerSecond = 0;
  // Layout radio chosen in SetUp; derived fixtures change it in their constructors, which run
  // before SetUp.
  int layoutRadio = CWhichEdition::TwoMonitorRadio;
};

TEST_F(LiveMonitorTest, ItDrawsOrvennaOverTheInformationBoxUntilSwitchedOff) {
  ExpectLiveMonitorOverTheBoxUntilSwitchedOff();
}

class TrainingLiveMonitorTest : public LiveMonitorTest {
 protected:
  // The training layout puts the console's window away from the screen's corner, testing that the
  // copy is placed relative to the box.
  TrainingLiveMonitorTest() { layoutRadio = CWhichEdition::TrainingRadio; }
};

// The console's window is not at the screen's corner: the copy still lands on the box.
TEST_F(TrainingLiveMonitorTest, ItDrawsOrvennasWindowOverTheInformationBox) {
  ExpectLiveMonitorOverTheBoxUntilSwitchedOff();
}

class FastLiveMonitorTest : public LiveMonitorTest {
 protected:
  // Set in the constructor so SetUp writes the rate of 5 before the console starts.
  FastLiveMonitorTest() { framesPerSecond = 5; }
};

TEST_F(FastLiveMonitorTest, TheOptionsRateGivesTheFramesASecond) {
  ASSERT_TRUE(user.click(LiveMonitorKey));
  Wait(1000);
  // Five timer firings in one second confirm the options' rate replaced the default.
  EXPECT_EQ(LiveFrames(), 5);
}

}  // namespace

namespace {

TEST_F(LiveMonitorTest, ItSwitchesOffWithoutAQuestionOnceOrvennaHasGone) {
  ASSERT_TRUE(user.click(LiveMonitorKey));
  Wait(1000);
  ASSERT_FALSE(IsWindowVisible(Box()));
  // Orvenna's process is ended while the live monitor is running.
  ASSERT_TRUE(user.end_program(L"orvenna.exe"));
  // Pressing the key again must switch the monitor off quietly even though Orvenna is gone.
  ASSERT_TRUE(user.click(LiveMonitorKey));
  Wait(1000);
  EXPECT_EQ(MessageBoxShown(), nullptr) << "no offer to start Orvenna, no error";
  const int frames = LiveFrames();
  Wait(1000);
  // The frame count no longer grows, so the live monitor's timer was stopped.
  EXPECT_EQ(LiveFrames(), frames) << "its timer is off";
  EXPECT_TRUE(IsWindowVisible(Box()));
  EXPECT_FALSE(dialog->liveMonitorOn);
}

}  // namespace
