// A text file's lines in whichever of the encodings a presenter's editor saves.
#include "src/util/text_file_lines.h"

#include "tests/platform/desktop_fixture.h"
#include "tests/platform/file_helpers.h"

namespace {

// Creates the C:\Shows folder that every test writes into. Largest is the byte limit passed to the
// reader.
class TextFileLinesTest : public DesktopTest {
 protected:
  TextFileLinesTest() { CreateDirectoryW(L"C:\\Shows", nullptr); }
  static constexpr const wchar_t* Path = L"C:\\Shows\\text.ini";
  static constexpr std::size_t Largest = 1024;
};

struct EncodingCase {
  const char* what;
  std::string bytes;
  std::vector<std::wstring> lines;
};

// A byte-order mark selects UTF-8 or UTF-16LE. Without one, the file is read as UTF-8 if all of it
// is valid UTF-8, and through the code page otherwise. Lines end at CRLF or LF. The mark and line
// ends are dropped, a last line without a newline is kept, and an empty file gives no lines.
TEST_F(TextFileLinesTest, UnicodeByItsMarkUtf8WhenWholeElseTheCodePage) {
  const std::wstring welcome = L"Ho\x015F geldiniz \x2013 \x6B22\x8FCE\x5149\x4E34";
  for (const EncodingCase& c : {
           EncodingCase{"UTF-8",
                        "[Message]\r\ntext=Ho\xC5\x9F geldiniz \xE2\x80\x93 "
                        "\xE6\xAC\xA2\xE8\xBF\x8E\xE5\x85\x89\xE4\xB8\xB4"
                        "\r\n",
                        {L"[Message]", L"text=" + welcome}},
           EncodingCase{"UTF-8 with its mark",
                        "\xEF\xBB\xBF[Message]\ntext=Ho\xC5\x9F\n",
                        {L"[Message]", L"text=Ho\x015F"}},
           EncodingCase{"UTF-16LE with its mark",
                        std::string("\xFF\xFE[\0M\0]\0\r\0\n\0t\0=\0\x5F\x01\x22\x6B\r\0\n\0", 24),
                        {L"[M]", L"t=\x015F\x6B22"}},
           EncodingCase{"code page 1252",
                        "[Message]\r\ntext=Caf\xE9 \x96 Ho\xFE\r\n",
                        {L"[Message]", L"text=Caf\x00E9 \x2013 Ho\x00FE"}},
           EncodingCase{"plain ASCII", "a\nb", {L"a", L"b"}},
           EncodingCase{"nothing", "", {}},
       }) {
    // Each case overwrites the same file, so it reads only its own bytes.
    ASSERT_TRUE(write_file(Path, c.bytes));
    EXPECT_EQ(ReadTextFileLines(Path, Largest), c.lines) << c.what;
  }
}

// Both failures give std::nullopt rather than an empty list, so callers can tell them apart from
// an empty file.
TEST_F(TextFileLinesTest, AMissingOrTooLargeFileIsNotRead) {
  EXPECT_EQ(ReadTextFileLines(L"C:\\Shows\\missing.ini", Largest), std::nullopt);
  // Writes 1025 bytes, one over Largest.
  ASSERT_TRUE(write_file(Path, std::string(Largest + 1, 'a')));
  EXPECT_EQ(ReadTextFileLines(Path, Largest), std::nullopt);
}

}  // namespace
