// A field's text made to show whole: a font height that the field cannot show in full, its last
// line dropped or cut at the edge, is made smaller until the text fits.
#pragma once

#include <string>

#include "platform/afx/dc.h"
#include "platform/win/win_types.h"

// No fitted text is drawn smaller than this, in pixels, whatever its field.
inline constexpr int SmallestReadableHeight = 8;

// The largest height, no larger in magnitude than font's and no smaller than the readable one, at
// which the text drawn with the format (DT_WORDBREAK or a single line) lies within the field's
// width and height; font's sign (character or cell height) is kept.
int FitTextToField(CDC& dc, LOGFONTW font, const std::wstring& text, const RECT& field, UINT format);

// The font at that height; a character width it sets shrinks in proportion.
LOGFONTW FitFontToField(CDC& dc, LOGFONTW font, const std::wstring& text, const RECT& field, UINT format);
