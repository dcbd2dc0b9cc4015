// The console through its real start-up beside Orvenna in each of the presenter's layouts: the
// training window on one monitor, or the console over the primary or the secondary of two.
#pragma once

#include <ostream>
#include <vector>

#include "platform/driver/desktop_user.h"
#include "tests/app/console_dialog_fixture.h"

struct PresenterLayout {
  const char* name;
  bool twoMonitors;
  // The layout chooser's screen radio; 0 leaves the primary monitor.
  int screenRadio;
};

void PrintTo(const PresenterLayout& layout, std::ostream* out);

extern const PresenterLayout PresenterLayouts[3];

class ConsoleLayoutTest : public ConsoleDialogTest, public ::testing::WithParamInterface<PresenterLayout> {
 protected:
  ConsoleLayoutTest();
  void SetUp() override;

  // Opens the options from the console's Options key with the mouse.
  void OpenOptions();
  // Clicks a control of the window in front with the mouse, as the presenter can.
  void Press(int id);
  // The screen's pixels over a window's client area, row by row.
  std::vector<COLORREF> ClientPixels(HWND window);
  // The screen's pixel at a point of a window's client area.
  COLORREF ClientPixel(HWND window, POINT at);

  driver::DesktopUser user{machine};
};
