/*
 * Reads two on/off settings from the console's ini file through IsOnOrMissing, which counts a
 * missing entry as on and otherwise compares the blank-stripped value, ignoring case, with a list
 * of words.
 */
#include "src/settings/name_settings.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "src/settings/ini_files.h"
#include "src/util/compare_no_case.h"
#include "src/util/text_trim.h"

namespace {

// Blanks around a hand-edited value are dropped, as the start-up toggles are read.
bool IsOnOrMissing(const wchar_t* section, const wchar_t* key,
                   std::initializer_list<std::wstring_view> words) {
  const std::optional<std::wstring> value = ReadIniEntry(ConsoleIniFile, section, key);
  // A missing entry counts as on, so a fresh file shows names.
  if (!value) return true;
  const std::wstring_view word = StripWhiteSpace(*value);
  for (std::wstring_view on : words)
    if (CompareTextNoCase(word, on) == 0) return true;
  return false;
}

}  // namespace

bool ReadShowStarNames() {
  return IsOnOrMissing(L"star_appearance", L"showStarNames", {L"true", L"yes", L"on"});
}

bool ReadUseOwnLanguage() {
  // Unlike showStarNames, "yes" is not on here.
  return IsOnOrMissing(L"search", L"useYourOwnLanguage", {L"true", L"on"});
}
