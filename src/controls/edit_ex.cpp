/*
 * Draws an edit field's text itself, in red over the parent's background. Its font height comes
 * from the text's measured width and the screen, then from any size prefix in the text, and is
 * then shrunk until the text fits the client area. OnPaint gets the background from the
 * transparency helper, then calls TextFont and DrawText. Erasing is suppressed, so nothing paints
 * over the background in between.
 */
#include "src/controls/edit_ex.h"

#include <string>

#include "src/controls/control_font.h"
#include "src/controls/text_field_fit.h"
#include "src/controls/transparent_text_height.h"

IMPLEMENT_DYNAMIC(CEditEx, CEdit)

BEGIN_MESSAGE_MAP(CEditEx, CEdit)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {
constexpr COLORREF kTextColour = RGB(255, 40, 40);
constexpr int kMeasuringHeight = -22;
constexpr int kTextWeight = 500;

SIZE monitor_size(HWND control) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  ::GetMonitorInfoW(::MonitorFromWindow(control, MONITOR_DEFAULTTONEAREST), &info);
  return {info.rcMonitor.right - info.rcMonitor.left, info.rcMonitor.bottom - info.rcMonitor.top};
}
}  // namespace

void CEditEx::PreSubclassWindow() {
  CEdit::PreSubclassWindow();
  // The helper works on the window handle, so it is attached only once the window has been
  // subclassed.
  m_transparent.Attach(m_hWnd);
}

BOOL CEditEx::OnEraseBkgnd(CDC*) {
  return TRUE;
}

void CEditEx::OnLButtonUp(UINT, CPoint) {
  // The field is erased and repainted at once, before the edit control's own handling of the
  // button-up runs.
  Invalidate(TRUE);
  UpdateWindow();
  Default();
}

int CEditEx::FittedHeight(CDC& dc, const LOGFONTW& font, const std::wstring& text) {
  LOGFONTW measuring_font = font;
  // The text is measured at a fixed height of 22, so EditExFontHeight gets a width that does not
  // depend on the control's own font size.
  measuring_font.lfHeight = kMeasuringHeight;
  CFont measuring;
  measuring.CreateFontIndirect(&measuring_font);
  CFont* previous = dc.SelectObject(&measuring);
  // An empty text is sized as if it held one character.
  const CSize extent = dc.GetTextExtent(text.empty() ? std::wstring(L"X") : text);
  dc.SelectObject(previous);
  CRect format;
  GetRect(&format);
  RECT desktop{};
  ::GetWindowRect(::GetDesktopWindow(), &desktop);
  // A text that measures zero pixels wide is passed on as 1 pixel wide.
  return EditExFontHeight({extent.cx == 0 ? 1 : extent.cx, dc.GetDeviceCaps(LOGPIXELSY), format.Width(),
                           desktop.bottom - desktop.top, monitor_size(m_hWnd)});
}

LOGFONTW CEditEx::TextFont(CDC& dc, std::wstring& text) {
  LOGFONTW font = ControlLogFont(*this);
  font.lfWidth = 0;
  font.lfWeight = kTextWeight;
  font.lfEscapement = 0;
  font.lfOrientation = 0;
  font.lfHeight = FittedHeight(dc, font, text);
  // A size prefix taken from the text overrides the height computed above; the prefix is removed
  // from text, so it is not drawn.
  if (const auto prefixed = TakeEditSizePrefixes(text)) font.lfHeight = *prefixed;
  CRect client;
  GetClientRect(&client);
  // The sizes above can make a line taller than a small field, which then shows nothing of it.
  font.lfHeight = FitTextToField(dc, font, text, client, TextFormat);
  return font;
}

void CEditEx::OnPaint() {
  CPaintDC dc(this);
  m_transparent.RequestParentBackground(dc);
  std::wstring text = GetWindowText();
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kTextColour);
  const LOGFONTW font = TextFont(dc, text);
  CFont drawing;
  drawing.CreateFontIndirect(&font);
  CFont* previous = dc.SelectObject(&drawing);
  CRect client;
  GetClientRect(&client);
  dc.DrawText(text, &client, TextFormat);
  dc.SelectObject(previous);
}
