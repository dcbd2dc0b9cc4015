// Every dialog of the console as a presenter opens it, in each interface language: each static,
// button, check box, radio and group caption fits its control in the control's font, on one line
// unless the table below lets it wrap. The message boxes the same, their text wrapped as the box
// wraps it, each box whole on its monitor. With OC_DIALOG_PICTURES set to a folder, each dialog's
// screen is also written there as a picture to look over (tools/dialog-pictures).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "peers/pdf_reader/pdf_reader.h"
#include "peers/pdf_reader/pdf_writer.h"
#include "platform/driver/desktop_user.h"
#include "platform/view/desktop_screenshot.h"
#include "platform/win/win32.h"
#include "src/app/screen/playback_wnd.h"
#include "src/app/window/which_edition.h"
#include "src/catalog/search/messier_dlg.h"
#include "src/catalog/search/search_dlg.h"
#include "src/controls/btn_planet.h"
#include "src/controls/caption_fit.h"
#include "src/controls/colour/clr_button.h"
#include "src/controls/edit_ex.h"
#include "src/controls/message_box/message_box_dialog.h"
#include "src/controls/static_ex.h"
#include "src/dialogs/about_box.h"
#include "src/dialogs/comment_dialog.h"
#include "src/dialogs/events/event_dlg.h"
#include "src/dialogs/mercator.h"
#include "src/dialogs/options/advanced_options.h"
#include "src/dialogs/options/options_dialog.h"
#include "src/dialogs/options/play_opt.h"
#include "src/dialogs/options/speed_dialog.h"
#include "src/dialogs/pole_dlg.h"
#include "src/dialogs/reset_position_wnd.h"
#include "src/dialogs/set_time_dlg.h"
#include "src/media/folder_dialog.h"
#include "src/media/multimedia_control_dlg.h"
#include "src/media/pdf/pdf_dialog.h"
#include "src/media/pdf/pdf_list_file_dlg.h"
#include "src/media/players/video_options.h"
#include "src/media/players/wm_play_video.h"
#include "src/media/script_dialog.h"
#include "src/media/slide_control_dlg.h"
#include "src/media/slide_show.h"
#include "src/settings/multimedia_settings.h"
#include "src/settings/settings_key.h"
#include "src/util/format_text.h"
#include "tests/app/console_dialog_fixture.h"
#include "tests/app/interface_texts.h"

