// The scenario steps that prepare a machine: registry values, ini entries and files, written
// where the desktop's programs find them, before those programs start.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/desktop/image_file.h"
#include "platform/driver/ini_text.h"
#include "platform/driver/scenario.h"
#include "tests/platform/desktop_fixture.h"
#include "tests/platform/file_helpers.h"

namespace {

// Fixture that feeds scenario text to a ScenarioRunner driving a DesktopUser on the fixture's
// machine, and reads the registry back to check what a step wrote.
class MachinePreparationTest : public DesktopTest {
 protected:
  // A fresh runner is built for each call, so nothing of one run's runner carries into the next,
  // while registry values and files written by earlier runs stay on the machine.
  driver::ScenarioResult run(const std::string& text) { return driver::ScenarioRunner(user).run(text); }

  // Returns a value's raw bytes and sets its type. An unopenable key gives an empty vector with
  // REG_NONE. A failed query gives an empty vector, and that includes data over the 256-byte
  // buffer, so the values compared here must fit in it.
  std::vector<BYTE> value_of(HKEY root, const wchar_t* path, const wchar_t* name, DWORD& type) {
    HKEY key = nullptr;
    std::vector<BYTE> data(256);
    DWORD size = static_cast<DWORD>(data.size());
    // Reset first, so a key that cannot be opened reports REG_NONE rather than whatever the caller
    // passed in.
    type = REG_NONE;
    if (RegOpenKeyExW(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
    const LSTATUS status = RegQueryValueExW(key, name, nullptr, &type, data.data(), &size);
    RegCloseKey(key);
    // On success the size is what the registry wrote, so string values keep their terminating NUL,
    // which the expected data counts through sizeof.
    data.resize(status == ERROR_SUCCESS ? size : 0);
    return data;
  }

  // Built from the base fixture's machine, which is already constructed when this member
  // initialises.
  driver::DesktopUser user{machine};
};

// Copies an object's bytes as they lie in memory, so the expected DWORD and QWORD data follow the
// host's little-endian layout, which is how the registry stores those types.
std::vector<BYTE> bytes_of(const void* data, std::size_t size) {
  const auto* start = static_cast<const BYTE*>(data);
  return std::vector<BYTE>(start, start + size);
}

TEST_F(MachinePreparationTest, RegsetWritesEachTypeOfValueUnderEitherRoot) {
  // The largest DWORD value. The "-1" case expects these same four 0xFF bytes, so a negative
  // number is stored as its two's complement.
  const DWORD dword = 4'294'967'295u;
  const unsigned long long qword = 0x123456789ull;
  // sizeof counts the terminating NUL: 16 characters plus one, at 2 bytes each, give 34 bytes
  // expected.
  const wchar_t text[] = L"Italiano e basta";
  struct Case {
    const char* step;
    HKEY root;
    const wchar_t* path;
    const wchar_t* name;
    DWORD type;
    std::vector<BYTE> data;
  };
  // The cases cover several rules. Long and short root names are both accepted, and quotes keep
  // spaces inside a key or name. A REG_SZ value runs over the remaining words joined by single
  // spaces. Hex words concatenate, so "01 ff80" gives three bytes. The name "" is the key's
  // default value, and a REG_SZ with no value words stores one NUL, which is 2 bytes.
  const Case cases[] = {
      {"regset \"HKEY_CURRENT_USER\\Software\\Halcyra Software\\Orvenna-Console\" \"Center On Object 1\" "
       "REG_DWORD 1",
       HKEY_CURRENT_USER,
       L"Software\\Halcyra Software\\Orvenna-Console",
       L"Center On Object 1",
       REG_DWORD,
       {1, 0, 0, 0}},
      {"regset HKCU\\Software\\Test Big REG_DWORD 4294967295", HKEY_CURRENT_USER, L"Software\\Test", L"Big",
       REG_DWORD, bytes_of(&dword, 4)},
      {"regset HKCU\\Software\\Test Negative REG_DWORD -1", HKEY_CURRENT_USER, L"Software\\Test", L"Negative",
       REG_DWORD, bytes_of(&dword, 4)},
      {"regset HKCU\\Software\\Test Memo REG_SZ Italiano e basta", HKEY_CURRENT_USER, L"Software\\Test",
       L"Memo", REG_SZ, bytes_of(text, sizeof(text))},
      {"regset HKCU\\Software\\Test Path REG_EXPAND_SZ %APPDATA%", HKEY_CURRENT_USER, L"Software\\Test",
       L"Path", REG_EXPAND_SZ, bytes_of(L"%APPDATA%", sizeof(L"%APPDATA%"))},
      {"regset HKLM\\SOFTWARE\\Test Big REG_QWORD 0x123456789", HKEY_LOCAL_MACHINE, L"SOFTWARE\\Test", L"Big",
       REG_QWORD, bytes_of(&qword, 8)},
      {"regset HKEY_LOCAL_MACHINE\\SOFTWARE\\Test Colour REG_BINARY 01 ff80",
       HKEY_LOCAL_MACHINE,
       L"SOFTWARE\\Test",
       L"Colour",
       REG_BINARY,
       {0x01, 0xFF, 0x80}},
      {"regset HKCU\\Software\\Test \"\" REG_SZ", HKEY_CURRENT_USER, L"Software\\Test", L"", REG_SZ,
       bytes_of(L"", sizeof(L""))},
  };
  // Each step runs as its own one-line scenario. ASSERT stops at the first failing step, because
  // reading back a value that was never written would tell nothing.
  for (const Case& c : cases) {
    driver::ScenarioResult result = run(std::string(c.step) + "\n");
    ASSERT_TRUE(result) << c.step << ": " << result.reason;
    DWORD type = 0;
    EXPECT_EQ(value_of(c.root, c.path, c.name, type), c.data) << c.step;
    EXPECT_EQ(type, c.type) << c.step;
  }
}

// Each bad step must fail with exactly this reason text, so rewording a message in the step parser
// means updating the string here.
TEST_F(MachinePreparationTest, MalformedPreparationStepsAreReasons) {
  // 4294967296 is one past the largest DWORD. "0f0" has an odd number of hex digits. The ini path
  // is refused because it is not absolute. Page counts must lie in 1 to 999, so "3p" is refused
  // like 0. A picture's format comes from its extension, and a missing extension is its own
  // reason. The last case writes a file over an existing folder and reports Windows error 5,
  // access denied.
  const std::pair<const char*, const char*> cases[] = {
      {"regset HKCR\\x Name REG_SZ a",
       "the key \"HKCR\\x\" is under no HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE"},
      {"regset HKCU\\x Name REG_DWORD ten", "a REG_DWORD value is a 32-bit number, not \"ten\""},
      {"regset HKCU\\x Name REG_DWORD 4294967296",
       "a REG_DWORD value is a 32-bit number, not \"4294967296\""},
      {"regset HKCU\\x Name REG_BINARY 0f0",
       "a REG_BINARY value is pairs of hexadecimal digits, not \"0f0\""},
      {"regset HKCU\\x Name REG_MULTI_SZ a",
       "no registry type \"REG_MULTI_SZ\": REG_SZ, REG_EXPAND_SZ, REG_DWORD, REG_QWORD or REG_BINARY"},
      {"regset HKCU\\x Name", "expected: regset KEY NAME TYPE VALUE"},
      {"regset \"HKCU\\x Name REG_SZ a", "a quoted word has no closing quote"},
      {"ini OCconfig.ini startup zoomSpeed 10",
       "\"OCconfig.ini\" is not a full Windows path such as C:\\Users\\presenter\\show.txt"},
      {"ini C:\\a.ini startup", "expected: ini FILE SECTION KEY VALUE"},
      {"makefile C:\\a.mp4 video 10s",
       "expected: makefile PATH text TEXT|picture WIDTHxHEIGHT|clip SECONDS|tone SECONDS|pdf PAGES|utf16 "
       "TEXT|utf16bom TEXT"},
      {"makefile C:\\a.pdf pdf 0", "expected a number of pages from 1 to 999"},
      {"makefile C:\\a.pdf pdf 1000", "expected a number of pages from 1 to 999"},
      {"makefile C:\\a.pdf pdf 3p", "expected a number of pages from 1 to 999"},
      {"makefile C:\\a.png picture 640", "expected a picture's size as WIDTHxHEIGHT, such as 640x480"},
      {"makefile C:\\a.png picture 0x480", "expected a picture's size as WIDTHxHEIGHT, such as 640x480"},
      {"makefile C:\\a.tif picture 64x48", "no picture format for \".tif\": png, bmp, jpg, jpeg or gif"},
      {"makefile C:\\pictures picture 64x48",
       "a picture's path needs an extension: png, bmp, jpg, jpeg or gif"},
      {"makefile C:\\a.png picture 64x48 red", "expected a picture's colour as RGB(R,G,B), each 0 to 255"},
      {"makefile C:\\a.png picture 64x48 RGB(0,0,256)",
       "expected a picture's colour as RGB(R,G,B), each 0 to 255"},
      {"makefile C:\\Windows text x", "cannot write C:\\Windows (error 5)"},
  };
  // EXPECT rather than ASSERT, so every case with a wrong reason is reported in one run.
  for (const auto& [step, reason] : cases) {
    driver::ScenarioResult result = run(std::string(step) + "\n");
    EXPECT_FALSE(result) << step;
    EXPECT_EQ(result.reason, reason) << step;
  }
}

TEST_F(MachinePreparationTest, RegdelTakesAKeyWithEverythingBelowItAsAnUninstallDoes) {
  // Makes {1} with a subkey InprocServer32 and a sibling {2}, so a delete can be checked to take a
  // whole tree and nothing beside it.
  ASSERT_TRUE(
      run("regset HKLM\\SOFTWARE\\Classes\\CLSID\\{1}\\InprocServer32 \"\" REG_SZ a.ocx\n"
          "regset HKLM\\SOFTWARE\\Classes\\CLSID\\{1} \"\" REG_SZ A control\n"
          "regset HKLM\\SOFTWARE\\Classes\\CLSID\\{2} \"\" REG_SZ Another\n"));
  // Deleting {1} twice gives an empty reason both times, so a key already gone is no error. HKCR
  // is refused even for a key it shows. A bare root is refused. A missing key word gives the usage
  // line.
  const std::pair<const char*, const char*> cases[] = {
      {"regdel HKLM\\SOFTWARE\\Classes\\CLSID\\{1}", ""},
      {"regdel HKLM\\SOFTWARE\\Classes\\CLSID\\{1}", ""},
      {"regdel HKCR\\CLSID\\{2}",
       "the key \"HKCR\\CLSID\\{2}\" is no key under HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE"},
      {"regdel HKLM", "the key \"HKLM\" is no key under HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE"},
      {"regdel", "expected: regdel KEY"},
  };
  // Only the reason is compared: an empty reason stands for a step that succeeded.
  for (const auto& [step, reason] : cases) {
    driver::ScenarioResult result = run(std::string(step) + "\n");
    EXPECT_EQ(result.reason, reason) << step;
  }
  HKEY key = nullptr;
  // HKEY_CLASSES_ROOT shows the keys under HKLM\SOFTWARE\Classes. Reading through it therefore
  // checks that {1} went together with its subkey, while {2} stayed.
  EXPECT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, L"CLSID\\{1}", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, L"CLSID\\{2}", 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
}

// A NUL cuts a key short where the registry reads it: the key below would be deleted, or the
// walk down its tree would find the same key again without end.
TEST_F(MachinePreparationTest, ControlCharactersInKeysNamesValuesAndPathsAreRefusedAtTheirLine) {
  // A sibling under SOFTWARE. If the first case's key were cut at its NUL it would become
  // HKLM\SOFTWARE, and this key would be deleted with it; the check at the end shows it survived.
  ASSERT_TRUE(run("regset HKLM\\SOFTWARE\\Below \"\" REG_SZ kept\n"));
  using namespace std::string_literals;
  // The s suffix keeps the embedded NUL inside the std::string, where a plain literal would end at
  // it. Word numbers count from 1 after the step's own name. A tab inside a makefile's text and
  // DEL (U+007F) count as control characters as well.
  const std::pair<std::string, std::string> cases[] = {
      {"regdel HKLM\\SOFTWARE\0x"s, "word 1 holds the control character U+0000"},
      {"regset HKCU\\x Na\x01me REG_SZ a", "word 2 holds the control character U+0001"},
      {"regset HKCU\\x Name REG_SZ a\x1b[0m", "word 4 holds the control character U+001B"},
      {"ini C:\\a\x7f.ini startup key value", "word 1 holds the control character U+007F"},
      {"makefile C:\\a.txt text one\ttwo", "word 3 holds the control character U+0009"},
  };
  for (const auto& [step, reason] : cases) {
    driver::ScenarioResult result = run("wait 0\n" + step + "\n");
    EXPECT_FALSE(result) << step;
    EXPECT_EQ(result.line, 2) << step;
    EXPECT_EQ(result.reason, reason + ", which no key, name, value or path may hold") << step;
  }
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Below", 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
}

// %APPDATA% expands to the roaming folder that the quoted absolute path names, so all four lines
// edit one file, and its folder is made. The third line matches section and key whatever their
// case: it replaces the entry under the original "[startup]" header and takes the new spelling
// "ZoomSpeed". A value runs to the end of the line, spaces and '#' included. Lines end in CRLF.
TEST_F(MachinePreparationTest, IniSetsEntriesInTheFileMakingItAndItsFolders) {
  driver::ScenarioResult result =
      run("ini %APPDATA%\\Orvenna\\OCconfig.ini startup zoomSpeed 10\n"
          "ini %APPDATA%\\Orvenna\\OCconfig.ini behavior usePlayer MPV\n"
          "ini %APPDATA%\\Orvenna\\OCconfig.ini STARTUP ZoomSpeed 12\n"
          "ini \"C:\\Users\\presenter\\AppData\\Roaming\\Orvenna\\OCconfig.ini\" startup emergencyImage "
          "C:\\My Pictures\\red #1.png\n");
  ASSERT_TRUE(result) << result.line << ": " << result.reason;
  EXPECT_EQ(read_file(L"C:\\Users\\presenter\\AppData\\Roaming\\Orvenna\\OCconfig.ini"),
            "[startup]\r\nZoomSpeed=12\r\nemergencyImage=C:\\My Pictures\\red #1.png\r\n"
            "[behavior]\r\nusePlayer=MPV\r\n");
}

// with_ini_value on its own, without files. The cases show that: empty text gets a new section; a
// matched line is rewritten whole without its spaces, using the key spelling passed in; a key is
// added after the section's last entry and before the blank line ahead of the next section; the
// text's own "\n" endings are kept; a final line without an ending gets one; comments stay; an
// empty section takes the entry straight after its header.
TEST(IniTextTest, AKeyIsReplacedInItsSectionOrAddedAfterTheSectionsLastEntry) {
  struct Case {
    const char* text;
    const char* section;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"", "main", "a", "[main]\r\na=1\r\n"},
      {"[Main]\r\n A = 0 \r\n", "main", "a", "[Main]\r\na=1\r\n"},
      {"[main]\r\nb=2\r\n\r\n[other]\r\na=0\r\n", "main", "a",
       "[main]\r\nb=2\r\na=1\r\n\r\n[other]\r\na=0\r\n"},
      {"[other]\na=0\n", "main", "a", "[other]\na=0\n[main]\na=1\n"},
      {"[main]\r\nb=2", "main", "a", "[main]\r\nb=2\r\na=1\r\n"},
      {"; a note\r\n[main]\r\n[later]\r\n", "main", "a", "; a note\r\n[main]\r\na=1\r\n[later]\r\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(driver::with_ini_value(c.text, c.section, c.key, "1"), c.expected) << c.text;
}

TEST_F(MachinePreparationTest, MakefileWritesTextWithItsEscapesAndBlanks) {
  driver::ScenarioResult result =
      run("makefile \"C:\\Shows\\Night one\\intro.ovs\" text core.wait(1);\\n  "
          "LandscapeMgr.setFlagAtmosphere(false);\\t# off\\\\\n");
  ASSERT_TRUE(result) << result.line << ": " << result.reason;
  EXPECT_EQ(read_file(L"C:\\Shows\\Night one\\intro.ovs"),
            "core.wait(1);\r\n  LandscapeMgr.setFlagAtmosphere(false);\t# off\\");
}

TEST_F(MachinePreparationTest, DelfileTakesAFileAwayAndAFileNotThereIsFine) {
  driver::ScenarioResult result =
      run("makefile C:\\Shows\\a.txt text a\ndelfile C:\\Shows\\a.txt\n"
          "delfile C:\\Shows\\a.txt\ndelfile C:\\Nowhere\\b.txt\n");
  ASSERT_TRUE(result) << result.line << ": " << result.reason;
  EXPECT_EQ(GetFileAttributesW(L"C:\\Shows\\a.txt"), INVALID_FILE_ATTRIBUTES);
  result = run("makefile C:\\Shows\\Folder\\c.txt text c\ndelfile C:\\Shows\\Folder\n");
  EXPECT_FALSE(result) << "a folder is no file";
  EXPECT_EQ(result.line, 2);
  result = run("delfile Shows\\a.txt\n");
  EXPECT_FALSE(result);
}

// Each character becomes one 16-bit little-endian unit, with \r giving CR alone and \n still
// giving CR LF. So the 5 characters give 6 units, 12 bytes. utf16bom puts FF FE first.
TEST_F(MachinePreparationTest, MakefileWritesUtf16LittleEndianWithOrWithoutItsMark) {
  driver::ScenarioResult result =
      run("makefile C:\\Shows\\a.ocsf utf16 x@\\r\u00e9\\n\n"
          "makefile C:\\Shows\\b.ocsf utf16bom x\n");
  ASSERT_TRUE(result) << result.line << ": " << result.reason;
  EXPECT_EQ(read_file(L"C:\\Shows\\a.ocsf"), std::string("x\0@\0\r\0\xE9\0\r\0\n\0", 12));
  EXPECT_EQ(read_file(L"C:\\Shows\\b.ocsf"), std::string("\xFF\xFEx\0", 4));
}

TEST_F(MachinePreparationTest, MakefileWritesAPictureOfTheSizeInTheFormatOfItsExtension) {
  // The extension picks the format whatever its case, as "JPEG" shows. Each file is decoded again
  // through desktop::load_image to check its size and its gradient.
  for (const char* extension : {"png", "bmp", "jpg", "JPEG", "gif"}) {
    const std::string path = std::string("C:\\Pictures\\sky.") + extension;
    driver::ScenarioResult result = run("makefile " + path + " picture 64x48\n");
    ASSERT_TRUE(result) << extension << ": " << result.reason;
    const std::string bytes = read_file(std::wstring(path.begin(), path.end()).c_str());
    desktop::ImageLoad loaded =
        desktop::load_image(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(loaded) << extension << ": " << loaded.failure;
    EXPECT_EQ(loaded.image->width, 64) << extension;
    EXPECT_EQ(loaded.image->height, 48) << extension;
    // Red grows to the right and green downwards over a steady blue.
    const auto near = [](std::uint32_t pixel, int red, int green, int blue) {
      // at() gives red, green and blue in bits 16-23, 8-15 and 0-7.
      const int got[] = {static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
                         static_cast<int>(pixel & 0xFF)};
      return std::abs(got[0] - red) < 16 && std::abs(got[1] - green) < 16 && std::abs(got[2] - blue) < 16;
    };
    // The top-left corner has neither red nor green; the bottom-right corner, checked next, has
    // both at full.
    EXPECT_TRUE(near(loaded.image->at(0, 0), 0, 0, 160)) << extension << std::hex << loaded.image->at(0, 0);
    EXPECT_TRUE(near(loaded.image->at(63, 47), 255, 255, 160))
        << extension << std::hex << loaded.image->at(63, 47);
  }
  // A GIF 700 pixels wide is checked exactly at its far corner. The mask drops the top byte of
  // at() before the compare.
  const std::string wide_gif_step = "makefile C:\\Pictures\\wide.gif picture 700x3\n";
  ASSERT_TRUE(run(wide_gif_step));
  const std::string bytes = read_file(L"C:\\Pictures\\wide.gif");
  desktop::ImageLoad loaded =
      desktop::load_image(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_TRUE(loaded) << loaded.failure;
  EXPECT_EQ(loaded.image->at(699, 2) & 0xFFFFFF, 0xFFFF99u);
}

TEST_F(MachinePreparationTest, MakefileWritesAPictureOfOneColourAllOverWhenGivenOne) {
  // A colour given after the size fills every pixel. Three points, two of them corners, are
  // checked within 12 per channel.
  for (const char* extension : {"png", "bmp", "gif"}) {
    const std::string path = std::string("C:\\Pictures\\red.") + extension;
    driver::ScenarioResult result = run("makefile " + path + " picture 8x6 RGB(200,0,40)\n");
    ASSERT_TRUE(result) << extension << ": " << result.reason;
    const std::string bytes = read_file(std::wstring(path.begin(), path.end()).c_str());
    desktop::ImageLoad loaded =
        desktop::load_image(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(loaded) << extension << ": " << loaded.failure;
    // The GIF's palette comes within a few steps of the colour.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{7, 5}, std::pair{3, 2}}) {
      const std::uint32_t got = loaded.image->at(x, y);
      EXPECT_NEAR(static_cast<int>(got >> 16 & 0xFF), 200, 12) << extension << " at " << x << "," << y;
      EXPECT_NEAR(static_cast<int>(got >> 8 & 0xFF), 0, 12) << extension << " at " << x << "," << y;
      EXPECT_NEAR(static_cast<int>(got & 0xFF), 40, 12) << extension << " at " << x << "," << y;
    }
  }
}

// The programs start once, after the leading comment and makefile step and before the first wait.
// The hook therefore reads "one", and the second makefile changes the file only after the start.
TEST_F(MachinePreparationTest, TheProgramsStartAfterThePreparationStepsAtTheTop) {
  std::vector<std::string> seen_at_start;
  int starts = 0;
  driver::ScenarioRunner runner(user);
  // The hook runs at the moment the programs start and records how the file looks then.
  runner.start_programs_with([&] {
    ++starts;
    seen_at_start.push_back(read_file(L"C:\\show.txt"));
  });
  driver::ScenarioResult result = runner.run(
      "# prepared first\n"
      "makefile C:\\show.txt text one\n"
      "wait 10\n"
      "makefile C:\\show.txt text two\n"
      "wait 10\n");
  ASSERT_TRUE(result) << result.line << ": " << result.reason;
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(seen_at_start, std::vector<std::string>{"one"});
  EXPECT_EQ(read_file(L"C:\\show.txt"), "two");

  // A scenario of preparation steps alone never starts the programs, so the shared counter stays
  // at 1.
  driver::ScenarioRunner preparing_only(user);
  preparing_only.start_programs_with([&starts] { ++starts; });
  ASSERT_TRUE(preparing_only.run("regset HKCU\\Software\\Test Ready REG_DWORD 1\n"));
  EXPECT_EQ(starts, 1);
}

}  // namespace
