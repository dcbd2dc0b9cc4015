/*
 * Finds the largest font height at which a text, laid out by DrawText with DT_CALCRECT, fits a
 * rectangle. FitsAt measures the text at a single height. FitTextToField tries the font's own
 * height first, then halves the range between the readable floor and that height.
 */
#include "src/controls/text_field_fit.h"

#include <cstdlib>

#include "platform/afx/gdi_objects.h"
#include "platform/win/gdi_text_api.h"
#include "platform/win/mul_div_api.h"

namespace {

// The font at a height, its set width scaled with it so that the letters keep their shape.
LOGFONTW AtHeight(LOGFONTW font, int height) {
  // A set width is scaled with the height: width -16 at height -34 moved to height -17 becomes
  // MulDiv(-16, 17, 34) = -8. A width of 0 leaves the choice to GDI and stays 0.
  if (font.lfWidth != 0 && font.lfHeight != 0)
    font.lfWidth = MulDiv(font.lfWidth, std::abs(height), std::abs(static_cast<int>(font.lfHeight)));
  font.lfHeight = height;
  return font;
}

bool FitsAt(CDC& dc, const LOGFONTW& font, int height, const std::wstring& text, const RECT& field,
            UINT format) {
  const LOGFONTW sized = AtHeight(font, height);
  CFont measuring;
  measuring.CreateFontIndirect(&sized);
  CFont* previous = dc.SelectObject(&measuring);
  RECT needed = field;
  // DT_CALCRECT only measures: needed is resized to the text's extent and nothing is drawn.
  dc.DrawText(text, &needed, format | DT_CALCRECT);
  dc.SelectObject(previous);
  return needed.right - needed.left <= field.right - field.left &&
         needed.bottom - needed.top <= field.bottom - field.top;
}

}  // namespace

int FitTextToField(CDC& dc, LOGFONTW font, const std::wstring& text, const RECT& field, UINT format) {
  const int sign = font.lfHeight < 0 ? -1 : 1;
  int largest = std::abs(font.lfHeight);
  // Heights at or below the floor return the floor without measuring, so a height of 0 comes back
  // as 8.
  if (largest <= SmallestReadableHeight) return sign * SmallestReadableHeight;
  if (FitsAt(dc, font, sign * largest, text, field, format)) return sign * largest;
  // The text fits at smaller heights only: the largest of them, found by halving.
  int smallest = SmallestReadableHeight;
  // smallest always holds a height that fits or the floor, and largest one that does not. From 20,
  // with the text fitting up to 15: 14 fits, 17 does not, 15 fits, 16 does not, which leaves 15.
  while (largest - smallest > 1) {
    const int middle = (largest + smallest) / 2;
    if (FitsAt(dc, font, sign * middle, text, field, format))
      smallest = middle;
    else
      largest = middle;
  }
  return sign * smallest;
}

LOGFONTW FitFontToField(CDC& dc, LOGFONTW font, const std::wstring& text, const RECT& field, UINT format) {
  return AtHeight(font, FitTextToField(dc, font, text, field, format));
}