namespace {

// index is both the value written as the Language setting and the offset added to a message's
// string id to pick that language's text.
struct Language {
  const char* name;
  DWORD index;
};

// Lets gtest print the parameter by its name, such as Turkish, in test names and failure messages.
void PrintTo(const Language& language, std::ostream* out) {
  *out << language.name;
}

// Indices 0 to 5; English, index 0, is the reference the translation test reads the others
// against, so that test skips it.
const Language Languages[] = {{"English", 0}, {"Italian", 1}, {"French", 2},
                              {"Spanish", 3}, {"Turkish", 4}, {"Chinese", 5}};

// The media the multimedia panel and its pickers show, on drive C.
constexpr wchar_t ShowsFolder[] = L"C:\\Shows";
// PrepareMedia creates each of these with one byte of content, so the pickers find real files.
const wchar_t* const ShowFiles[] = {L"Milky Way tour.mp4", L"Opening music.mp3", L"Sunset sky.ovs",
                                    L"Orion nebula.png", L"Speaker notes.txt"};
// One multimedia button as PrepareMedia stores it: type and path go into the script buttons at the
// same index, and folder goes into the use-folder flags.
struct MediaButton {
  int type;
  const wchar_t* path;
  bool folder;
};
// Ten buttons, stored in order from slot 0; Gone.mp4 is not among the files PrepareMedia creates.
const MediaButton MediaButtons[] = {
    {2, L"C:\\Shows\\Milky Way tour.mp4", false},
    {3, L"C:\\Shows\\Opening music.mp3", false},
    {0, L"C:\\Shows\\Sunset sky.ovs", false},
    {1, L"C:\\Shows\\Orion nebula.png", false},
    {1, L"C:\\Shows", true},
    {2, L"C:\\Shows", true},
    {0, L"C:\\Shows", true},
    {3, L"C:\\Shows", true},
    {2, L"C:\\Shows\\Gone.mp4", false},
    {0, L"C:\\Shows\\Speaker notes.txt", false},
};

// PrepareMedia writes this as a two-page PDF, and the pdf_viewer entry opens it.
constexpr wchar_t PdfDocument[] = L"C:\\Shows\\Talk notes.pdf";

// A dialog as the console opens it: run modally inside the console, or opened beside it when it
// is a viewer of that title; then, when given, what the presenter does in it before its
// captions are read.
struct GalleryDialog {
  const char* name;
  // Builds the dialog and runs it inside the console; Read ignores its result.
  std::function<INT_PTR(TestConsoleDlg&)> run;
  // Empty for most entries; when set, Read runs it and then runs the machine until idle before
  // reading the captions.
  std::function<void(HWND)> then = {};
  // When set, Read finds the window by this title among top-level dialog windows and closes it
  // with an IDCANCEL command instead of EndDialog.
  const wchar_t* viewerTitle = nullptr;
};

// Kept at namespace scope so the pointer both search entries pass stays valid while the modal
// dialog runs.
std::wstring IsolatedName = L"Ursa Major";

// Each entry is opened, read and closed in turn, in this order, for every language. A dialog that
// does not open, or that opens behind a message box, is reported and then passed over.
const GalleryDialog Gallery[] = {
    {"layout_chooser",
     [](TestConsoleDlg& dlg) {
       // Local storage for the chooser's screen argument; nothing reads it after the dialog
       // closes.
       BYTE screen = 0;
       return CWhichEdition(&screen, &dlg).DoModal();
     }},
    {"date_keypad", [](TestConsoleDlg& dlg) { return CSetTimeDlg(&dlg, dlg.consoleState).DoModal(); }},
    {"world_map",
     [](TestConsoleDlg& dlg) {
       // A local string handed to the map by address; nothing reads it afterwards.
       std::wstring script;
       return CMercator(&dlg, &script, FALSE, FALSE).DoModal();
     }},
    {"planet_chooser", [](TestConsoleDlg& dlg) { return CPoleDlg(&dlg, &dlg.consoleState).DoModal(); }},
    {"home_question",
     [](TestConsoleDlg& dlg) {
       return CResetPositionWnd(static_cast<int>(dlg.consoleState.language), &dlg).DoModal();
     }},
    {"about_box", [](TestConsoleDlg& dlg) { return CAboutBox(&dlg).DoModal(); }},
    {"monitoring_window",
     [](TestConsoleDlg& dlg) { return CPlaybackWnd(&dlg.consoleState, &dlg).DoModal(); }},
    {"options", [](TestConsoleDlg& dlg) { return OptionsDialog(dlg.consoleState, dlg).DoModal(); }},
    {"advanced_options",
     [](TestConsoleDlg& dlg) { return AdvancedOptions(dlg.consoleState, dlg, &dlg).DoModal(); }},
    {"rotation_speeds", [](TestConsoleDlg& dlg) { return CSpeedDialog(dlg.consoleState, &dlg).DoModal(); }},
    {"monitoring_options", [](TestConsoleDlg& dlg) { return CPlayOpt(dlg.consoleState, &dlg).DoModal(); }},
    {"event_editor", [](TestConsoleDlg& dlg) { return CEventDlg(dlg.consoleState, 1, &dlg).DoModal(); }},
    {"event_comment", [](TestConsoleDlg& dlg) { return CommentDialog(1086, &dlg).DoModal(); }},
    {"search",
     [](TestConsoleDlg& dlg) {
       return CSearchDlg(&dlg.consoleState, {true, &IsolatedName}, &dlg).DoModal();
     }},
    {"search_inside_constellations",
     [](TestConsoleDlg& dlg) {
       // The same search dialog as the entry above; only the then step differs, a click sent to
       // control 1847 before reading.
       return CSearchDlg(&dlg.consoleState, {true, &IsolatedName}, &dlg).DoModal();
     },
     [](HWND search) { SendMessageW(search, WM_COMMAND, MAKEWPARAM(1847, BN_CLICKED), 0); }},
    {"messier_picker", [](TestConsoleDlg& dlg) { return CMessierDlg(&dlg.consoleState, &dlg).DoModal(); }},
    {"multimedia_panel",
     [](TestConsoleDlg& dlg) { return CMultimediaControlDlg(&dlg, &dlg.consoleState, false).DoModal(); }},
    {"multimedia_setup",
     [](TestConsoleDlg& dlg) { return CScriptDialog(&dlg.consoleState, &dlg).DoModal(); }},
    {"video_options",
     [](TestConsoleDlg&) {
       // Starts empty; nothing reads it once the dialog closes.
       std::optional<VideoOptions> kept;
       // Opens the video options for the first media button's path.
       return CVideoOptions(0, MediaButtons[0].path, kept).DoModal();
     }},
    {"file_picker",
     [](TestConsoleDlg& dlg) {
       // The console is given the shows folder and media kind 2 before the picker opens.
       dlg.mediaFolder = ShowsFolder;
       dlg.mediaKind = 2;
       // A panel that is never shown, passed as the picker's last argument; it lives on this
       // lambda's stack until DoModal returns.
       CMultimediaControlDlg panel(&dlg, &dlg.consoleState, false);
       return CFolderDialog(&dlg, dlg.consoleState.language, 5, &panel).DoModal();
     }},
    {"pdf_list", [](TestConsoleDlg& dlg) { return CPDFListFileDlg(&dlg).DoModal(); }},
    {"slide_show",
     [](TestConsoleDlg& dlg) {
       // As for the picker, a panel object that is never shown and lives until the slide show
       // closes.
       CMultimediaControlDlg panel(&dlg, &dlg.consoleState, false);
       return CSlideShow(dlg.consoleState.language, 4, &dlg, &panel).DoModal();
     }},
    {"slide_remote", [](TestConsoleDlg& dlg) { return CSlideControlDlg(5, &dlg, false, 4, &dlg).DoModal(); }},
    {"player",
     [](TestConsoleDlg& dlg) {
       // Opens the player for the first media button's path.
       return CWMPlayVideo(&dlg, 50, 0, false, false, 0, 0, 640, 360, 0, MediaButtons[0].path, false)
           .DoModal();
     }},
    {"pdf_viewer",
     [](TestConsoleDlg& dlg) {
       // The viewer is opened beside the console, not run modally, so the lambda returns 0 and
       // Read finds the window by viewerTitle.
       CPDFDialog::Open(PdfDocument, &dlg);
       return INT_PTR{0};
     },
     {},
     L"PDF viewer"},
};

// A message box of the console: its text, as the console fills it, and the style it shows it with.
struct ConsoleMessage {
  // The language's index is added to this id, so 19000 in Italian (index 1) loads string 19001.
  UINT text;  // the block of the six languages
  UINT style;
  // By default the text is shown as loaded; entries with placeholders fill them with sample
  // values, such as a version, numbers or the long path below.
  std::function<std::wstring(const std::wstring&)> fill = [](const std::wstring& text) { return text; };
};

// A path long enough to stretch the boxes whose messages it fills in.
constexpr wchar_t LongPath[] =
    L"C:\\Users\\Presenter\\Documents\\Orvenna Console\\Shows\\Opening night under the winter sky.ocsf";

// Twelve messages, each shown with its own style after its text is loaded in the current language
// and filled.
const ConsoleMessage Messages[] = {
    {19000, MB_YESNO | MB_ICONQUESTION},
    {3490, MB_YESNO | MB_ICONQUESTION},
    {9440, MB_YESNO | MB_ICONQUESTION | MB_DONTASKAGAIN},
    {9450, MB_ICONEXCLAMATION | MB_OK,
     [](const std::wstring& text) { return FormatText(text.c_str(), L"0.24.3"); }},
    {6010, MB_ICONERROR, [](const std::wstring& text) { return FormatText(text.c_str(), 144, 144); }},
    {4310, MB_ICONERROR, [](const std::wstring& text) { return FormatText(text.c_str(), 102031); }},
    {2150, MB_ICONERROR},
    {4490, MB_ICONEXCLAMATION | MB_OK},
    {4600, MB_ICONEXCLAMATION | MB_OK},
    {10960, MB_YESNO | MB_ICONQUESTION},
    {10980, MB_ICONEXCLAMATION | MB_OK,
     [](const std::wstring& text) { return FormatText(text.c_str(), LongPath); }},
    {9590, MB_ICONEXCLAMATION, [](const std::wstring& text) { return FormatText(text.c_str(), LongPath); }},
};

// Every button and check box a box can show, each in one row or another.
constexpr UINT ButtonRows[] = {
    MB_OK | MB_HELP,
    MB_OKCANCEL | MB_DONTDISPLAYAGAIN,
    MB_ABORTRETRYIGNORE,
    MB_YESNOCANCEL | MB_YESTOALL | MB_NOTOALL,
    MB_YESNO | MB_DONTASKAGAIN,
    MB_RETRYCANCEL,
    MB_CANCELTRYCONTINUE,
    MB_CONTINUEABORT,
    MB_SKIPSKIPALLCANCEL,
    MB_IGNOREIGNOREALLCANCEL,
};

// The console's own box, and the desktop's that a program without it gets.
struct MessageBoxKind {
  const char* name;
  // Shows the text with the given style; the test reads the box once it is the window in front.
  std::function<void(TestConsoleDlg&, const std::wstring&, UINT)> show;
};
const MessageBoxKind MessageBoxKinds[] = {
    {"console_message_box", [](TestConsoleDlg&, const std::wstring& text,
                               UINT style) { DoConsoleMessageBox(text.c_str(), style, 0); }},
    {"desktop_message_box",
     [](TestConsoleDlg& dlg, const std::wstring& text, UINT style) {
       // The console's main window is passed as the owner of the desktop's box.
       MessageBoxW(dlg.m_hWnd, text.c_str(), L"Orvenna Console", style);
     }},
};

// The message boxes' text: a static of no id of its own.
constexpr int MessageTextId = 0xFFFF;

// Captions that the dialogs draw over more than one line, by dialog and control.
struct WrappingCaption {
  const char* dialog;
  int id;
};
// Any caption not listed here, and not a transparent field or label, must fit on one line.
constexpr WrappingCaption WrappingCaptions[] = {
    {"console_message_box", MessageTextId},
    {"desktop_message_box", MessageTextId},
    {"options", 1845},
    {"about_box", 1101},
    {"monitoring_options", 1405},
    {"monitoring_options", 1406},
    {"monitoring_options", 11098},
    {"video_options", 509},
    {"video_options", 510},
};

// Matches dialog name and control id together, so an id that may wrap in one dialog must still fit
// on one line in every other.
bool MayWrap(const std::string& dialog, int id) {
  return std::any_of(std::begin(WrappingCaptions), std::end(WrappingCaptions),
                     [&](const WrappingCaption& c) { return dialog == c.dialog && id == c.id; });
}

// One caption as its control draws it: what it needs and the room it has, in pixels.
struct DrawnCaption {
  int id;
  std::wstring text;
  SIZE oneLine;  // on one line
  SIZE wrapped;  // broken at words within the room's width
  // The control's client area, less the margins DrawnCaptions takes off for push buttons, check
  // boxes, radios and group boxes.
  SIZE room;
  // The transparent fields and labels break their lines at blanks by design.
  bool wraps = false;
  // Some pixel of the control shows the text's colour.
  bool drawn = true;
};

// Whether any pixel of the control's own picture is of the text's colour; a glyph's edges blend
// into the background, so its cores are looked for.
bool ShowsTextColour(HWND control, const std::function<bool(COLORREF)>& isText) {
  RECT client{};
  GetClientRect(control, &client);
  HDC dc = GetDC(control);
  bool found = false;
  // Scans row by row and stops at the first matching pixel; a control with an empty client area
  // reports false.
  for (int y = 0; y < client.bottom && !found; ++y)
    for (int x = 0; x < client.right && !found; ++x)
      found = isText(GetPixel(dc, x, y));
  ReleaseDC(control, dc);
  return found;
}

// Strongly red: red above 200, green and blue below 100; RGB(230, 40, 40) passes, RGB(230, 120,
// 40) fails.
bool IsEditRed(COLORREF colour) {
  return GetRValue(colour) > 200 && GetGValue(colour) < 100 && GetBValue(colour) < 100;
}

// Near white: all three channels above 200, so RGB(210, 210, 210) passes and RGB(210, 190, 210)
// fails.
bool IsLabelWhite(COLORREF colour) {
  return GetRValue(colour) > 200 && GetGValue(colour) > 200 && GetBValue(colour) > 200;
}

// Newlines become '|' and anything outside ASCII becomes '?', so a Chinese caption prints as
// question marks of the same length.
std::string Printable(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text)
    out += c == L'\n' ? '|' : c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

SIZE Measure(HDC dc, const std::wstring& text, int width, UINT format) {
  RECT rect{0, 0, width, 0};
  // With DT_CALCRECT, DrawTextW draws nothing and sets the rectangle to the text's extent,
  // starting from the given width and zero height.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_CALCRECT);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

// The caption of a plain control, measured with the font the control draws with.
DrawnCaption MeasureWithFont(HWND control, HFONT font, const std::wstring& text, SIZE room, UINT prefix) {
  HDC dc = GetDC(control);
  // The font is selected only for the two measures, and the previous one is restored before the DC
  // is released.
  HGDIOBJ previous = SelectObject(dc, font);
  // The prefix argument decides whether '&' is measured as a mnemonic marker or as a character.
  DrawnCaption caption{GetDlgCtrlID(control), text, Measure(dc, text, room.cx, DT_SINGLELINE | prefix),
                       Measure(dc, text, room.cx, DT_WORDBREAK | prefix), room};
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  return caption;
}

// An image button's caption at its fitted size: its widest line within the picture's inner box,
// its last line above the button's bottom.
DrawnCaption MeasureImageButton(CBtnPlanet& key) {
  const std::wstring text = key.GetWindowText();
  CClientDC dc(&key);
  CRect client;
  key.GetClientRect(&client);
  // The button picks its caption font for its own client rectangle, so the font is measured at the
  // size it is actually drawn.
  const LOGFONTW font = key.CaptionFont(dc, client);
  CFont drawn;
  drawn.CreateFontIndirect(&font);
  CFont* previous = dc.SelectObject(&drawn);
  const CSize measured = CBtnPlanet::LinesExtent(dc, text);
  dc.SelectObject(previous);
  // CaptionTop gives where the first line starts; adding the lines' height gives where the last
  // line ends, which is compared with the client height.
  const int top = CaptionTop(client.Height(), font.lfHeight, CaptionLineCount(text), false);
  const SIZE lines{measured.cx, top + measured.cy};
  // The width loses the caption rim on both sides, so a 100-pixel-wide button leaves 100 minus
  // twice the rim.
  const SIZE room{client.Width() - 2 * ImageButtonCaptionRim, client.Height()};
  // oneLine and wrapped get the same measure, because the button's lines are already broken the
  // way it draws them.
  return {key.GetDlgCtrlID(), text, lines, lines, room};
}

// Every visible caption of the dialog's controls.
std::vector<DrawnCaption> DrawnCaptions(HWND dialog) {
  std::vector<DrawnCaption> captions;
  // Only direct children are visited, in z-order; controls inside a child window are not reached.
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    // FromHandlePermanent returns an object only when one is attached, so the dynamic_casts below
    // recognise the console's own control classes and plain Win32 controls fall through to the
    // class-name checks.
    CWnd* wrapper = CWnd::FromHandlePermanent(child);
    wchar_t className[32]{};
    GetClassNameW(child, className, 32);
    // FromHandle makes a temporary wrapper when none is attached, so every child's text can be
    // read.
    const std::wstring text = CWnd::FromHandle(child)->GetWindowText();
    if (text.empty()) continue;
    RECT client{};
    GetClientRect(child, &client);
    // The client rectangle's left and top are 0, so its right and bottom are its size.
    const SIZE size{client.right, client.bottom};
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0));
    // These checks come before the class-name ones, so a control of the console's classes is
    // measured with the font it draws with rather than its WM_GETFONT font.
    if (auto* key = dynamic_cast<CBtnPlanet*>(wrapper)) {
      captions.push_back(MeasureImageButton(*key));
    } else if (auto* coloured = dynamic_cast<CClrButton*>(wrapper)) {
      CClientDC dc(coloured);
      const CRect item(0, 0, size.cx, size.cy);
      const LOGFONTW symbol = coloured->CaptionFont(dc, item);
      // A font made only for this measure and deleted right after it.
      HFONT drawn = CreateFontIndirectW(&symbol);
      // The room is the button's own caption rectangle, not its whole client area.
      const CRect room = CClrButton::CaptionRoom(item);
      captions.push_back(MeasureWithFont(child, drawn, text, {room.Width(), room.Height()}, 0));
      DeleteObject(drawn);
    } else if (auto* label = dynamic_cast<CStaticEx*>(wrapper)) {
      CClientDC dc(label);
      const LOGFONTW fitted = label->TextFont(dc);
      HFONT drawn = CreateFontIndirectW(&fitted);
      captions.push_back(MeasureWithFont(child, drawn, text, size, 0));
      DeleteObject(drawn);
      // Labels always use the word-broken measure and must show near-white pixels in their own DC.
      captions.back().wraps = true;
      captions.back().drawn = ShowsTextColour(child, IsLabelWhite);
    } else if (auto* field = dynamic_cast<CEditEx*>(wrapper)) {
      std::wstring shown = text;
      CClientDC dc(field);
      // shown starts as the window text and is what gets measured; if it ends up empty, the field
      // gives no caption.
      const LOGFONTW fitted = field->TextFont(dc, shown);
      if (shown.empty()) continue;
      HFONT drawn = CreateFontIndirectW(&fitted);
      captions.push_back(MeasureWithFont(child, drawn, shown, size, 0));
      DeleteObject(drawn);
      // Fields use the word-broken measure too, and must show strongly red pixels.
      captions.back().wraps = true;
      captions.back().drawn = ShowsTextColour(child, IsEditRed);
    } else if (std::wstring(className) == L"Static") {
      // Only text styles are measured; icons, bitmaps, frames and rectangles have no caption to
      // fit.
      const DWORD type = style & SS_TYPEMASK;
      if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_SIMPLE &&
          type != SS_LEFTNOWORDWRAP)
        continue;
      // Measured with the font the control reports; without SS_NOPREFIX an '&' is measured as a
      // mnemonic, which is how the static draws it.
      captions.push_back(MeasureWithFont(child, font, text, size, (style & SS_NOPREFIX) ? DT_NOPREFIX : 0));
    } else if (std::wstring(className) == L"Button") {
      const DWORD type = style & BS_TYPEMASK;
      SIZE room = size;
      if (type == BS_GROUPBOX) {
        // A group box's title gets the width less 16, so a 200-wide box leaves 184.
        room.cx -= 16;
      } else if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
                 type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE) {
        // Check boxes and radios lose 13 + 4 = 17 pixels of width, so a 120-wide check box leaves
        // 103 for its text.
        room.cx -= 13 + 4;
      } else if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
        // Push buttons lose 2*4 + 2*2 + 2 = 14 pixels of width and 2*2 + 2*2 + 2 = 10 of height,
        // so a 75 by 23 button leaves 61 by 13.
        room = {size.cx - 2 * 4 - 2 * 2 - 2, size.cy - 2 * 2 - 2 * 2 - 2};
      } else {
        // Other button styles, owner-drawn among them, are not measured.
        continue;
      }
      captions.push_back(MeasureWithFont(child, font, text, room, 0));
    }
  }
  return captions;
}

