// SPDX-License-Identifier: MIT
#include "toolkit/core/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "toolkit/core/exceptions.h"

namespace orbimeter {

namespace {

// Runs the number and text conversions and Format over tables of inputs paired with expected
// results. The decimal separator is process-wide state, so the fixture sets it to '.' before each
// test and puts the earlier value back afterwards; a test may change it freely in between. Refused
// input is checked twice, once through the Try functions' return value and once through the
// message that ConvertErrorOf extracts from the exception.
constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// Each test starts from '.' and leaves the process-wide separator as it was.
class Conversions : public ::testing::Test {
 protected:
  void SetUp() override { FormatSettings().DecimalSeparator = '.'; }
  void TearDown() override { FormatSettings().DecimalSeparator = saved_; }

 private:
  // Initialised when the fixture object is constructed, which googletest does before SetUp, so it
  // holds the separator from before the test.
  char saved_ = FormatSettings().DecimalSeparator;
};

// Returns the message of the EConvertError that the call raises. A call that raises nothing yields
// "no error", which then fails the text comparison; an exception of another type passes through
// and fails the test.
template <typename F>
std::string ConvertErrorOf(F&& call) {
  try {
    call();
  } catch (const EConvertError& e) {
    return e.Message();
  }
  return "no error";
}

}  // namespace

TEST_F(Conversions, StrToIntReadsDecimalAndAllThirtyTwoBitsOfHexadecimal) {
  struct Case {
    const char* text;
    // An empty optional marks text that must be refused.
    std::optional<std::int32_t> value;
  };
  // Hexadecimal may fill all 32 bits, so $FFFFFFFF is -1, while decimal stops at the signed limits
  // and 2147483648 is refused. $100000000 needs a 33rd bit and is refused too. One sign may stand
  // before the prefix: -$10 is -16.
  const Case cases[] = {
      {" 12 ", 12},
      {"\t-5\t", -5},
      {"+7", 7},
      {"$7FFFFFFF", INT32_MAX},
      {"$FFFFFFFF", -1},
      {"$ff000000", static_cast<std::int32_t>(0xFF000000u)},
      {"-$10", -16},
      {"0x1F", 31},
      {"0X1f", 31},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"$100000000", std::nullopt},
      {"12a", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"-", std::nullopt},
      {"1 2", std::nullopt},
      {"+-1", std::nullopt},
      {"1.0", std::nullopt},
      {"99999999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    std::int32_t value = 0;
    // ASSERT ends the test at the first disagreement, so StrToInt below is not called on text that
    // TryStrToInt has wrongly refused.
    ASSERT_EQ(TryStrToInt(c.text, value), c.value.has_value()) << '"' << c.text << '"';
    if (c.value) {
      EXPECT_EQ(value, *c.value) << c.text;
      EXPECT_EQ(StrToInt(c.text), *c.value);
    } else {
      // The message repeats the text untrimmed, so three blanks appear as three blanks between the
      // quotes.
      EXPECT_EQ(ConvertErrorOf([&] { StrToInt(c.text); }),
                "'" + std::string(c.text) + "' is not a valid integer value");
    }
  }
}

TEST_F(Conversions, StrToInt64KeepsTheSameRulesOverSixtyFourBits) {
  EXPECT_EQ(StrToInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(StrToInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
  // The width decides the sign: the same digits that give a negative 32-bit value stay positive
  // here, 4278190080.
  EXPECT_EQ(StrToInt64("$FF000000"), 0xFF000000LL);
  EXPECT_EQ(StrToInt64("2147483648"), 2147483648LL);
  EXPECT_EQ(ConvertErrorOf([] { StrToInt64("9223372036854775808"); }),
            "'9223372036854775808' is not a valid integer value");
  std::int64_t value = 0;
  // Seventeen hexadecimal digits stand for 2 to the power 64, one more than 64 bits can hold.
  EXPECT_FALSE(TryStrToInt64("$10000000000000000", value));
  // The lowest value has no positive counterpart in 64 bits, so negating it first and printing the
  // digits would overflow.
  EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
}

TEST_F(Conversions, StrToFloatTakesOnlyTheUsersSeparator) {
  struct Case {
    char separator;
    const char* text;
    std::optional<long double> value;
  };
  // Underflow and overflow differ: 1e-5000 is accepted as zero, 1e5000 is refused. With ',' in
  // force '.' is no longer accepted, so there is no fallback. INF and NAN are refused although
  // FloatToStr writes them.
  const Case cases[] = {
      {'.', "1.5", 1.5L},
      {'.', " -2.5e3 ", -2500.0L},
      {'.', ".5", 0.5L},
      {'.', "5.", 5.0L},
      {'.', "1E+2", 100.0L},
      {'.', "0.1", 0.1L},
      {'.', "1e-5000", 0.0L},
      {'.', "1,5", std::nullopt},
      {'.', "1e", std::nullopt},
      {'.', ".", std::nullopt},
      {'.', "", std::nullopt},
      {'.', "INF", std::nullopt},
      {'.', "NAN", std::nullopt},
      {'.', "0x10", std::nullopt},
      {'.', "1e5000", std::nullopt},
      {'.', "1.5 kg", std::nullopt},
      {',', "1,5", 1.5L},
      {',', "-0,25E1", -2.5L},
      {',', "1.5", std::nullopt},
  };
  for (const auto& c : cases) {
    // Set anew for each row; TearDown restores it even when the ASSERT below leaves the test
    // early.
    FormatSettings().DecimalSeparator = c.separator;
    // Starts at a value no row expects, so the row that yields zero passes only if zero is really
    // stored.
    long double value = -1;
    ASSERT_EQ(TryStrToFloat(c.text, value), c.value.has_value()) << c.separator << " \"" << c.text << '"';
    if (c.value) {
      // An exact comparison: 0.1 has to be read at long double precision, as a detour through
      // double would give a different value.
      EXPECT_EQ(value, *c.value) << c.text;
    } else {
      EXPECT_EQ(ConvertErrorOf([&] { StrToFloat(c.text); }),
                "'" + std::string(c.text) + "' is not a valid floating point value");
    }
  }
}

TEST_F(Conversions, FloatToStrGeneralFormSwitchesToExponentOutsideMinusFourToFourteen) {
  struct Case {
    long double value;
    const char* text;
  };
  // At most 15 significant digits are kept and trailing zeros dropped. 0.0001 and 1e14 are the
  // last powers of ten written plainly; 1e-5 and 1e15 take an exponent, without a plus sign or
  // padding. Negative zero loses its sign.
  const Case cases[] = {
      {0.0L, "0"},
      {-0.0L, "0"},
      {0.1L, "0.1"},
      {1.0L / 3, "0.333333333333333"},
      {20.0L, "20"},
      {12.5L, "12.5"},
      {-2.5L, "-2.5"},
      {0.0001L, "0.0001"},
      {1e-5L, "1E-5"},
      {1.5e-20L, "1.5E-20"},
      {1e14L, "100000000000000"},
      {123456789012345.0L, "123456789012345"},
      {1e15L, "1E15"},
      {999999999999999.9L, "1E15"},  // rounding to 15 digits carries into the exponent
      {123456789012345678.0L, "1.23456789012346E17"},
      {kNaN, "NAN"},
      {kInf, "INF"},
      {-kInf, "-INF"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << static_cast<double>(c.value);

  FormatSettings().DecimalSeparator = ',';
  EXPECT_EQ(FloatToStr(12.5L), "12,5");
  EXPECT_EQ(FloatToStr(-1.5e20L), "-1,5E20");
  // Both directions use ',' here. The text holds 15 digits, so the value read back is the rounded
  // decimal and not 2/3 itself.
  EXPECT_EQ(StrToFloat(FloatToStr(2.0L / 3)), 0.666666666666667L);
}

TEST_F(Conversions, FormatFixedRoundsTheLongDoubleAndUsesTheSeparator) {
  // The text is formatted while the table is built, so the rows use '.' and the later change to
  // ',' does not reach them. %f without a precision gives two decimals, not the six of C.
  struct Case {
    std::string text;
    const char* expected;
  };
  // printf rounds the exact binary value; a true tie goes to the even digit
  // under the default rounding mode: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, 0.125 -> 0.12.
  const Case cases[] = {
      {Format("%.0f", 0.5L), "0"},
      {Format("%.0f", 1.5L), "2"},
      {Format("%.0f", 2.5L), "2"},
      {Format("%.0f", 3.5), "4"},
      {Format("%.*f", 2, 0.125L), "0.12"},
      {Format("%.*f", 0, 1234.5678L), "1235"},
      {Format("%.*f", 1, 0.25L), "0.2"},
      {Format("%.*f", 2, 0.75L), "0.75"},
      {Format("%.*f", 9, 1.0L / 3), "0.333333333"},
      {Format("%.*f", 2, -1.5L), "-1.50"},
      {Format("%.*f", 1, -12.34L), "-12.3"},
      // A negative value that rounds to zero shows no sign.
      {Format("%.0f", -0.5L), "0"},
      {Format("%.*f", 1, -0.04L), "0.0"},
      {Format("%.*f", 2, 1e20L), "100000000000000000000.00"},
      {Format("%.*f", 25, 1.0L), "1.000000000000000000"},  // capped at 18 decimals
      {Format("%f", 1.0f), "1.00"},
      {Format("%.2f", kInf), "INF"},
      {Format("%.2f", -kNaN), "NAN"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);

  FormatSettings().DecimalSeparator = ',';
  EXPECT_EQ(Format("%.*f", 2, 0.25L), "0,25");
  // Without decimals no separator is written either.
  EXPECT_EQ(Format("%.0f", 7.25L), "7");
}

TEST_F(Conversions, FormatIntegersTextAndFields) {
  struct Case {
    std::string text;
    const char* expected;
  };
  // %x follows the argument's width: -1 gives 8 digits as 32 bits and 16 as 64. Integer precision
  // counts digits without the sign, so -5 at .3 is -005. A negative * width aligns left. Width and
  // precision of strings count characters, not bytes: "hé" is two, though three bytes in UTF-8.
  const Case cases[] = {
      {Format("Needle %d has entered Zone %d", 0, 2), "Needle 0 has entered Zone 2"},
      {Format("%d %s", 7, "x"), "7 x"},
      {Format("%s|%s", std::string("a"), std::string_view("b")), "a|b"},
      {Format("100%%"), "100%"},
      {Format("%D", -3), "-3"},
      {Format("%d", INT64_MIN), "-9223372036854775808"},
      {Format("%d", UINT64_MAX), "18446744073709551615"},
      {Format("%x", 255), "FF"},
      {Format("$%.8x", std::int32_t{-1}), "$FFFFFFFF"},
      {Format("%x", std::int64_t{-1}), "FFFFFFFFFFFFFFFF"},
      {Format("%x", std::uint8_t{0xAB}), "AB"},
      {Format("%.3d", -5), "-005"},
      {Format("[%5d|%-5d]", 42, 42), "[   42|42   ]"},
      {Format("[%*d]", -4, 7), "[7   ]"},
      {Format("[%.2s|%4s]", "héllo", "é"), "[hé|   é]"},
      {Format("%s", static_cast<const char*>(nullptr)), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(Conversions, FormatMismatchRaisesInsteadOfGuessing) {
  // Covers arguments of the wrong type, too few or too many of them, an unknown letter, a lone
  // percent sign, a point without digits and an excessive width. In the last call the 2 is taken
  // as the precision, which leaves no value to print.
  const std::function<void()> mismatches[] = {
      [] { Format("%d", 1.5); },        [] { Format("%f", 1); },      [] { Format("%s", 1); },
      [] { Format("%d", "1"); },        [] { Format("%d"); },         [] { Format("%d", 1, 2); },
      [] { Format("%q", 1); },          [] { Format("50%"); },        [] { Format("%.f", 1.0); },
      [] { Format("%.*f", 1.5, 2.0); }, [] { Format("%99999d", 1); }, [] { Format("%.*f", 2); },
  };
  for (const auto& call : mismatches) EXPECT_THROW(call(), EConvertError);
  EXPECT_EQ(ConvertErrorOf([] { Format("Zone %d", "one"); }), "Format 'Zone %d' invalid or incompatible with argument");
}

}  // namespace orbimeter
