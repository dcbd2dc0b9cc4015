/*
 * Holds an ini file as an ordered map of sections, each with an ordered map of entries, both
 * compared through NoCaseLess. Load reads the file as bytes, widens each byte to one character,
 * splits the text at LF and passes the lines to LoadLines. LoadLines clears the store and parses
 * each line, carrying a pointer to the current section from one line to the next. Save first
 * checks that every name, key and value fits in one byte, then narrows them again in Serialise
 * with CR LF line ends. Look-ups and SetValue pass names and keys through StripBlanks before
 * matching.
 */
#include "src/settings/ini_store.h"

#include <algorithm>

#include "src/util/compare_no_case.h"
#include "src/util/text_trim.h"
#include "src/util/whole_file.h"

namespace {

constexpr std::wstring_view Blanks = L" \t";
constexpr std::wstring_view LineEnds = L"\r\n";
constexpr std::wstring_view BlanksAndLineEnds = L" \t\r\n";

// True for empty text too; AppendBytes keeps only the low byte, so any character above 0xFF would
// be changed on the way out.
bool FitsOneByte(std::wstring_view text) {
  return std::all_of(text.begin(), text.end(), [](wchar_t c) { return static_cast<unsigned>(c) <= 0xFF; });
}

// The reverse of the widening in Load. Save calls FitsOneByte first, so no high bits are dropped
// here.
void AppendBytes(std::string& bytes, std::wstring_view text) {
  for (wchar_t c : text)
    bytes.push_back(static_cast<char>(static_cast<unsigned char>(c)));
}

}  // namespace

// Both maps order and find through this comparison, and is_transparent lets find take a
// wstring_view without building a wstring.
bool NoCaseLess::operator()(std::wstring_view a, std::wstring_view b) const {
  return CompareNoCase(a, b);
}

bool CIniStore::Load(const std::wstring& path, std::size_t largest) {
  std::string bytes;
  // A missing, unreadable or oversized file returns before Clear, so the store keeps what it held.
  if (ReadWholeFile(path, largest, bytes) != WholeFileRead::Read) return false;
  std::vector<std::wstring> lines;
  // Splitting only at LF leaves the CR of a CR LF line in place for ParseLine to trim: "a=1\r\nb"
  // gives L"a=1\r" and L"b". A final LF adds no empty line, because start then equals the size.
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::wstring& line = lines.emplace_back();
    for (std::size_t i = start; i < end; ++i)
      line.push_back(static_cast<wchar_t>(static_cast<unsigned char>(bytes[i])));
    // For a last line without an LF this is size plus one, which ends the loop.
    start = end + 1;
  }
  LoadLines(lines);
  return true;
}

void CIniStore::LoadLines(const std::vector<std::wstring>& lines) {
  Clear();
  // Lines before the first section header find current null and are dropped.
  Section* current = nullptr;
  for (const std::wstring& line : lines)
    ParseLine(line, current);
}

void CIniStore::ParseLine(std::wstring_view line, Section*& current) {
  std::size_t first = line.find_first_not_of(Blanks);
  if (first == std::wstring_view::npos) return;
  line.remove_prefix(first);
  // Only CR and LF are trimmed at the end, so a value keeps its trailing blanks: "k=v  \r" stores
  // "v  ".
  std::size_t last = line.find_last_not_of(LineEnds);
  if (last == std::wstring_view::npos) return;
  line = line.substr(0, last + 1);

  // Trailing blanks are skipped here as well, so "[Main]  " is still a header. A lone "[" gives
  // closing 0, fails the ']' test and is parsed as an ordinary line.
  std::size_t closing = line.find_last_not_of(BlanksAndLineEnds);
  if (line.front() == L'[' && line[closing] == L']') {
    // The name ends at the closing bracket, so blanks after it are not part of it.
    current = &AddSection(line.substr(1, closing - 1));
    return;
  }
  // A line starting with "=" would have an empty key and is skipped.
  if (line.front() == L'=' || current == nullptr) return;
  std::size_t equals = line.find(L'=');
  if (equals == std::wstring_view::npos) {
    // A line end left at the end of a bare line would be lost when it is read back.
    std::wstring_view key = line.substr(0, line.find_last_not_of(BlanksAndLineEnds) + 1);
    if (key.empty()) return;
    // try_emplace leaves an existing entry alone, so a bare "x" after "x=1" keeps value "1", and a
    // repeated bare line is stored once.
    current->entries.try_emplace(std::wstring(key), Entry{std::wstring(key), L"", true});
    return;
  }
  std::wstring_view key = StripBlanks(line.substr(0, equals));
  // A later "k=..." overwrites the value and turns a bare entry into a keyed one, while the stored
  // key keeps the spelling first seen.
  auto [at, added] = current->entries.try_emplace(std::wstring(key), Entry{std::wstring(key), L"", false});
  // The value is everything after the first "=", blanks included: for "a = b=c" the value is "
  // b=c".
  at->second.value = line.substr(equals + 1);
  at->second.bare = false;
}

bool CIniStore::Save(const std::wstring& path) const {
  for (const auto& [name, section] : sections_) {
    // Every text is checked before anything is written, so a refused save never touches the file.
    if (!FitsOneByte(section.name)) return false;
    for (const auto& [key, entry] : section.entries)
      if (!FitsOneByte(entry.key) || !FitsOneByte(entry.value)) return false;
  }
  return ReplaceWholeFile(path, Serialise());
}

// Sections and entries come out in map order, not file order; a bare entry is written as its key
// alone.
std::string CIniStore::Serialise() const {
  std::string bytes;
  for (const auto& [name, section] : sections_) {
    bytes += '[';
    AppendBytes(bytes, section.name);
    bytes += "]\r\n";
    for (const auto& [key, entry] : section.entries) {
      AppendBytes(bytes, entry.key);
      if (!entry.bare) {
        bytes += '=';
        AppendBytes(bytes, entry.value);
      }
      bytes += "\r\n";
    }
  }
  return bytes;
}

const CIniStore::Section* CIniStore::FindSection(std::wstring_view name) const {
  auto found = sections_.find(StripBlanks(name));
  return found == sections_.end() ? nullptr : &found->second;
}

CIniStore::Section& CIniStore::AddSection(std::wstring_view name) {
  std::wstring_view stripped = StripBlanks(name);
  auto found = sections_.find(stripped);
  // An existing section keeps the name it was first given.
  if (found != sections_.end()) return found->second;
  std::wstring owned(stripped);
  return sections_.emplace(owned, Section{owned, {}}).first->second;
}

std::wstring CIniStore::GetValue(std::wstring_view section, std::wstring_view key) const {
  const Section* found = FindSection(section);
  if (found == nullptr) return L"";
  // A bare entry is found too and gives its empty value.
  auto entry = found->entries.find(StripBlanks(key));
  return entry == found->entries.end() ? L"" : entry->second.value;
}

void CIniStore::SetValue(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
  Section& target = AddSection(section);
  std::wstring_view stripped = StripBlanks(key);
  auto [at, added] =
      target.entries.try_emplace(std::wstring(stripped), Entry{std::wstring(stripped), L"", false});
  at->second.value = value;
  // Clearing bare makes Serialise write "key=" even when the value is empty.
  at->second.bare = false;
}