bool Within(SIZE need, SIZE room) {
  // Both dimensions must fit, and an equal size counts as fitting.
  return need.cx <= room.cx && need.cy <= room.cy;
}

void ExpectDrawnWhole(const std::string& dialog, const std::vector<DrawnCaption>& captions) {
  for (const DrawnCaption& caption : captions) {
    SCOPED_TRACE(testing::Message() << dialog << " " << caption.id << " \"" << Printable(caption.text)
                                    << "\"");
    // Transparent fields and labels, and the captions listed as wrapping, are judged by their
    // word-broken size; every other caption is judged by its one-line size.
    const bool wraps = caption.wraps || MayWrap(dialog, caption.id);
    const SIZE need = wraps ? caption.wrapped : caption.oneLine;
    EXPECT_TRUE(Within(need, caption.room)) << (wraps ? "wrapped " : "one line ") << need.cx << "x" << need.cy
                                            << " in " << caption.room.cx << "x" << caption.room.cy;
    // A caption that fits can still fail here, because only labels and fields can set drawn to
    // false.
    EXPECT_TRUE(caption.drawn) << "holds its text and draws none of it";
  }
}

// Texts every language shows as English does: symbols, numbers, names of catalogues, bodies and
// programs, and the keys whose words stay the same for every presenter.
std::set<std::wstring> SameInEveryLanguage() {
  // Texts are compared whole, so a text is spared only when it equals an entry exactly.
  std::set<std::wstring> same = {L"'",
                                 L"_",
                                 L"<",
                                 L">",
                                 L"<<",
                                 L">>",
                                 L"?",
                                 L"...",
                                 L"x:",
                                 L"y:",
                                 L"00:00:00",
                                 L"1000",
                                 L"CLOSE",
                                 L"B.C./A.D.",
                                 L"PLUTONE",
                                 L"VESTA",
                                 L"MESSIER",
                                 L"MESSIER 1-30",
                                 L"MESSIER 31-60",
                                 L"MESSIER 61-90",
                                 L"MESSIER 91-110",
                                 L"MPV Player",
                                 L"Windows Media Player"};
  // Adds each single digit, each capital letter, and the labels #1: to #16:.
  for (wchar_t key = L'0'; key <= L'9'; ++key)
    same.insert(std::wstring(1, key));
  for (wchar_t key = L'A'; key <= L'Z'; ++key)
    same.insert(std::wstring(1, key));
  for (int button = 1; button <= 16; ++button)
    same.insert(L"#" + std::to_wstring(button) + L":");
  return same;
}

