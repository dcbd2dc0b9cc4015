/*
 * Reads numbers from text in two ways: the leading readers hand the text to wcstoll or wcstod and
 * take whatever prefix parses, while the strict readers check every character first and give none
 * on anything unexpected.
 */
#include "src/util/number_text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cwchar>

namespace {

constexpr std::size_t LongestSmallNumber = 5;

bool IsDigit(wchar_t c) {
  return c >= L'0' && c <= L'9';
}

}  // namespace

long ReadLeadingInteger(const std::wstring& text) {
  long long value = std::wcstoll(text.c_str(), nullptr, 10);
  // The result is clamped to the 32-bit range: "99999999999" gives INT32_MAX.
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<long>(value);
}

double ReadLeadingDecimal(const std::wstring& text) {
  return std::wcstod(text.c_str(), nullptr);
}

std::optional<double> ReadPlainDecimal(std::wstring_view text) {
  const auto points = std::count(text.begin(), text.end(), L'.');
  const auto digits = std::count_if(text.begin(), text.end(), IsDigit);
  // "1.2.3" fails on two points, "." has no digit, and in "-1" the sign is neither digit nor
  // point.
  if (digits == 0 || points > 1 || static_cast<std::size_t>(digits + points) != text.size())
    return std::nullopt;
  const double value = std::wcstod(std::wstring(text).c_str(), nullptr);
  // A long enough run of digits still overflows to infinity.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ReadSmallNumber(std::wstring_view text) {
  // At most five digits keeps the value at 99999 or less, well inside an int.
  if (text.empty() || text.size() > LongestSmallNumber || !std::all_of(text.begin(), text.end(), IsDigit))
    return std::nullopt;
  int value = 0;
  for (wchar_t digit : text)
    value = value * 10 + (digit - L'0');
  return value;
}
