/*
 * Each call builds a fresh CIniStore from the file in Orvenna's user folder, so nothing is kept
 * between calls. ReadTextIniEntry reads the lines with the console's text reader, up to
 * LargestIniFile, and parses them with LoadLines. Both entry readers then look up the value
 * through EntryOf.
 */
#include "src/settings/ini_files.h"

#include "platform/win/file_api.h"
#include "src/settings/ini_store.h"
#include "src/util/compare_no_case.h"
#include "src/util/text_file_lines.h"
#include "src/util/user_folder.h"

bool ReadIniValue(std::wstring_view file, std::wstring_view section, std::wstring_view key,
                  std::wstring& out) {
  CIniStore store;
  if (!store.Load(PlanetariumUserFile(file))) return false;
  if (store.FindSection(section) != nullptr) out = store.GetValue(section, key);
  return true;
}

bool WriteIniValue(std::wstring_view file, std::wstring_view section, std::wstring_view key,
                   std::wstring_view value) {
  std::wstring path = PlanetariumUserFile(file);
  CIniStore store;
  // A failed load stops the write only for a file that exists; a missing file is saved new with
  // the entry.
  if (!store.Load(path) && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
  store.SetValue(section, key, value);
  return store.Save(path);
}

namespace {

std::optional<std::wstring> EntryOf(const CIniStore& store, std::wstring_view section,
                                    std::wstring_view key) {
  const CIniStore::Section* found = store.FindSection(section);
  if (found == nullptr) return std::nullopt;
  auto entry = found->entries.find(key);
  // An entry marked bare is treated as missing.
  if (entry == found->entries.end() || entry->second.bare) return std::nullopt;
  return entry->second.value;
}

}  // namespace

std::optional<std::wstring> ReadIniEntry(std::wstring_view file, std::wstring_view section,
                                         std::wstring_view key) {
  CIniStore store;
  if (!store.Load(PlanetariumUserFile(file))) return std::nullopt;
  return EntryOf(store, section, key);
}

std::optional<std::wstring> ReadTextIniEntry(std::wstring_view file, std::wstring_view section,
                                             std::wstring_view key) {
  const std::optional<std::vector<std::wstring>> lines =
      ReadTextFileLines(PlanetariumUserFile(file), CIniStore::LargestIniFile);
  if (!lines) return std::nullopt;
  CIniStore store;
  store.LoadLines(*lines);
  return EntryOf(store, section, key);
}

bool IsIniSwitchOn(std::wstring_view value) {
  // Only a full match, ignoring case, turns the switch on; "1" or "enabled" leave it off.
  for (std::wstring_view on : {L"true", L"yes", L"on"})
    if (CompareTextNoCase(value, on) == 0) return true;
  return false;
}
