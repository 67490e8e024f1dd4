// SPDX-License-Identifier: MIT
#include "toolkit/core/conversions.h"

#include <QLocale>
#include <QString>

#include <locale.h>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "toolkit/core/exceptions.h"

namespace orbimeter {

namespace {

// Converts integers and floating-point numbers to and from text, and expands printf-like format
// strings. Reading checks the text character by character before its value is range-checked or
// handed to the C library, and a failed read leaves the caller's variable alone. The Try functions
// return false on failure, while the raising ones use the same parsing and throw EConvertError.
// Floating-point reading and writing share the separator in FormatSettings, whatever decimal point
// the C locale has. FormatArgs runs a one-pass formatter that takes its arguments strictly from
// left to right.
char LocaleDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  // The setting holds a single char, so a longer or non-ASCII separator, a blank or a control
  // character gives way to '.'.
  if (point.size() == 1 && point[0].unicode() > u' ' && point[0].unicode() < 0x80)
    return static_cast<char>(point[0].unicode());
  return '.';
}

// The cast keeps bytes from 0x80 up, as found in UTF-8 text, from counting as blanks where char is
// signed.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

int DigitValue(char c, unsigned base) {
  int value = -1;
  if (IsDigit(c)) value = c - '0';
  else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value >= 0 && static_cast<unsigned>(value) < base ? value : -1;
}

// The sign is kept apart from the magnitude so that the lowest signed value, whose magnitude is
// one above the maximum, can be held.
struct TParsedInteger {
  bool Negative = false;
  bool Hexadecimal = false;
  std::uint64_t Magnitude = 0;
};

// Sign, prefix and digits; the range is the caller's business. Fails on
// anything else, and on magnitudes beyond 64 bits.
std::optional<TParsedInteger> ParseInteger(std::string_view text) {
  text = Trimmed(text);
  TParsedInteger parsed;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    parsed.Negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // The sign comes before the prefix, so "-$10" is -16. Only one prefix is taken: in "$0x10" the
  // 'x' is then an invalid digit.
  if (!text.empty() && text.front() == '$') {
    parsed.Hexadecimal = true;
    text.remove_prefix(1);
  } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    parsed.Hexadecimal = true;
    text.remove_prefix(2);
  }
  if (text.empty()) return std::nullopt;
  const unsigned base = parsed.Hexadecimal ? 16 : 10;
  for (const char c : text) {
    const int digit = DigitValue(c, base);
    if (digit < 0) return std::nullopt;
    // Tests for overflow before multiplying. In decimal, 1844674407370955161 may still take a
    // final 5, which gives the 64-bit maximum, but not a 6.
    if (parsed.Magnitude > (std::numeric_limits<std::uint64_t>::max() - static_cast<unsigned>(digit)) / base)
      return std::nullopt;
    parsed.Magnitude = parsed.Magnitude * base + static_cast<unsigned>(digit);
  }
  return parsed;
}

// Hexadecimal text names the bits of a value of the given width; decimal text
// names the value itself and must lie in the signed range.
template <typename Int>
std::optional<Int> IntegerInRange(const TParsedInteger& parsed) {
  using UInt = std::make_unsigned_t<Int>;
  const std::uint64_t signedMax = static_cast<UInt>(std::numeric_limits<Int>::max());
  // For 32 bits the limits are 4294967295 for hexadecimal, 2147483648 after a minus sign and
  // 2147483647 otherwise.
  const std::uint64_t limit = parsed.Hexadecimal ? std::numeric_limits<UInt>::max()
                              : parsed.Negative  ? signedMax + 1
                                                 : signedMax;
  if (parsed.Magnitude > limit) return std::nullopt;
  const auto bits = static_cast<UInt>(parsed.Magnitude);
  // Negating in the unsigned type avoids signed overflow: 2147483648 after a minus sign becomes
  // the lowest 32-bit value. Without a sign, "$FFFFFFFF" becomes -1.
  return static_cast<Int>(parsed.Negative ? static_cast<UInt>(UInt{0} - bits) : bits);
}

template <typename Int>
bool TryParseInteger(std::string_view text, Int& value) {
  const auto parsed = ParseInteger(text);
  const auto result = parsed ? IntegerInRange<Int>(*parsed) : std::nullopt;
  if (result) value = *result;
  return result.has_value();
}

template <typename Int>
Int ParseIntegerOrRaise(std::string_view text) {
  Int value = 0;
  if (!TryParseInteger(text, value)) throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
  return value;
}

