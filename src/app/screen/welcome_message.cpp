// The welcome text written on Orvenna's screen when the show's stopwatch starts, as set in
// WelcomeOC.ini in Orvenna's user folder.
#include <algorithm>
#include <cwchar>
#include <cwctype>

#include "platform/win/window_api.h"
#include "src/app/console_notices.h"
#include "src/app/console_timers.h"
#include "src/app/orvenna_console_dlg.h"
#include "src/link/script_literal.h"
#include "src/settings/console_settings.h"
#include "src/settings/ini_files.h"
#include "src/util/compare_no_case.h"
#include "src/util/format_text.h"
#include "src/util/text_trim.h"

namespace {

constexpr wchar_t WelcomeIni[] = L"WelcomeOC.ini";
constexpr wchar_t WelcomeSection[] = L"Message";
// Counted in characters together with their marks, not in wchar_t units (see FirstCharacters).
constexpr std::size_t MaxTextLength = 60;
// Used whenever fontcolor is not a leading character followed by six hexadecimal digits.
constexpr wchar_t DefaultColour[] = L"ff5555";
constexpr UINT FlyByNoticeMs = 4000;
constexpr UINT RecordingNoticeMs = 5000;
// Expected run time passed to RunScriptFor for the welcome script.
constexpr int WelcomeExpectedMs = 4500;
constexpr DWORD AfterRunMs = 200;
// Pixels above and below the centre line at which the two labels are placed.
constexpr int LabelOffset = 200;

// Bounds are inclusive; otherwise is the value used for text out of range or not a whole number.
struct Range {
  int low;
  int high;
  int otherwise;
};
// Duration from 0 to 60 seconds, or 10; font size from 5 to 50, or 20.
constexpr Range DurationRange{0, 60, 10};
constexpr Range FontSizeRange{5, 50, 20};

int ReadInRange(std::wstring_view text, Range range) {
  const std::wstring digits(text);
  wchar_t* end = nullptr;
  const long value = std::wcstol(digits.c_str(), &end, 10);
  // The whole text must be read: "12s" stops at 's', and empty text gives nothing, so both take
  // the default, as do "75" and "-3" for the duration; wcstol clamps an overlong number, which
  // then falls above high.
  if (digits.empty() || *end != L'\0' || value < range.low || value > range.high) return range.otherwise;
  return static_cast<int>(value);
}

// The six hexadecimal digits after the "#" (whatever the first character is); anything else would
// reach Orvenna as a colour it cannot read.
std::wstring ReadColour(std::wstring_view text) {
  constexpr std::size_t ColourDigits = 6;
  // Drops the first character without checking it: "#1a2B3c" gives "1a2B3c", while "1a2b3c" leaves
  // five digits and takes the default.
  const std::wstring_view digits = text.empty() ? text : text.substr(1);
  const bool wellFormed =
      digits.size() == ColourDigits &&
      std::all_of(digits.begin(), digits.end(), [](wchar_t c) { return std::iswxdigit(c) != 0; });
  return wellFormed ? std::wstring(digits) : std::wstring(DefaultColour);
}

// Also joins the character after it to the one before, so both count as one character.
constexpr wchar_t ZeroWidthJoiner = L'\x200D';

struct CodePointRange {
  wchar_t first;
  wchar_t last;
};
// Marks drawn onto the character before them (a decomposed "ş" is "s" and a cedilla), and the
// joiners and selectors that make one character of several code points.
constexpr CodePointRange JoiningMarks[] = {
    {L'\x0300', L'\x036F'}, {L'\x1AB0', L'\x1AFF'},
    {L'\x1DC0', L'\x1DFF'}, {ZeroWidthJoiner, ZeroWidthJoiner},
    {L'\x20D0', L'\x20FF'}, {L'\xFE00', L'\xFE0F'},
    {L'\xFE20', L'\xFE2F'},
};

bool JoinsThePreviousCharacter(wchar_t c) {
  return std::any_of(std::begin(JoiningMarks), std::end(JoiningMarks),
                     [c](const CodePointRange& range) { return c >= range.first && c <= range.last; });
}

// The first characters of the text, each whole with the marks on it.
std::wstring FirstCharacters(const std::wstring& text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t taken = 0; end < text.size(); ++end) {
    // A mark, or the character after a joiner, stays part of the current character and is not
    // counted.
    if (end > 0 && (JoinsThePreviousCharacter(text[end]) || text[end - 1] == ZeroWidthJoiner)) continue;
    // With count 2, "ab" + U+0301 + "c" stops at 'c' and keeps "ab" with its mark; a count of 0
    // gives empty text.
    if (taken == count) break;
    ++taken;
  }
  return text.substr(0, end);
}

}  // namespace