// English texts of the dialogs that still wait for their translation, by dialog.
struct StillEnglish {
  const char* dialog;
  const wchar_t* text;
};
// Each entry spares one text in one dialog only; the same text in any other dialog is still
// reported.
const StillEnglish WaitingForTranslation[] = {
    {"about_box", L"About Orvenna Console"},
    {"about_box",
     L"5.2.3 - Orvenna Console, a presenter's console for planetarium shows.\n\nHalcyra Software\n\nThis "
     L"software is "
     L"designed to be used with a digital planetarium system (fisyeye lens only!)."},
    {"about_box", L"OK"},
    {"advanced_options", L"Emergency Image File"},
    {"advanced_options", L"Player video"},
    {"advanced_options", L"Transparency: "},
    {"date_keypad", L"Cancel"},
    {"date_keypad", L"OK"},
    {"date_keypad", L"UTC / Local"},
    {"date_keypad", L"ZERO"},
    {"event_comment", L"Cancel"},
    {"event_editor", L"A body"},
    {"event_editor", L"A name"},
    {"event_editor", L"Event"},
    {"event_editor", L"Latitude"},
    {"event_editor", L"Longitude"},
    {"event_editor", L"Memo"},
    {"event_editor", L"Select an object at the end"},
    {"event_editor", L"Standing on"},
    {"file_picker", L"Choose a file"},
    {"layout_chooser", L"Cancel"},
    {"layout_chooser", L"Console on Primary screen"},
    {"layout_chooser", L"Console on Seconday Screen"},
    {"layout_chooser", L"Dome edition: the console and Orvenna on two monitors"},
    {"layout_chooser", L"OK"},
    {"layout_chooser", L"Orvenna Console - Edition"},
    {"layout_chooser", L"Training edition: both in windows on one screen"},
    {"layout_chooser", L"Which edition do you want to run? "},
    {"monitoring_options", L"Monitoring window"},
    {"multimedia_panel", L"Multimedia window"},
    {"multimedia_setup", L"Multimedia Management"},
    {"options", L"Number of monitors attached:"},
    {"options", L"System Info:"},
    {"pdf_list", L"Cancel"},
    {"pdf_list", L"Open"},
    {"pdf_list", L"PDF documents"},
    {"pdf_viewer", L"PDF viewer"},
    {"player", L"Player"},
    {"search", L"OK"},
    {"search", L"SPACE"},
    {"search_inside_constellations", L"OK"},
    {"search_inside_constellations", L"SPACE"},
    {"slide_remote", L"Slide show remote"},
    {"slide_show", L"Slide show"},
};

