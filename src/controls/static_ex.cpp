/*
 * Draws a static label's text in white over the parent's background. The font height comes from
 * the label's width and the text's measured width, then is shrunk to fit the client area. Erasing
 * is left to OnPaint, which asks the transparency helper for the background first.
 */
#include "src/controls/static_ex.h"

#include "src/controls/control_font.h"
#include "src/controls/text_field_fit.h"
#include "src/controls/transparent_text_height.h"

IMPLEMENT_DYNAMIC(CStaticEx, CStatic)

BEGIN_MESSAGE_MAP(CStaticEx, CStatic)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {
constexpr COLORREF kTextColour = RGB(255, 255, 255);
constexpr int kTextWeight = 500;
constexpr int kLargestHeight = 25;
}  // namespace

void CStaticEx::PreSubclassWindow() {
  CStatic::PreSubclassWindow();
  m_transparent.Attach(m_hWnd);
}

BOOL CStaticEx::OnEraseBkgnd(CDC*) {
  // The default handling still runs, but TRUE reports the background as erased; OnPaint paints the
  // parent's background itself.
  Default();
  return TRUE;
}

LOGFONTW CStaticEx::TextFont(CDC& dc) {
  LOGFONTW font = ControlLogFont(*this);
  // A zero height lets GDI choose a default size; 10 gives the measuring font a definite one.
  if (font.lfHeight == 0) font.lfHeight = 10;
  font.lfWidth = 0;
  font.lfWeight = kTextWeight;
  font.lfEscapement = 0;
  font.lfOrientation = 0;
  CFont measuring;
  measuring.CreateFontIndirect(&font);
  CFont* previous = dc.SelectObject(&measuring);
  // The text's width in the control's own font is the input to StaticExFontHeight.
  const CSize extent = dc.GetTextExtent(GetWindowText());
  dc.SelectObject(previous);
  CRect client;
  GetClientRect(&client);
  const int sized = StaticExFontHeight(client.Width(), extent.cx);
  // A size too small to read gives way to the largest that the field shows whole.
  font.lfHeight = sized < SmallestReadableHeight ? kLargestHeight : sized;
  // Fitting can only shrink the height chosen above, so a 25 that would overflow the client area
  // is made smaller.
  font.lfHeight = FitTextToField(dc, font, GetWindowText(), client, TextFormat);
  return font;
}

void CStaticEx::OnPaint() {
  CPaintDC dc(this);
  m_transparent.RequestParentBackground(dc);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kTextColour);
  const LOGFONTW font = TextFont(dc);
  CFont drawing;
  drawing.CreateFontIndirect(&font);
  CFont* previous = dc.SelectObject(&drawing);
  CRect client;
  GetClientRect(&client);
  dc.DrawText(GetWindowText(), &client, TextFormat);
  dc.SelectObject(previous);
}