std::optional<WelcomeMessage> ParseWelcomeMessage(const WelcomeKeyReader& read) {
  std::optional<std::wstring> values[5];
  constexpr const wchar_t* Keys[] = {L"visible", L"text", L"duration", L"fontsize", L"fontcolor"};
  for (std::size_t i = 0; i < std::size(Keys); ++i) {
    values[i] = read(Keys[i]);
    // All five keys must be present, or there is no message at all.
    if (!values[i]) return std::nullopt;
    *values[i] = std::wstring(StripWhiteSpace(*values[i]));
  }
  // Only "true" or "on", in any case, shows the message.
  if (CompareTextNoCase(*values[0], L"true") != 0 && CompareTextNoCase(*values[0], L"on") != 0)
    return std::nullopt;
  WelcomeMessage message;
  message.text = FirstCharacters(*values[1], MaxTextLength);
  message.durationSeconds = ReadInRange(*values[2], DurationRange);
  message.fontSize = ReadInRange(*values[3], FontSizeRange);
  message.colour = ReadColour(*values[4]);
  return message;
}

std::wstring BuildWelcomeScript(const WelcomeMessage& message, int width, int height) {
  const int x = width / 2;
  // Whole seconds through integer division: a duration of 7 gives two waits of 3 seconds.
  const int halfDuration = message.durationSeconds / 2;
  std::wstring script = L"LabelMgr.deleteAllLabels();\rcore.setFlagGravityLabels(true);\r";
  // Two passes, one label above the centre and one below; for a height of 1080 and size 20 the y
  // values are 320 and 720.
  for (int y : {height / 2 - message.fontSize - LabelOffset, height / 2 - message.fontSize + LabelOffset}) {
    // ScriptStringLiteral turns the text and the "#"-prefixed colour into script string literals.
    script += FormatText(L"lab1 = LabelMgr.labelScreen(%s, %d, %d, true, %d, %s);\r",
                         ScriptStringLiteral(message.text).c_str(), x, y, message.fontSize,
                         ScriptStringLiteral(L"#" + message.colour).c_str());
    script += L"LabelMgr.setLabelShow(lab1, true);\r";
    script += FormatText(L"core.wait(%d);\r", halfDuration);
    script += L"LabelMgr.setLabelShow(lab1, false);\rcore.wait(2);\r";
  }
  return script + L"LabelMgr.deleteLabel(lab1);\r";
}

void COrvennaConsoleDlg::ShowWelcomeMessage() {
  const unsigned language = ReadLanguage();
  if (flyByRunning) {
    KillTimer(StatusLineTimer);
    ShowStatusMessage(FlyByNotice + language, FlyByNoticeMs);
    return;
  }
  const std::optional<WelcomeMessage> message = ParseWelcomeMessage(
      [](const wchar_t* key) { return ReadTextIniEntry(WelcomeIni, WelcomeSection, key); });
  if (!message) return;
  HWND main = FindPlanetariumWindow();
  if (main == nullptr) return;
  RECT client{};
  ::GetClientRect(main, &client);
  int width = client.right - client.left;
  int height = client.bottom - client.top;
  // The live monitor's screen, when the start-up could measure it.
  if (ConsoleLayout == TwoMonitorLayout && liveMonitorScreen.width > 0 && liveMonitorScreen.height > 0) {
    width = liveMonitorScreen.width;
    height = liveMonitorScreen.height;
  }
  const std::wstring script = BuildWelcomeScript(*message, width, height);
  // Checked after the script is built: while recording, the message is refused with a notice and
  // nothing runs.
  if (RecorderState != RecorderIdle) {
    ShowStatusMessage(NotDuringRecordingNotice + language, RecordingNoticeMs);
    return;
  }
  if (!RunScriptFor(ScriptOwner::Action, script, L"messageOC.ovs", false, WelcomeExpectedMs)) return;
  // Holds the flag for the duration plus 2 seconds: 10 seconds gives 12000 ms.
  HoldScriptFlag(static_cast<UINT>((message->durationSeconds + 2) * 1000));
  // Blocks the dialog's thread for 200 ms after the run starts.
  Sleep(AfterRunMs);
}