bool WaitsForTranslation(const std::string& dialog, const std::wstring& text) {
  return std::any_of(std::begin(WaitingForTranslation), std::end(WaitingForTranslation),
                     [&](const StillEnglish& e) { return dialog == e.dialog && text == e.text; });
}

// What a presenter reads on a window: its title, its controls' captions and their tooltips.
std::vector<std::wstring> TextsShown(HWND window) {
  // The title comes first, then every caption DrawnCaptions finds, so hidden controls, empty texts
  // and non-text statics add nothing.
  std::vector<std::wstring> texts{CWnd::FromHandle(window)->GetWindowText()};
  for (const DrawnCaption& caption : DrawnCaptions(window))
    texts.push_back(caption.text);
  // Every top-level tooltip window is searched, and each tool is kept only when its window is this
  // window or one of its descendants.
  for (HWND tooltip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); tooltip != nullptr;
       tooltip = FindWindowExW(nullptr, tooltip, TOOLTIPS_CLASSW, nullptr)) {
    const LRESULT count = SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0);
    for (LRESULT index = 0; index < count; ++index) {
      TOOLINFOW tool{};
      tool.cbSize = sizeof(tool);
      if (!SendMessageW(tooltip, TTM_ENUMTOOLSW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tool)))
        continue;
      // With TTF_IDISHWND the tool's id is the control's handle; otherwise hwnd holds the window
      // that contains the tool.
      HWND owner = (tool.uFlags & TTF_IDISHWND) ? reinterpret_cast<HWND>(tool.uId) : tool.hwnd;
      if (owner != window && !IsChild(window, owner)) continue;
      wchar_t text[1024]{};
      tool.lpszText = text;
      // The buffer's size in characters goes in wParam, and the tooltip fills the text through
      // lpszText.
      SendMessageW(tooltip, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&tool));
      texts.emplace_back(text);
    }
  }
  return texts;
}

