// The transparent label, edit and picture, and the parent's side of the protocol.
#include "src/controls/edit_ex.h"
#include "src/controls/static_ex.h"
#include "src/controls/text_field_fit.h"
#include "src/controls/transparent_helper.h"
#include "src/controls/transparent_image.h"
#include "tests/controls/kit_fixture.h"

namespace {

// The label's text colour, which bounds_of looks for.
constexpr COLORREF kWhite = RGB(255, 255, 255);
// The edit's text colour; finding none of it means no text was drawn.
constexpr COLORREF kEditRed = RGB(255, 40, 40);
// The default place of each control, in the parent's coordinates.
constexpr RECT kFieldRect{20, 100, 260, 140};
// A corner of the field that its text does not reach.
constexpr POINT kFieldCorner{230, 35};

class TransparentControlsTest : public KitTest {
 protected:
  template <typename Control>
  void subclass(Control& control, const wchar_t* class_name, const wchar_t* text, DWORD style = 0,
                RECT rect = kFieldRect) {
    // The control is invalidated and the messages pumped, so its first paint is done before any
    // pixel is read.
    control.SubclassWindow(make_child(class_name, text, style, rect));
    control.Invalidate();
    pump();
  }
  // The corner is relative to the field: (20 + 230, 100 + 35) gives the parent's pixel (250, 135).
  static COLORREF behind_corner() {
    return Backdrop::PictureAt(kFieldRect.left + kFieldCorner.x, kFieldRect.top + kFieldCorner.y);
  }
};

// With answers off, the parent does not answer the control's request, and the label falls back to
// the colour of the parent's erase handler.
TEST_F(TransparentControlsTest, ALabelAsksItsParentAndFallsBackToTheParentsEraseHandler) {
  for (const bool answers : {true, false}) {
    backdrop.answers = answers;
    CStaticEx label;
    subclass(label, WC_STATICW, L"Sirius");
    // The tag holds the control's own handle; the invalidation test tags its children the same
    // way.
    EXPECT_EQ(GetPropW(label, kTransparentControlTag), static_cast<HANDLE>(label.GetSafeHwnd()));
    EXPECT_EQ(pixel(label, kFieldCorner.x, kFieldCorner.y),
              answers ? behind_corner() : Backdrop::kEraseColour);
    const CRect text = bounds_of(label, kWhite);
    ASSERT_FALSE(text.IsRectEmpty());
    // A short text would be huge; its height stops at 25.
    EXPECT_LE(text.Height(), 25);
    EXPECT_GE(text.Height(), 12);
    label.DestroyWindow();
  }
}

// The edit is disabled; a text made only of stars draws nothing red, and neither does an empty
// one, yet the corner shows the background in every case.
TEST_F(TransparentControlsTest, AnEditDrawsItsTextInRedOverTheBackgroundAndStarsOnlySizeIt) {
  struct EditCase {
    const wchar_t* text;
    bool shows_text;
  };
  for (const EditCase& c :
       {EditCase{L"Ready", true}, EditCase{L"*", false}, EditCase{L"*****", false}, EditCase{L"", false}}) {
    CEditEx edit;
    subclass(edit, WC_EDITW, c.text, WS_DISABLED);
    EXPECT_EQ(GetPropW(edit, kTransparentControlTag), static_cast<HANDLE>(edit.GetSafeHwnd()));
    EXPECT_EQ(pixel(edit, kFieldCorner.x, kFieldCorner.y), behind_corner()) << c.text;
    EXPECT_EQ(!bounds_of(edit, kEditRed).IsRectEmpty(), c.shows_text) << c.text;
    edit.DestroyWindow();
  }
}

// Five leading stars draw taller text than one.
TEST_F(TransparentControlsTest, ThePrefixStarsChooseTheEditsTextHeight) {
  CEditEx edit;
  subclass(edit, WC_EDITW, L"*****Mars", WS_DISABLED);
  const int large = bounds_of(edit, kEditRed).Height();
  edit.SetWindowText(L"*Mars");
  edit.Invalidate();
  const int small = bounds_of(edit, kEditRed).Height();
  EXPECT_GT(large, small);
  EXPECT_GT(small, 5);
}

// Each field is smaller than the text's fitted size: the drawn text must stay inside the client
// area and not shrink below two thirds of SmallestReadableHeight per line.
TEST_F(TransparentControlsTest, ATextShowsWholeInAFieldTooSmallForItsFittedSize) {
  struct FieldCase {
    const char* what;
    bool label;
    const wchar_t* text;
    RECT rect;
    int lines;
  };
  // A status line of the training window, and an event's label under its button.
  const FieldCase cases[] = {
      {"short notice", false, L"Fly over Mars (00:58)", {20, 100, 520, 119}, 1},
      {"long notice",
       false,
       L"Another simulation script is currently running. You can stop it or wait for it to complete, "
       L"depending on the script...",
       {20, 100, 520, 119},
       1},
      {"long label", true, L"Eclissi di Luna", {20, 100, 70, 127}, 2},
  };
  for (const FieldCase& c : cases) {
    CEditEx edit;
    CStaticEx label;
    // Only one of the two controls is subclassed in a case; field refers to that one, so the
    // checks below run the same way on both.
    CWnd& field = c.label ? static_cast<CWnd&>(label) : static_cast<CWnd&>(edit);
    if (c.label)
      subclass(label, WC_STATICW, c.text, 0, c.rect);
    else
      subclass(edit, WC_EDITW, c.text, WS_DISABLED, c.rect);
    const CRect text = bounds_of(field, c.label ? kWhite : kEditRed);
    ASSERT_FALSE(text.IsRectEmpty()) << c.what << ": nothing drawn";
    CRect client;
    field.GetClientRect(&client);
    EXPECT_LE(text.right, client.right) << c.what;
    EXPECT_LE(text.bottom, client.bottom) << c.what;
    // Each line at least as tall as the smallest readable text.
    EXPECT_GE(text.Height(), c.lines * SmallestReadableHeight * 2 / 3) << c.what;
    field.DestroyWindow();
  }
}

// A tagged child that asks not to be invalidated.
class OptingOut : public CWnd {
 protected:
  // Answering 1 to WM_TRANSPARENT_OPT_OUT is how a tagged child asks to be skipped.
  LRESULT OnOptOut(WPARAM, LPARAM) { return 1; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(OptingOut, CWnd)
ON_MESSAGE(WM_TRANSPARENT_OPT_OUT, &OptingOut::OnOptOut)
END_MESSAGE_MAP()

TEST_F(TransparentControlsTest, InvalidatingTheChildrenReachesEveryVisibleTaggedOneThatDoesNotOptOut) {
  struct Child {
    DWORD visible;
    bool tagged;
    bool opts_out;
    bool invalidated;
  };
  // Only a visible, tagged child that does not opt out is expected to be invalidated.
  const Child children[] = {
      {WS_VISIBLE, true, false, true},
      {0, true, false, false},
      {WS_VISIBLE, false, false, false},
      {WS_VISIBLE, true, true, false},
  };
  std::vector<HWND> made;
  OptingOut opting_out;
  for (const Child& child : children) {
    HWND hwnd = CreateWindowExW(0, WC_STATICW, L"", WS_CHILD | child.visible, 0, 0, 20, 20, backdrop, nullptr,
                                nullptr, nullptr);
    if (child.tagged) SetPropW(hwnd, kTransparentControlTag, hwnd);
    // Only one case opts out, so a single OptingOut object is enough.
    if (child.opts_out) opting_out.SubclassWindow(hwnd);
    made.push_back(hwnd);
  }
  pump();
  // Every update region is cleared after the first paint, so any region found later comes from the
  // helper.
  for (HWND hwnd : made)
    ValidateRect(hwnd, nullptr);
  CTransparentHelper::InvalidateTransparentChildren(backdrop);
  for (std::size_t i = 0; i < made.size(); ++i)
    EXPECT_EQ(GetUpdateRect(made[i], nullptr, FALSE) != 0, children[i].invalidated) << i;
  opting_out.DestroyWindow();
}

TEST_F(TransparentControlsTest, APictureKeepsWhatLiesUnderItsMagenta) {
  CTransparentImage image;
  subclass(image, WC_STATICW, L"", SS_BITMAP);
  const COLORREF before = pixel(image, 1, 1);
  HBITMAP picture = LoadBitmapW(nullptr, MAKEINTRESOURCEW(kSampleNormalBitmap));
  image.SetBitmap(picture);
  image.Invalidate();
  // The bitmap's corner is magenta, so pixel (1, 1) must keep what lay there before the bitmap was
  // set.
  EXPECT_EQ(pixel(image, 1, 1), before);
  // The pixel kept is not itself magenta, so the match above shows keying, not magenta drawn.
  EXPECT_NE(before, RGB(255, 0, 255));
  EXPECT_EQ(pixel(image, 40, 16), kSampleNormalColour);
  image.DestroyWindow();
  // The bitmap is deleted only after the control that showed it is destroyed.
  DeleteObject(picture);
}

}  // namespace