// Reading must not depend on the process's C locale, which Qt sets from the
// environment.
locale_t ClassicLocale() {
  // Created once on first use and kept for the life of the process. A failed creation stays null,
  // and ParseFloat then returns no value.
  static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return classic;
}

// Checks the grammar itself, so forms that strtold_l would accept, such as "inf", "nan" or
// hexadecimal floats, are refused. With ',' as separator, "1,5" is passed on as "1.5", while "1.5"
// is an error.
std::optional<long double> ParseFloat(std::string_view text, char separator) {
  text = Trimmed(text);
  std::string plain;  // the same number with '.', for strtold_l
  std::size_t i = 0;
  const auto takeDigits = [&] {
    std::size_t count = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++count) plain += text[i];
    return count;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
  std::size_t mantissaDigits = takeDigits();
  if (i < text.size() && text[i] == separator) {
    plain += '.';
    ++i;
    mantissaDigits += takeDigits();
  }
  // Digits on one side of the separator are enough: ".5" and "5." pass, a lone "." does not.
  if (mantissaDigits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    if (takeDigits() == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  const locale_t classic = ClassicLocale();
  if (classic == static_cast<locale_t>(nullptr)) return std::nullopt;
  const long double value = strtold_l(plain.c_str(), nullptr, classic);
  if (std::isinf(value)) return std::nullopt;  // overflow; underflow is fine
  return value;
}

std::string NonFiniteText(long double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

}  // namespace

// One object for the whole process, set from the system locale at the first call. A change made
// through the reference affects later reading and writing of floating-point text.
TFormatSettings& FormatSettings() {
  static TFormatSettings settings{LocaleDecimalSeparator()};
  return settings;
}

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

bool TryStrToInt(std::string_view text, std::int32_t& value) { return TryParseInteger(text, value); }
std::int32_t StrToInt(std::string_view text) { return ParseIntegerOrRaise<std::int32_t>(text); }
bool TryStrToInt64(std::string_view text, std::int64_t& value) { return TryParseInteger(text, value); }
std::int64_t StrToInt64(std::string_view text) { return ParseIntegerOrRaise<std::int64_t>(text); }

bool TryStrToFloat(std::string_view text, long double& value) {
  const auto result = ParseFloat(text, FormatSettings().DecimalSeparator);
  if (result) value = *result;
  return result.has_value();
}

long double StrToFloat(std::string_view text) {
  long double value = 0;
  if (!TryStrToFloat(text, value))
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
  return value;
}

std::string FloatToStr(long double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  // printf rounds to 15 significant digits exactly; only its digits and its
  // exponent are used, so the C locale's decimal point does not matter.
  char buffer[64];
  // One digit before the point and 14 after it make the 15. 1234.5 prints as 1.23450000000000e+03,
  // which leaves digits "12345" and exponent 3 once trailing zeros are dropped.
  std::snprintf(buffer, sizeof buffer, "%.14Le", std::fabs(value));
  std::string digits;
  const char* p = buffer;
  for (; *p != '\0' && *p != 'e'; ++p)
    if (IsDigit(*p)) digits += *p;
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  const char separator = FormatSettings().DecimalSeparator;
  // Negative zero does not compare below zero, so it is written as "0".
  std::string text = value < 0 ? "-" : "";
  // Scientific form is for what 15 digits or four decimal places cannot show plainly: 1E15 and
  // 1E-5 use it, 0.0001 does not.
  if (exponent >= 15 || exponent < -4) {
    text += digits.front();
    if (digits.size() > 1) text += separator + digits.substr(1);
    text += 'E' + std::to_string(exponent);
  } else if (exponent >= 0) {
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    // Puts back integer zeros lost with the trailing ones: 1200 has digits "12" and exponent 3, so
    // two zeros are appended.
    if (digits.size() < integerDigits) digits.append(integerDigits - digits.size(), '0');
    text += digits.substr(0, integerDigits);
    if (digits.size() > integerDigits) text += separator + digits.substr(integerDigits);
  } else {
    text += '0';
    text += separator;
    // For 0.0012 the exponent is -3, which gives two zeros ahead of "12".
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text += digits;
  }
  return text;
}

namespace format_detail {
namespace {

// Widths and integer precisions above this are refused rather than padded.
constexpr std::uint64_t kMaxFieldWidth = 4096;
// More decimals than this are quietly reduced to it, unlike an excessive width, which is an error.
constexpr int kMaxDecimals = 18;
constexpr int kDefaultDecimals = 2;

// Thrown for any fault in the directives or arguments and caught in FormatArgs, which alone knows
// how to report the whole format text.
struct TFormatError {};

// Walks the format with pos_ and the arguments with next_, appending to out_. It holds only views
// of both, which must outlive it, and serves for one Run, since the result is moved out.
class TFormatter {
 public:
  TFormatter(std::string_view format, std::span<const TFormatArg> args) : format_(format), args_(args) {}

  std::string Run() {
    while (pos_ < format_.size()) {
      const char c = format_[pos_++];
      if (c != '%') {
        out_ += c;
      } else if (pos_ < format_.size() && format_[pos_] == '%') {
        out_ += '%';
        ++pos_;
      } else {
        Directive();
      }
    }
    // Arguments left over are an error, just as missing ones are.
    if (next_ != args_.size()) throw TFormatError{};
    return std::move(out_);
  }

 private:
  struct TField {
    bool LeftJustify = false;
    std::uint64_t Width = 0;
    std::optional<std::uint64_t> Precision;
  };

  // Reads '-', width, '.' with precision, and type, in that order. A '*' takes its argument as it
  // is met, so "%*.*f" uses up width, precision and value in turn.
  void Directive() {
    TField field;
    if (Peek() == '-') {
      field.LeftJustify = true;
      ++pos_;
    }
    if (const auto width = Count()) {
      if (width->Negative) field.LeftJustify = true;  // as printf: "%*d" with -5
      field.Width = width->Magnitude;
    }
    if (field.Width > kMaxFieldWidth) throw TFormatError{};
    if (Peek() == '.') {
      ++pos_;
      const auto precision = Count();
      if (!precision) throw TFormatError{};
      if (!precision->Negative) field.Precision = precision->Magnitude;  // negative: as if absent
    }
    if (pos_ >= format_.size()) throw TFormatError{};
    const char type = format_[pos_++];
    std::string text;
    switch (type) {
      case 'd':
      case 'D': text = Decimal(Integer(), field.Precision); break;
      case 'x':
      case 'X': text = Hexadecimal(Integer(), field.Precision); break;
      case 's':
      case 'S': text = Text(String(), field.Precision); break;
      case 'f':
      case 'F': text = Fixed(Float(), field.Precision); break;
      default: throw TFormatError{};
    }
    Pad(text, field);
  }

  // The NUL given at the end matches no flag, digit or '*', so callers need no bounds check of
  // their own.
  char Peek() const { return pos_ < format_.size() ? format_[pos_] : '\0'; }

  // A literal count or '*' for the next integer argument; none when absent.
  std::optional<TFormatInteger> Count() {
    if (Peek() == '*') {
      ++pos_;
      return Integer();
    }
    if (!IsDigit(Peek())) return std::nullopt;
    // Literal counts stop growing at 4294967295, so a long run of digits cannot wrap round to a
    // small number and slip under the width limit.
    TFormatInteger count;
    for (; IsDigit(Peek()); ++pos_)
      count.Magnitude = std::min<std::uint64_t>(count.Magnitude * 10 + static_cast<unsigned>(Peek() - '0'),
                                                std::numeric_limits<std::uint32_t>::max());
    return count;
  }

  const TFormatArg& NextArg() {
    if (next_ >= args_.size()) throw TFormatError{};
    return args_[next_++];
  }
  template <typename T>
  const T& NextAs() {
    // The argument must hold exactly the type asked for; an integer given to %f is refused, not
    // converted.
    const T* value = std::get_if<T>(&NextArg());
    if (value == nullptr) throw TFormatError{};
    return *value;
  }
  const TFormatInteger& Integer() { return NextAs<TFormatInteger>(); }
  long double Float() { return NextAs<long double>(); }
  std::string_view String() { return NextAs<std::string_view>(); }

  static std::uint64_t IntegerPrecision(const std::optional<std::uint64_t>& precision) {
    const std::uint64_t digits = precision.value_or(0);
    if (digits > kMaxFieldWidth) throw TFormatError{};
    return digits;
  }

  // Precision is a minimum number of digits and does not count the sign: -7 with precision 3
  // becomes "-007".
  static std::string ZeroPadded(std::string digits, const std::optional<std::uint64_t>& precision) {
    const std::uint64_t minimum = IntegerPrecision(precision);
    if (digits.size() < minimum) digits.insert(0, minimum - digits.size(), '0');
    return digits;
  }

  static std::string Decimal(const TFormatInteger& value, const std::optional<std::uint64_t>& precision) {
    return (value.Negative ? "-" : "") + ZeroPadded(std::to_string(value.Magnitude), precision);
  }

  static std::string Hexadecimal(const TFormatInteger& value, const std::optional<std::uint64_t>& precision) {
    std::string digits;
    std::uint64_t bits = value.Bits;
    // Takes the lowest four bits first and puts each digit in front. The body runs at least once,
    // so zero gives "0".
    do {
      digits.insert(digits.begin(), "0123456789ABCDEF"[bits & 0xF]);
      bits >>= 4;
    } while (bits != 0);
    return ZeroPadded(std::move(digits), precision);
  }

  // The precision limits the characters shown; a UTF-8 sequence is never cut.
  static std::string Text(std::string_view value, const std::optional<std::uint64_t>& precision) {
    if (!precision) return std::string(value);
    std::size_t end = 0;
    // A lead byte and its continuation bytes count as one character: "née" with precision 2 gives
    // "né", three bytes long.
    for (std::uint64_t characters = 0; end < value.size() && characters < *precision; ++characters) {
      ++end;
      while (end < value.size() && IsContinuationByte(value[end])) ++end;
    }
    return std::string(value.substr(0, end));
  }

  static std::string Fixed(long double value, const std::optional<std::uint64_t>& precision) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    const int decimals = static_cast<int>(std::min<std::uint64_t>(precision.value_or(kDefaultDecimals), kMaxDecimals));
    // Sign, every integer digit of the largest long double, point, decimals, NUL.
    constexpr std::size_t kLongest = 1 + std::numeric_limits<long double>::max_exponent10 + 1 + 1 + kMaxDecimals + 1;
    std::array<char, kLongest> buffer{};
    const int size = std::snprintf(buffer.data(), buffer.size(), "%.*Lf", decimals, value);
    if (size <= 0 || static_cast<std::size_t>(size) >= buffer.size()) throw TFormatError{};
    const std::string_view printed(buffer.data(), static_cast<std::size_t>(size));
    // Rebuilt from printf's digits: its decimal point is the C locale's,
    // which need not be ours.
    std::string integer, fraction;
    std::size_t i = printed.front() == '-' ? 1 : 0;
    for (; i < printed.size() && IsDigit(printed[i]); ++i) integer += printed[i];
    // Skips whatever is not a digit, so a decimal point of several bytes does no harm.
    for (; i < printed.size(); ++i)
      if (IsDigit(printed[i])) fraction += printed[i];
    // A value that rounds to zero loses its sign: -0.001 with two decimals prints as 0.00 after
    // the separator is put in, not -0.00.
    const bool allZero = (integer + fraction).find_first_not_of('0') == std::string::npos;
    std::string text = printed.front() == '-' && !allZero ? "-" : "";
    text += integer;
    if (!fraction.empty()) text += FormatSettings().DecimalSeparator + fraction;
    return text;
  }

  static bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

  static std::uint64_t CharacterCount(std::string_view text) {
    std::uint64_t count = 0;
    for (const char c : text) count += IsContinuationByte(c) ? 0 : 1;
    return count;
  }

  // Width is a minimum counted in UTF-8 characters, not bytes, so accented text lines up with
  // plain text; longer text is left whole.
  void Pad(const std::string& text, const TField& field) {
    const std::uint64_t length = CharacterCount(text);
    const std::size_t padding = field.Width > length ? static_cast<std::size_t>(field.Width - length) : 0;
    if (!field.LeftJustify) out_.append(padding, ' ');
    out_ += text;
    if (field.LeftJustify) out_.append(padding, ' ');
  }

  std::string_view format_;
  std::span<const TFormatArg> args_;
  std::size_t pos_ = 0;
  std::size_t next_ = 0;
  std::string out_;
};

}  // namespace

// Output is built inside the formatter, so a format that fails halfway yields only the exception
// and no partial text.
std::string FormatArgs(std::string_view format, std::span<const TFormatArg> args) {
  try {
    return TFormatter(format, args).Run();
  } catch (const TFormatError&) {
    throw EConvertError("Format '" + std::string(format) + "' invalid or incompatible with argument");
  }
}

}  // namespace format_detail

}  // namespace orbimeter