// The texts of a window that are English where the language has a text of its own.
std::vector<std::wstring> EnglishLeftIn(const std::string& dialog, const std::vector<std::wstring>& shown,
                                        int language) {
  // The English and common sets are built once per run; the language's own table is loaded on
  // every call.
  static const std::set<std::wstring> english = EnglishTexts();
  static const std::set<std::wstring> same = SameInEveryLanguage();
  const std::set<std::wstring> translated = StringTableTexts(language);
  std::vector<std::wstring> left;
  // A text counts only when English has it, the language's table lacks it, it is not common to
  // every language, and it is not waiting for translation in this dialog.
  for (const std::wstring& text : shown)
    if (english.contains(text) && !translated.contains(text) && !same.contains(text) &&
        !WaitsForTranslation(dialog, text))
      left.push_back(text);
  return left;
}

// The first of the box's own push buttons other than Help, which ends it.
int AnswerOf(HWND box) {
  // Children are visited in z-order, so the answer is the first push button met; a box with no
  // push button other than Help is answered with IDCANCEL.
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t className[32]{};
    GetClassNameW(child, className, 32);
    const DWORD type = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE)) & BS_TYPEMASK;
    if (std::wstring(className) == L"Button" && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) &&
        GetDlgCtrlID(child) != IDHELP)
      return GetDlgCtrlID(child);
  }
  return IDCANCEL;
}

class DialogCaptionsTest : public ConsoleDialogTest, public ::testing::WithParamInterface<Language> {
 protected:
  // One 1920 by 1080 monitor for every language.
  DialogCaptionsTest() : ConsoleDialogTest(std::vector<RECT>{{0, 0, 1920, 1080}}) {}

  void SetUp() override {
    // The language is written before anything starts, so the console reads it as it opens.
    SettingsWriter().Dword(L"Language", GetParam().index);
    PrepareMedia();
    WriteConsoleOptions();
    StartOrvenna();
    StartDialog([](TestConsoleDlg& dlg) { dlg.runStartUp = true; });
    ChooseLayout(CWhichEdition::TrainingRadio);
    // Advances the machine by 20000 so the start-up finishes before the checks.
    machine.advance(20000);
    ASSERT_EQ(MessageBoxShown(), nullptr) << MessageBoxText(MessageBoxShown());
    ASSERT_NE(MainDialog(), nullptr);
    // What the application object does before the main dialog opens, for the PDF viewer's control.
    Run([](TestConsoleDlg&) {
      AfxOleInit();
      AfxEnableControlContainer();
    });
  }

