// CEditEx: an edit field that shows its text in red over the parent's background, sized to fit
// the field; the main window's status line is one.
#pragma once

#include "platform/afx/afx.h"
#include "src/controls/transparent_helper.h"

class CEditEx : public CEdit {
  DECLARE_DYNAMIC(CEditEx)
 public:
  ~CEditEx() override = default;
  // Lines broken at blanks, and a line that would show only in part left out.
  static constexpr UINT TextFormat = DT_WORDBREAK | DT_EDITCONTROL;
  // The font the field draws the text with; the text loses its size prefixes.
  LOGFONTW TextFont(CDC& dc, std::wstring& text);

 protected:
  void PreSubclassWindow() override;
  void OnPaint();
  BOOL OnEraseBkgnd(CDC* dc);
  void OnLButtonUp(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  int FittedHeight(CDC& dc, const LOGFONTW& font, const std::wstring& text);

  CTransparentHelper m_transparent;
};
