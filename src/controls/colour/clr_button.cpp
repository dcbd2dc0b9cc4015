/*
 * Paints an owner-drawn push button as a flat face in face_colour, framed by one-pixel edge lines,
 * with its caption centred on one line in a font fitted inside the frame. DrawItem picks the frame
 * from the item state: a pressed key gets two dark lines, any other a raised two-line edge, plus a
 * black outline when it is focused or the default. SetColor only changes the members DrawItem
 * reads and asks for a repaint.
 */
#include "src/controls/colour/clr_button.h"

#include <string>

#include "src/controls/text_field_fit.h"

namespace {

constexpr int kCaptionLimit = 511;
constexpr COLORREF kDisabledShade = RGB(128, 128, 128);
constexpr UINT kCaptionFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
// The black outline of a focused or default key and the two edge lines inside it.
constexpr int kFrameLines = 3;

// One-pixel lines: top and left in one colour, bottom and right in another.
void draw_edges(CDC& dc, const CRect& rect, COLORREF top_left, COLORREF bottom_right) {
  dc.FillSolidRect(rect.left, rect.top, rect.Width(), 1, top_left);
  dc.FillSolidRect(rect.left, rect.top, 1, rect.Height(), top_left);
  dc.FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, bottom_right);
  dc.FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), bottom_right);
}

}  // namespace

BEGIN_MESSAGE_MAP(CClrButton, CButton)
END_MESSAGE_MAP()

CClrButton::CClrButton()
    : text_colour(GetSysColor(COLOR_BTNTEXT)),
      face_colour(GetSysColor(COLOR_BTNFACE)),
      disabled_background(GetSysColor(COLOR_BTNFACE)),
      light(GetSysColor(COLOR_3DLIGHT)),
      highlight(GetSysColor(COLOR_BTNHIGHLIGHT)),
      shadow(GetSysColor(COLOR_BTNSHADOW)),
      dark_shadow(GetSysColor(COLOR_3DDKSHADOW)) {}

CClrButton::~CClrButton() = default;

void CClrButton::SetColor(COLORREF colour) {
  face_colour = colour;
  text_colour = RGB(255, 255, 255);
  disabled_background = GetSysColor(COLOR_BTNFACE);
  Invalidate(FALSE);
}

LOGFONTW CClrButton::CaptionFont(CDC& dc, const CRect& item) {
  LOGFONTW logfont{};
  if (CFont* font = GetFont()) font->GetLogFont(&logfont);
  logfont.lfHeight = -34;
  logfont.lfWidth = -16;
  logfont.lfWeight = 400;
  logfont.lfEscapement = 0;
  logfont.lfOrientation = 0;
  // At that size the paused recorder's three symbols are wider than its key.
  return FitFontToField(dc, logfont, Caption(), CaptionRoom(item), kCaptionFormat);
}

CRect CClrButton::CaptionRoom(const CRect& item) {
  CRect room = item;
  // Each side loses the up to three frame lines and one pixel more, so a caption moved one pixel
  // up and left still clears the frame: a 100 × 40 item leaves 92 × 32.
  room.DeflateRect(kFrameLines + 1, kFrameLines + 1);
  return room;
}

std::wstring CClrButton::Caption() {
  std::wstring caption = GetWindowText();
  // Longer text is cut to 511 characters before it is fitted and drawn.
  if (caption.size() > kCaptionLimit) caption.resize(kCaptionLimit);
  return caption;
}

void CClrButton::DrawItem(LPDRAWITEMSTRUCT draw) {
  CDC* dc = CDC::FromHandle(draw->hDC);
  const UINT state = draw->itemState;
  CRect rect(draw->rcItem);

  // The font is fitted to the whole item, before rect is narrowed by the frame lines below.
  const LOGFONTW logfont = CaptionFont(*dc, rect);
  CFont caption_font;
  caption_font.CreateFontIndirect(&logfont);
  CFont* previous_font = dc->SelectObject(&caption_font);

  dc->FillSolidRect(&rect, (state & ODS_DISABLED) ? disabled_background : face_colour);
  if (state & ODS_SELECTED) {
    // A pressed key gets a dark outline and a shadow line inside it, so the face looks sunk.
    draw_edges(*dc, rect, dark_shadow, dark_shadow);
    rect.DeflateRect(1, 1);
    draw_edges(*dc, rect, shadow, shadow);
  } else {
    // A focused or default key gets the black outer line first, which pushes the raised edges one
    // pixel in.
    if (state & (ODS_FOCUS | ODS_DEFAULT)) {
      draw_edges(*dc, rect, RGB(0, 0, 0), RGB(0, 0, 0));
      rect.DeflateRect(1, 1);
    }
    draw_edges(*dc, rect, highlight, dark_shadow);
    rect.DeflateRect(1, 1);
    draw_edges(*dc, rect, light, shadow);
  }

  const std::wstring caption = Caption();
  // The caption is placed on the whole item, not on the narrowed rect; an unpressed caption goes
  // to raised, one pixel up and left, and a pressed one drops back to item.
  CRect item(draw->rcItem);
  CRect raised = item;
  raised.OffsetRect(-1, -1);
  dc->SetBkMode(TRANSPARENT);
  // A disabled caption is drawn twice, white on the item and then grey one pixel up and left over
  // it, which leaves a white edge below and to the right.
  if (state & ODS_DISABLED) {
    dc->SetTextColor(RGB(255, 255, 255));
    dc->DrawText(caption, &item, kCaptionFormat);
    dc->SetTextColor(kDisabledShade);
    dc->DrawText(caption, &raised, kCaptionFormat);
  } else {
    dc->SetTextColor(text_colour);
    dc->DrawText(caption, (state & ODS_SELECTED) ? &item : &raised, kCaptionFormat);
  }
  if (state & ODS_FOCUS) {
    CRect focus = item;
    // The focus rectangle sits 4 pixels in, inside the three frame lines.
    focus.DeflateRect(4, 4);
    DrawFocusRect(draw->hDC, &focus);
  }
  // The previous font goes back into the DC before caption_font goes out of scope and is
  // destroyed.
  dc->SelectObject(previous_font);
}
