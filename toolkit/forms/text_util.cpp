// SPDX-License-Identifier: MIT
#include "toolkit/forms/text_util_p.h"

#include <locale.h>
#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace orbimeter {

namespace forms_text {

// Converts floating-point numbers to text and back, and splits strings into quoted literals.
// FloatToText takes the shortest digits from to_chars and lays them out itself. TextToFloat checks
// the whole syntax by hand before strtold_l converts, so hexadecimal, leading spaces and the words
// NAN and INF are refused; a caller has to handle those words itself. QuoteString cuts a value
// into pieces that are each a complete literal.
std::string FloatToText(long double value, int Bits) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  // Shortest round-trip digits in scientific form: [-]d[.ddd]e±x.
  char buffer[128];
  const auto fmt = std::chars_format::scientific;
  // The cast comes before the conversion because the digits depend on the type: 0.1f gives just
  // 1e-01 as a float, but a long tail of digits as a long double.
  const auto result = Bits == 32   ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value), fmt)
                      : Bits == 64 ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), fmt)
                                   : std::to_chars(buffer, buffer + sizeof buffer, value, fmt);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  std::string_view mantissa = text.substr(0, e);
  const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  std::string sign;
  if (!mantissa.empty() && mantissa.front() == '-') {
    sign = "-";
    mantissa.remove_prefix(1);
  }
  std::string digits;
  for (char c : mantissa)
    if (IsDigit(c)) digits += c;
  if (exponent >= -5 && exponent <= 17) {
    std::string integer, fraction;
    if (exponent >= 0) {
      // 1234.5 has digits 12345 and exponent 3, so four digits go before the point. 1500 has
      // digits 15, padded to 1500, and an empty fraction.
      const auto split = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() < split) digits.append(split - digits.size(), '0');
      integer = digits.substr(0, split);
      fraction = digits.substr(split);
    } else {
      integer = "0";
      // 0.00125 has digits 125 and exponent -3, so two zeros precede them.
      fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    // TextToFloat demands a digit after the point.
    if (fraction.empty()) fraction = "0";
    return sign + integer + "." + fraction;
  }
  std::string fraction = digits.substr(1);
  if (fraction.empty()) fraction = "0";
  return sign + digits.substr(0, 1) + "." + fraction + "E" + std::to_string(exponent);
}

bool TextToFloat(std::string_view text, long double& value) {
  std::size_t i = 0;
  // Moves i past a run of digits and tells whether there was at least one, so "5.", ".5" and "1e"
  // all fail.
  const auto digitsAt = [&] {
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i > start;
  };
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  if (!digitsAt()) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!digitsAt()) return false;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (!digitsAt()) return false;
  }
  if (i != text.size()) return false;
  // strtold in the C locale: from_chars refuses denormals, which the writer
  // can produce.
  static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  // strtold_l needs a terminated string, which a string_view does not promise.
  const std::string copy(text);
  const long double result = strtold_l(copy.c_str(), nullptr, cLocale);
  // Overflow comes back as infinity; value is written only on success.
  if (std::isinf(result)) return false;
  value = result;
  return true;
}

std::vector<std::string> QuoteString(std::string_view value, std::size_t MaxPiece) {
  std::vector<std::string> pieces;
  // Four bytes hold the longest UTF-8 sequence, so a piece can keep any character whole.
  if (MaxPiece < 4) MaxPiece = 4;
  std::size_t pos = 0;
  do {
    // The limit counts bytes of the value; quotes, doubled quotes and #nn codes make the literal
    // longer.
    std::size_t end = std::min(value.size(), pos + MaxPiece);
    // Keep a UTF-8 sequence in one piece (continuation bytes are 10xxxxxx).
    for (int back = 0;
         back < 3 && end < value.size() && end > pos + 1 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80;
         ++back)
      --end;
    std::string piece;
    bool quoted = false;
    for (std::size_t i = pos; i < end; ++i) {
      const auto c = static_cast<unsigned char>(value[i]);
      // A control character closes the open quotes and stands outside them: a, line feed, b
      // becomes 'a'#10'b'.
      if (c < 32 || c == 127) {
        if (quoted) piece += '\'';
        quoted = false;
        piece += '#' + std::to_string(c);
        continue;
      }
      if (!quoted) piece += '\'';
      quoted = true;
      piece += static_cast<char>(c);
      if (c == '\'') piece += '\'';
    }
    if (quoted) piece += '\'';
    // Happens only for an empty value, for which the do loop still runs once.
    if (piece.empty()) piece = "''";
    pieces.push_back(std::move(piece));
    pos = end;
  } while (pos < value.size());
  return pieces;
}

}  // namespace forms_text

}  // namespace orbimeter
