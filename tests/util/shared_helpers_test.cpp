/*
 * Tests small shared helpers: splitting text on delimiter characters, strict decimal parsing,
 * case-insensitive ordering, year/month/day date text, elapsed milliseconds and folder listings by
 * file kind. Pure text helpers run as plain tests. Helpers that touch the clock, the time zone or
 * the file system run under the DesktopTest fixture, whose machine clock a test advances by hand.
 * Table-driven tests loop over their cases and tag each failure with the input text.
 */
#include <algorithm>

#include "src/util/compare_no_case.h"
#include "src/util/date_text.h"
#include "src/util/folder_listings.h"
#include "src/util/number_text.h"
#include "src/util/split_string.h"
#include "src/util/stopwatch.h"
#include "tests/platform/desktop_fixture.h"
#include "tests/platform/file_helpers.h"

namespace {

// One SplitString input: the text, the set of delimiter characters and the pieces it should yield.
struct SplitCase {
  const wchar_t* text;
  const wchar_t* delimiters;
  std::vector<std::wstring> pieces;
};

// Each delimiter character splits on its own, as the " ." case shows. Leading and inner empty
// pieces are kept, a trailing delimiter adds no empty piece, and empty text yields nothing.
TEST(SharedHelpersTest, SplitStringKeepsInnerEmptyPieces) {
  for (const SplitCase& c : {
           SplitCase{L"Orvenna 0.18.2", L" .", {L"Orvenna", L"0", L"18", L"2"}},
           SplitCase{L"a,,b", L",", {L"a", L"", L"b"}},
           SplitCase{L"a,", L",", {L"a"}},
           SplitCase{L",a", L",", {L"", L"a"}},
           SplitCase{L"", L",", {}},
           SplitCase{L"no delimiter", L",", {L"no delimiter"}},
       }) {
    // Seeded with "kept" so the test shows that SplitString appends rather than clearing, and that
    // its return value counts only the pieces it added.
    std::vector<std::wstring> pieces{L"kept"};
    EXPECT_EQ(SplitString(c.text, c.delimiters, pieces), static_cast<int>(c.pieces.size())) << c.text;
    pieces.erase(pieces.begin());
    EXPECT_EQ(pieces, c.pieces) << c.text;
  }
}

// A value of std::nullopt means ReadPlainDecimal must reject the text.
struct PlainDecimalCase {
  const wchar_t* text;
  std::optional<double> value;
};

// Only digits with at most one point and at least one digit pass. Signs, spaces, hex, exponents,
// inf, nan and trailing words all fail.
TEST(SharedHelpersTest, PlainDecimalsAreDigitsWithAtMostOnePoint) {
  for (const PlainDecimalCase& c : {
           PlainDecimalCase{L"0.5", 0.5},
           PlainDecimalCase{L".25", 0.25},
           PlainDecimalCase{L"12", 12.0},
           PlainDecimalCase{L"1.", 1.0},
           PlainDecimalCase{L"", std::nullopt},
           PlainDecimalCase{L".", std::nullopt},
           PlainDecimalCase{L"1.2.3", std::nullopt},
           PlainDecimalCase{L" 1", std::nullopt},
           PlainDecimalCase{L"+1", std::nullopt},
           PlainDecimalCase{L"-1", std::nullopt},
           PlainDecimalCase{L"0x0.8", std::nullopt},
           PlainDecimalCase{L"0x1p-1", std::nullopt},
           PlainDecimalCase{L"5e-1", std::nullopt},
           PlainDecimalCase{L"1e999", std::nullopt},
           PlainDecimalCase{L"inf", std::nullopt},
           PlainDecimalCase{L"nan", std::nullopt},
           PlainDecimalCase{L"30 degrees", std::nullopt},
       }) {
    EXPECT_EQ(ReadPlainDecimal(c.text), c.value) << testing::PrintToString(std::wstring(c.text));
  }
  // Four hundred nines meet the digit rule but lie beyond the range of double, so the result must
  // still be rejected.
  EXPECT_EQ(ReadPlainDecimal(std::wstring(400, L'9')), std::nullopt);
}

// CompareNoCase acts as a strict less-than that std::sort can use. Texts differing only in case
// compare neither way, and a prefix sorts before the longer text.
TEST(SharedHelpersTest, CompareNoCaseFoldsOnlyLetters) {
  EXPECT_TRUE(CompareNoCase(L"apple", L"Banana"));
  EXPECT_FALSE(CompareNoCase(L"BANANA", L"apple"));
  EXPECT_FALSE(CompareNoCase(L"Vega", L"vEGA"));
  EXPECT_TRUE(CompareNoCase(L"Veg", L"vega"));
  EXPECT_TRUE(CompareNoCase(L"a_b", L"ab"));  // "_" sorts before the lower-case letters
  std::vector<std::wstring> names{L"mars", L"Earth", L"venus", L"Jupiter"};
  std::sort(names.begin(), names.end(), CompareNoCase);
  EXPECT_EQ(names, (std::vector<std::wstring>{L"Earth", L"Jupiter", L"mars", L"venus"}));
}

TEST(SharedHelpersTest, DateTextsSplitIntoThreePieces) {
  DateYMDParts parts;
  ASSERT_TRUE(ParseDateYMD(L"-00044/3/15", parts));
  EXPECT_EQ(parts.year, L"-00044");
  EXPECT_EQ(parts.month, L"3");
  EXPECT_EQ(parts.day, L"15");
  // The parts are reset to markers so the check on year can show that a failed parse leaves them
  // untouched.
  parts = {L"y", L"m", L"d"};
  EXPECT_FALSE(ParseDateYMD(L"2020/3", parts));
  EXPECT_FALSE(ParseDateYMD(L"today", parts));
  EXPECT_EQ(parts.year, L"y");
}

using SharedHelpersDesktopTest = DesktopTest;

// FormatDateYMD turns seconds since the epoch into the date in the fixture's local time zone, with
// no zero padding on month or day.
TEST_F(SharedHelpersDesktopTest, TheLocalDateWithoutLeadingZeros) {
  // 2026-01-01 12:00 UTC; an hour before midnight UTC is already the next day in Rome.
  EXPECT_EQ(FormatDateYMD(1767268800), L"2026/1/1");
  EXPECT_EQ(FormatDateYMD(1772319600), L"2026/3/1");
  EXPECT_EQ(FormatDateYMD(0), L"1970/1/1");
}

// The fixture clock stands still until advanced, so the elapsed time comes out as exactly 1500 ms.
TEST_F(SharedHelpersDesktopTest, MillisecondsOnTheSystemClock) {
  SYSTEMTIME start{};
  GetSystemTime(&start);
  machine.advance(1500);
  EXPECT_DOUBLE_EQ(MillisecondsSince(start), 1500.0);
  // A start one year in the future must give 0 rather than a negative span.
  SYSTEMTIME later = start;
  later.wYear = static_cast<WORD>(later.wYear + 1);
  EXPECT_DOUBLE_EQ(MillisecondsSince(later), 0.0);
}

// Directory listing order is not fixed, so lists are compared after sorting.
std::vector<std::wstring> Sorted(std::vector<std::wstring> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// Extensions match regardless of case (moon.JPG), and only bare names come back. A folder named
// like an image (old.png), the near miss typo.sfw and notes.txt are left out.
TEST_F(SharedHelpersDesktopTest, FolderListingsByKind) {
  const std::wstring folder = L"C:\\Media";
  CreateDirectoryW(folder.c_str(), nullptr);
  CreateDirectoryW((folder + L"\\Slides").c_str(), nullptr);
  CreateDirectoryW((folder + L"\\old.png").c_str(), nullptr);
  for (const wchar_t* name :
       {L"sky.png", L"moon.JPG", L"nebula.jpeg", L"map.bmp", L"anim.gif", L"intro.mp4", L"flash.swf",
        L"typo.sfw", L"clip.flv", L"film.mov", L"music.mp3", L"voice.wav", L"show.ovs", L"notes.txt"})
    ASSERT_TRUE(write_file((folder + L"\\" + name).c_str(), "x"));

  EXPECT_EQ(Sorted(ListImageFiles(folder)),
            Sorted({L"sky.png", L"moon.JPG", L"nebula.jpeg", L"map.bmp", L"anim.gif"}));
  EXPECT_EQ(Sorted(ListVideoFiles(folder)), Sorted({L"intro.mp4", L"flash.swf", L"clip.flv", L"film.mov"}));
  EXPECT_EQ(Sorted(ListAudioFiles(folder)), Sorted({L"music.mp3", L"voice.wav"}));
  EXPECT_EQ(ListScriptFiles(folder), std::vector<std::wstring>{L"show.ovs"});
  // ListFileTitles takes a wildcard pattern and returns names without their extension.
  EXPECT_EQ(ListFileTitles(folder, L"*.png"), std::vector<std::wstring>{L"sky"});
  EXPECT_EQ(Sorted(ListSubfolders(folder)), Sorted({L"Slides", L"old.png"}));
  // A missing folder gives an empty list rather than failing.
  EXPECT_TRUE(ListImageFiles(L"C:\\Nowhere").empty());
}

}  // namespace
