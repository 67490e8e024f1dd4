// SPDX-License-Identifier: MIT
#pragma once
// Text helpers shared by the form reader and writer: numbers that read back
// exactly, quoted strings. Internal to toolkit/forms.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orbimeter {

namespace forms_text {

// An ASCII digit, whatever the locale.
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The shortest digits that read back as exactly the same long double, always
// with a '.', fixed for decimal exponents -5..17 ("8.0", "0.001"), else
// scientific ("1.5E20", "4.0E-4951"). NAN, INF and -INF for the others.
// Bits 64 or 32: the value is a double or a float, and gets its digits.
std::string FloatToText(long double value, int Bits = 80);
// Digits, an optional '.' and fraction, an optional exponent, with an
// optional sign; independent of the locale. False for other text and for a
// value beyond the range of long double (a tiny one becomes a denormal or 0).
bool TextToFloat(std::string_view text, long double& value);

// Value as string literals of at most about MaxPiece bytes each, to be joined
// with '+': quoted runs, '' for a quote, #nn for control characters.
std::vector<std::string> QuoteString(std::string_view value, std::size_t MaxPiece = 64);

}  // namespace forms_text

}  // namespace orbimeter
