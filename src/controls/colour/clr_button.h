// An owner-drawn push button whose face shows a colour. The template must give it
// BS_OWNERDRAW.
#pragma once

#include <string>

#include "platform/afx/afx.h"

class CClrButton : public CButton {
 public:
  CClrButton();
  ~CClrButton() override;

  // Face := colour, text := white; repaints without erasing.
  void SetColor(COLORREF colour);
  void DrawItem(LPDRAWITEMSTRUCT draw) override;
  // The caption's font: the control's font, large and of normal weight, made smaller when the
  // caption would not fit within the key's frame on one line.
  LOGFONTW CaptionFont(CDC& dc, const CRect& item);
  // Where the caption fits: the item less the frame's lines and the pixel a raised caption moves.
  static CRect CaptionRoom(const CRect& item);

  COLORREF text_colour;
  COLORREF face_colour;
  COLORREF disabled_background;
  COLORREF light;
  COLORREF highlight;
  COLORREF shadow;
  COLORREF dark_shadow;

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  // The window's text, up to the 511 characters a key shows.
  std::wstring Caption();
};
