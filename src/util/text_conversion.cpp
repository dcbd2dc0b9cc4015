/*
 * Wraps the Windows conversions between code-page bytes and wide characters, with SystemCodePage
 * mapped to GetACP. Each converter first asks for the size it needs with no buffer, then converts
 * into a buffer of that size, and gives 0 when either call fails.
 */
#include "src/util/text_conversion.h"

#include <vector>

#include "platform/win/code_page_api.h"

namespace {

constexpr DWORD CompositeCheckAndSeparateChars = 0x220;
constexpr char MissingCharacter[] = "#";

UINT CodePageOf(int codePage) {
  return codePage == SystemCodePage ? GetACP() : static_cast<UINT>(codePage);
}

}  // namespace

bool IsUtf8Text(std::string_view bytes) {
  // With MB_ERR_INVALID_CHARS the size query fails on any invalid sequence, so a positive count
  // means every byte is valid UTF-8.
  return bytes.empty() || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(),
                                              static_cast<int>(bytes.size()), nullptr, 0) > 0;
}

int ToWideText(int codePage, std::string_view bytes, std::wstring& out) {
  if (bytes.empty()) return 0;
  UINT page = CodePageOf(codePage);
  // CP_UTF8 takes no MB_PRECOMPOSED, so the flag is set only for other code pages.
  DWORD flags = page == CP_UTF8 ? 0 : MB_PRECOMPOSED;
  auto size = static_cast<int>(bytes.size());
  int needed = MultiByteToWideChar(page, flags, bytes.data(), size, nullptr, 0);
  if (needed <= 0) return 0;
  std::vector<wchar_t> wide(static_cast<std::size_t>(needed));
  int count = MultiByteToWideChar(page, flags, bytes.data(), size, wide.data(), needed);
  if (count <= 0) return 0;
  out.assign(wide.data(), static_cast<std::size_t>(count));
  return count;
}

int ToNarrowText(int codePage, std::wstring_view text, std::string& out) {
  out.clear();
  if (text.empty()) return 0;
  UINT page = CodePageOf(codePage);
  bool utf8 = page == CP_UTF8;
  DWORD flags = utf8 ? 0 : CompositeCheckAndSeparateChars;
  // For CP_UTF8 the default character must be null, otherwise WideCharToMultiByte fails.
  const char* missing = utf8 ? nullptr : MissingCharacter;
  auto size = static_cast<int>(text.size());
  int needed = WideCharToMultiByte(page, flags, text.data(), size, nullptr, 0, missing, nullptr);
  if (needed <= 0) return 0;
  out.resize(static_cast<std::size_t>(needed));
  int count = WideCharToMultiByte(page, flags, text.data(), size, out.data(), needed, missing, nullptr);
  // A failed second call leaves out empty and returns 0.
  out.resize(static_cast<std::size_t>(count > 0 ? count : 0));
  return static_cast<int>(out.size());
}

int NarrowTextSize(int codePage, std::wstring_view text) {
  std::string narrow;
  // The extra one counts the terminating zero, so empty text needs 1.
  return ToNarrowText(codePage, text, narrow) + 1;
}
