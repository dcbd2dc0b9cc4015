/*
 * Reads the file twice: once whole, to cap its size and to choose UTF-8 or the system code page
 * from all its bytes, then line by line through CStdioFileEx with that code page.
 */
#include "src/util/text_file_lines.h"

#include "src/util/stdio_file_ex.h"
#include "src/util/text_conversion.h"
#include "src/util/whole_file.h"

namespace {

constexpr wchar_t Utf8Mark = L'\xFEFF';

}  // namespace

std::optional<std::vector<std::wstring>> ReadTextFileLines(const std::wstring& path, std::size_t largest) {
  // The whole file tells its 8-bit code page: one line alone may look like UTF-8 by chance.
  std::string bytes;
  if (ReadWholeFile(path, largest, bytes) != WholeFileRead::Read) return std::nullopt;
  CStdioFileEx file;
  file.codePage = IsUtf8Text(bytes) ? Utf8CodePage : SystemCodePage;
  if (!file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone | CFile::typeText)) return std::nullopt;
  std::vector<std::wstring> lines;
  try {
    for (std::wstring line; file.ReadString(line);)
      lines.push_back(line);
  } catch (CFileException* error) {
    error->Delete();
    return std::nullopt;
  }
  // Only the first line can start with the mark.
  if (!lines.empty() && lines.front().starts_with(Utf8Mark)) lines.front().erase(0, 1);
  return lines;
}