  void PrepareMedia() {
    // Drive C of the machine is a folder under its data folder, so these files appear at C:\Shows,
    // where the dialogs look.
    const std::filesystem::path shows = machine.data_folder() / "C" / "Shows";
    std::filesystem::create_directories(shows);
    for (const wchar_t* name : ShowFiles)
      std::ofstream(shows / name) << "x";
    ASSERT_EQ(pdf_reader::install_pdf_reader(), ERROR_SUCCESS);
    std::ofstream(shows / "Talk notes.pdf", std::ios::binary)
        << pdf_reader::write_pdf(pdf_reader::numbered_pages(2));
    // The stored buttons are loaded first, so any slot past the ten listed keeps its loaded value,
    // while folders past them stay false.
    ScriptButtons buttons = LoadScriptButtons();
    std::array<bool, MultimediaButtonCount> folders{};
    for (std::size_t k = 0; k < std::size(MediaButtons); ++k) {
      buttons.types[k] = MediaButtons[k].type;
      buttons.names[k] = MediaButtons[k].path;
      folders[k] = MediaButtons[k].folder;
    }
    SaveScriptButtons(buttons);
    SaveUseFolderFlags(folders);
  }

  // Opens the dialog, reads its captions, writes its picture when asked and closes it.
  std::vector<DrawnCaption> CaptionsOf(const GalleryDialog& shown) {
    std::vector<DrawnCaption> captions;
    Read(shown, [&](HWND dialog) { captions = DrawnCaptions(dialog); });
    return captions;
  }

  // Opens the dialog, lets read look at it inside the console, writes its picture when asked and
  // closes it.
  void Read(const GalleryDialog& shown, const std::function<void(HWND)>& read) {
    // The main dialog is taken first, so a dialog that failed to open can be told apart from it.
    HWND main = MainDialog();
    Run([&shown](TestConsoleDlg& dlg) { shown.run(dlg); });
    // A viewer is found by its title; otherwise the window in front after run is taken as the
    // dialog.
    HWND dialog = shown.viewerTitle ? FindWindowW(WC_DIALOG, shown.viewerTitle) : user.target_window();
    EXPECT_NE(dialog, main) << shown.name << " did not open";
    if (dialog == main || dialog == nullptr) return;
    // A message box in front is reported with its text, and the dialog is left open and unread.
    if (HWND box = MessageBoxShown()) {
      ADD_FAILURE() << shown.name << " told the presenter: " << Printable(MessageBoxText(box));
      return;
    }
    if (shown.then) {
      Run([&](TestConsoleDlg&) { shown.then(dialog); });
      // Lets the then step's effects settle before the captions are read.
      machine.run_until_idle();
    }
    Run([&](TestConsoleDlg&) { read(dialog); });
    // Pictures are written only when OC_DIALOG_PICTURES is set, one per entry named after it, such
    // as options.png.
    if (const char* folder = std::getenv("OC_DIALOG_PICTURES")) {
      std::filesystem::create_directories(folder);
      EXPECT_TRUE(view::write_screenshot(machine,
                                         std::filesystem::path(folder) / (std::string(shown.name) + ".png")));
    }
    if (shown.viewerTitle) {
      // A viewer is closed with an IDCANCEL command and must be gone after 1000 of machine time.
      SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
      machine.advance(1000);
      EXPECT_FALSE(IsWindow(dialog)) << shown.name << " did not close";
      return;
    }
    Run([dialog](TestConsoleDlg&) {
      // A modal dialog is ended with IDCANCEL from inside the console, and the main dialog must be
      // in front again after 1000 of machine time.
      static_cast<CDialog*>(CWnd::FromHandlePermanent(dialog))->EndDialog(IDCANCEL);
    });
    machine.advance(1000);
    EXPECT_EQ(user.target_window(), main) << shown.name << " did not close";
  }

  driver::DesktopUser user{machine};
  std::shared_ptr<pdf_reader::ReaderProbe> reader = pdf_reader::register_pdf_reader(machine);
};

TEST_P(DialogCaptionsTest, EveryCaptionOfEveryDialogIsDrawnWhole) {
  // Every gallery dialog is checked in turn; each failure names the dialog, the control id and the
  // text.
  for (const GalleryDialog& shown : Gallery)
    ExpectDrawnWhole(shown.name, CaptionsOf(shown));
}

TEST_P(DialogCaptionsTest, EveryTextOfEveryDialogIsInTheInterfaceLanguage) {
  const int language = static_cast<int>(GetParam().index);
  if (language == 0) GTEST_SKIP() << "English is the language the others are read against";
  auto expectTranslated = [language](const char* name, HWND window) {
    for (const std::wstring& text : EnglishLeftIn(name, TextsShown(window), language))
      ADD_FAILURE() << name << " shows \"" << Printable(text) << "\" in English";
  };
  HWND main = MainDialog();
  // The main window is checked first, before any gallery dialog opens.
  Run([&](TestConsoleDlg&) { expectTranslated("main_window", main); });
  for (const GalleryDialog& shown : Gallery)
    Read(shown, [&](HWND dialog) { expectTranslated(shown.name, dialog); });
}

