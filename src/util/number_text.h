// Numbers read from a text: from its start, as the C runtime reads them (leading blanks, a sign,
// digits, and whatever follows ignored; a text without a number reads as 0), or as a whole
// plain decimal, as a technician writes one into a settings file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

long ReadLeadingInteger(const std::wstring& text);
double ReadLeadingDecimal(const std::wstring& text);
// Digits with at most one decimal point ("0.5", ".25", "12"), nothing else; none for a sign, an
// exponent, a hexadecimal number, "inf", "nan" or a number too large for a double.
std::optional<double> ReadPlainDecimal(std::wstring_view text);
// A whole number of one to five digits, nothing else, as the start date's and time's pieces.
std::optional<int> ReadSmallNumber(std::wstring_view text);
