// SPDX-License-Identifier: MIT
#pragma once
// Numbers to text and back, the way the toolkit's users expect them: integers
// in decimal or in hexadecimal after '$', floating-point text in the user's
// locale, and a small type-checked Format. Text is UTF-8. A text that is not
// a number, or a format that does not match its arguments, raises
// EConvertError with the message the standard error box shows.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace orbimeter {

struct TFormatSettings {
  char DecimalSeparator = '.';
};

// Process-wide. Taken from the user's locale on first use ('.' when the
// locale's separator is not a single ASCII character); tests may change it.
TFormatSettings& FormatSettings();

std::string IntToStr(std::int64_t value);

// Decimal, or hexadecimal after '$' or "0x", with an optional sign and blanks
// around. Hexadecimal text may use all 32 bits ("$FF000000" is negative);
// anything outside the 32-bit range fails with
// "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);
bool TryStrToInt(std::string_view text, std::int32_t& value);
// The same rules over 64 bits.
std::int64_t StrToInt64(std::string_view text);
bool TryStrToInt64(std::string_view text, std::int64_t& value);

// Digits with FormatSettings' decimal separator and an optional exponent,
// blanks around allowed; no INF or NAN. A value too large for long double
// fails with "'<text>' is not a valid floating point value"; one too small
// gives zero or a denormal.
long double StrToFloat(std::string_view text);
bool TryStrToFloat(std::string_view text, long double& value);

// The general form: the shortest text of the value rounded to 15 significant
// digits, fixed notation for decimal exponents -4..14, else "1.5E20"/"1E-5".
// NaN gives "NAN", the infinities "INF" and "-INF".
std::string FloatToStr(long double value);

namespace format_detail {

// An integer argument: its value, and its bits in its own width so that %x
// shows a negative 32-bit value as eight digits.
struct TFormatInteger {
  bool Negative = false;
  std::uint64_t Magnitude = 0;
  std::uint64_t Bits = 0;
};
using TFormatArg = std::variant<TFormatInteger, long double, std::string_view>;

std::string FormatArgs(std::string_view format, std::span<const TFormatArg> args);

// Plain char and bool are left out on purpose: neither says whether it means
// a number or a text.
template <typename T>
constexpr bool kIsFormatInteger =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> &&
    !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

template <typename T>
constexpr bool kIsFormatUnsupported =
    !kIsFormatInteger<T> && !std::is_floating_point_v<T> && !std::is_convertible_v<const T&, std::string_view>;

template <typename T>
TFormatArg ToFormatArg(const T& value) {
  static_assert(!kIsFormatUnsupported<T>, "Format takes integers, floating-point numbers and text");
  if constexpr (kIsFormatInteger<T>) {
    using U = std::make_unsigned_t<T>;
    const auto bits = static_cast<U>(value);
    const bool negative = std::cmp_less(value, 0);
    // Unsigned negation: the magnitude of the most negative value is defined.
    const auto magnitude = negative ? static_cast<std::uint64_t>(U(U{0} - bits)) : std::uint64_t{bits};
    return TFormatInteger{negative, magnitude, std::uint64_t{bits}};
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<long double>(value);
  } else if constexpr (std::is_convertible_v<const T&, const char*>) {
    const char* text = value;
    return std::string_view(text != nullptr ? text : "");
  } else {
    return std::string_view(value);
  }
}

}  // namespace format_detail

// %d (integer), %x (integer, upper-case hexadecimal), %s (text), %f (fixed,
// two decimals unless a precision is given, at most 18), %%. Each may carry
// '-' (left-justify), a width and a precision, either literal or '*' (taken
// from the next integer argument): "%.*f", "%.0f", "%5d", "%.8x". The letter
// case of the type does not matter. Fixed notation rounds the long double
// exactly (ties to even under the default rounding mode), uses
// FormatSettings' decimal separator, never groups thousands, and drops the
// sign of a result whose digits are all zero. A directive without a matching
// argument, an argument of the wrong kind, or an argument left over raises
// "Format '<format>' invalid or incompatible with argument".
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<format_detail::TFormatArg, sizeof...(Args)> list{format_detail::ToFormatArg(args)...};
  return format_detail::FormatArgs(format, list);
}

}  // namespace orbimeter