TEST_P(DialogCaptionsTest, EveryMessageBoxShowsItsTextAndButtonsWhole) {
  const DWORD language = GetParam().index;
  std::vector<std::pair<std::wstring, UINT>> boxes;
  // The texts come from the console's own string table.
  Run([&](TestConsoleDlg&) {
    for (const ConsoleMessage& message : Messages)
      boxes.emplace_back(message.fill(LoadConsoleString(message.text + language)), message.style);
    // Every button row reuses the first message's text, so only the buttons change from box to
    // box.
    for (UINT row : ButtonRows)
      boxes.emplace_back(LoadConsoleString(Messages[0].text + language), row);
  });
  // Both kinds show every box: 12 messages plus 10 button rows give 22 boxes per kind.
  for (const MessageBoxKind& kind : MessageBoxKinds) {
    for (const auto& [text, style] : boxes) {
      SCOPED_TRACE(testing::Message() << kind.name << " style " << std::hex << style);
      HWND main = MainDialog();
      Run([&](TestConsoleDlg& dlg) { kind.show(dlg, text, style); });
      // The box is taken to be the window in front once show returns.
      HWND box = user.target_window();
      ASSERT_NE(box, main) << Printable(text) << " did not show";
      std::vector<DrawnCaption> captions;
      Run([&](TestConsoleDlg&) { captions = DrawnCaptions(box); });
      ExpectDrawnWhole(kind.name, captions);
      // The box's text static must be among the captions; a box whose text was not read fails
      // here.
      EXPECT_TRUE(std::any_of(captions.begin(), captions.end(),
                              [](const DrawnCaption& caption) { return caption.id == MessageTextId; }))
          << Printable(text) << " was not read";
      RECT frame{};
      GetWindowRect(box, &frame);
      MONITORINFO monitor{};
      monitor.cbSize = sizeof(monitor);
      GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor);
      RECT whole{};
      // The frame must lie wholly in the work area: the intersection must exist and equal the
      // frame, so a box cut off by the taskbar or the screen's edge fails.
      EXPECT_TRUE(IntersectRect(&whole, &frame, &monitor.rcWork) && EqualRect(&whole, &frame))
          << Printable(text) << " runs off its monitor's work area";
      // Answered with its own push button, so each box closes before the next one opens.
      SendMessageW(box, WM_COMMAND, MAKEWPARAM(AnswerOf(box), BN_CLICKED), 0);
      machine.advance(1000);
      ASSERT_FALSE(IsWindow(box)) << "the box did not close";
    }
  }
}

// The main window's texts, in the training window and over a whole monitor: its keys' captions,
// its labels (the events' memos among them), the status line with each notice it shows and the
// information box with a planet's data.
struct MainWindowLayout {
  const char* name;
  int radio;
};
// Training picks the training radio, and dome picks the two-monitor radio.
const MainWindowLayout MainWindowLayouts[] = {{"training", CWhichEdition::TrainingRadio},
                                              {"dome", CWhichEdition::TwoMonitorRadio}};

// Notices of the status line by their string ids, and after them the texts built around them.
constexpr UINT StatusNotices[] = {4220, 3700, 8540, 3990, 4110, 4190, 4210};
constexpr wchar_t LongMemo[] = L"Eclissi di Luna";
constexpr int MarsButton = 1016;

class MainWindowTextsTest : public ConsoleDialogTest,
                            public ::testing::WithParamInterface<std::tuple<Language, MainWindowLayout>> {
 protected:
  // Two monitors side by side, so the dome layout has a second screen.
  MainWindowTextsTest() : ConsoleDialogTest(std::vector<RECT>{{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}}) {}

  void SetUp() override {
    SettingsWriter settings;
    settings.Dword(L"Language", std::get<0>(GetParam()).index);
    // Each of the five memo slots gets the same memo, with its Act value set to 1.
    for (int slot = 1; slot <= 5; ++slot) {
      settings.Text(L"Memo_" + std::to_wstring(slot), LongMemo);
      settings.Dword(L"Act_" + std::to_wstring(slot), 1);
    }
    WriteConsoleOptions();
    StartOrvenna();
    StartDialog([](TestConsoleDlg& dlg) { dlg.runStartUp = true; });
    ChooseLayout(std::get<1>(GetParam()).radio);
    machine.advance(20000);
    ASSERT_EQ(MessageBoxShown(), nullptr) << MessageBoxText(MessageBoxShown());
  }

  void ExpectMainWindowWhole(const std::string& when) {
    SCOPED_TRACE(when);
    // Runs until idle first, so the captions are read after the console has updated the window.
    machine.run_until_idle();
    std::vector<DrawnCaption> captions;
    Run([&](TestConsoleDlg& dlg) { captions = DrawnCaptions(dlg.m_hWnd); });
    ExpectDrawnWhole("main_window", captions);
  }
};

TEST_P(MainWindowTextsTest, EveryTextFieldAndLabelOfTheMainWindowIsDrawnWhole) {
  const DWORD language = std::get<0>(GetParam()).index;
  ExpectMainWindowWhole("as it starts");
  // Clicks the Mars button and runs what it starts to its end, so the information box shows Mars's
  // data.
  RunToEnd([](TestConsoleDlg& dlg) { dlg.OnPlanetButton(MarsButton); });
  ExpectMainWindowWhole("with Mars's data");
  // A fixed first notice, then seven loaded in the language, giving eight notices in all.
  std::vector<std::wstring> notices{L"SCRIPT \u25A0"};
  Run([&](TestConsoleDlg&) {
    for (UINT notice : StatusNotices)
      notices.push_back(LoadConsoleString(notice + language));
  });
  // The last notice gets Mars and the one before it Mars (00:58), standing in for the texts the
  // console builds around them.
  notices.back() += L"Mars";
  notices[notices.size() - 2] += L"Mars (00:58)";
  for (const std::wstring& notice : notices) {
    // Each notice is put on the status line in turn, and the whole window is checked again.
    Run([&](TestConsoleDlg& dlg) { dlg.SetDlgItemText(COrvennaConsoleDlg::StatusLineId, notice.c_str()); });
    ExpectMainWindowWhole(Printable(notice));
  }
}

// One instance per language and layout, 6 x 2 = 12, named like Italian_dome.
INSTANTIATE_TEST_SUITE_P(LanguagesAndLayouts, MainWindowTextsTest,
                         ::testing::Combine(::testing::ValuesIn(Languages),
                                            ::testing::ValuesIn(MainWindowLayouts)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

// One instance per language, each named after it, such as Chinese.
INSTANTIATE_TEST_SUITE_P(Languages, DialogCaptionsTest, ::testing::ValuesIn(Languages),
                         [](const ::testing::TestParamInfo<Language>& info) { return info.param.name; });

}  // namespace
