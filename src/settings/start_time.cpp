/*
 * Splits a time-of-day text at colons into two or three digit pieces and checks each against a
 * clock's range; each failure returns midday with one of two error numbers.
 */
#include "src/settings/start_time.h"

#include <optional>
#include <string>
#include <vector>

#include "src/util/number_text.h"
#include "src/util/split_string.h"

namespace {

constexpr int NotAStartTime = 100020;
constexpr int StartTimeOutOfRange = 100021;

StartTimeParts Midday(int error) {
  StartTimeParts parts;
  parts.error = error;
  return parts;
}

}  // namespace

StartTimeParts ParseStartTime(std::wstring_view text) {
  std::vector<std::wstring> pieces;
  const int count = SplitString(text, L":", pieces);
  // A text ending in ':' is refused whatever pieces SplitString makes of it.
  if (count < 2 || count > 3 || text.back() == L':') return Midday(NotAStartTime);
  const std::optional<int> hour = ReadSmallNumber(pieces[0]);
  const std::optional<int> minute = ReadSmallNumber(pieces[1]);
  // Seconds default to 0: "9:05" gives 9, 5, 0.
  const std::optional<int> second = count == 3 ? ReadSmallNumber(pieces[2]) : 0;
  if (!hour || !minute || !second) return Midday(NotAStartTime);
  // ReadSmallNumber accepts up to 99999, so the clock's range is checked here: "24:00" gives
  // StartTimeOutOfRange.
  if (*hour > 23 || *minute > 59 || *second > 59) return Midday(StartTimeOutOfRange);
  return {*hour, *minute, *second, 0};
}
