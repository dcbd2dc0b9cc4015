// The colour button's caption: drawn at its large size where it fits the key, and made smaller,
// letters keeping their shape, where it would run into the key's frame.
#include <algorithm>

#include "platform/win/mul_div_api.h"
#include "src/controls/colour/clr_button.h"
#include "tests/controls/dialog_program.h"

namespace {

constexpr int kRecordId = 100;
constexpr int kPausedId = 101;
// A roomy key, and one of the options dialog's recorder keys (44 by 28 dialog units).
constexpr DialogItemTemplate kItems[] = {
    {L"Button", kRecordId, L"\x25CF", 10, 10, 60, 36, WS_VISIBLE | BS_OWNERDRAW, 0},
    {L"Button", kPausedId, L"\x2590\x258C\x25CF", 80, 10, 44, 28, WS_VISIBLE | BS_OWNERDRAW, 0},
};
constexpr DialogTemplate kKeysDialog{WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT,
                                     0,
                                     20,
                                     20,
                                     140,
                                     60,
                                     L"Recorder",
                                     L"MS Sans Serif",
                                     8,
                                     kItems,
                                     2};

class KeysDlg : public CDialog {
 public:
  KeysDlg() : CDialog(&kKeysDialog) {}
  CClrButton record;
  CClrButton paused;

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    record.SubclassDlgItem(kRecordId, this);
    paused.SubclassDlgItem(kPausedId, this);
    record.SetColor(RGB(255, 30, 30));
    paused.SetColor(RGB(255, 128, 0));
    return TRUE;
  }
};

class ClrButtonTest : public DialogProgramTest<KeysDlg> {};

TEST_F(ClrButtonTest, ACaptionTooWideForItsKeyIsMadeSmallerToShowWhole) {
  ASSERT_NE(dialog, nullptr);
  struct Case {
    const char* what;
    CClrButton* key;
    bool shrunk;
  };
  const Case cases[] = {{"record", &dialog->record, false}, {"paused", &dialog->paused, true}};
  constexpr LONG kDesignHeight = -34;
  constexpr LONG kDesignWidth = -16;
  constexpr int kFrameLines = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CRect client;
    c.key->GetClientRect(&client);
    CClientDC dc(c.key);
    const LOGFONTW font = c.key->CaptionFont(dc, client);
    if (c.shrunk) {
      EXPECT_GT(font.lfHeight, kDesignHeight);
      EXPECT_EQ(font.lfWidth, MulDiv(kDesignWidth, -font.lfHeight, -kDesignHeight));
    } else {
      EXPECT_EQ(font.lfHeight, kDesignHeight);
      EXPECT_EQ(font.lfWidth, kDesignWidth);
    }
    // The white caption keeps off the key's frame on both sides.
    LONG left = client.right;
    LONG right = -1;
    for (LONG y = kFrameLines; y < client.bottom - kFrameLines; ++y)
      for (LONG x = kFrameLines; x < client.right - kFrameLines; ++x)
        if (UserInput::pixel_of(c.key->GetSafeHwnd(), x, y) == RGB(255, 255, 255)) {
          left = std::min(left, x);
          right = std::max(right, x + 1);
        }
    ASSERT_GE(right, 0) << "no caption drawn";
    EXPECT_GT(left, kFrameLines);
    EXPECT_LT(right, client.right - kFrameLines);
  }
}

}  // namespace
