// SPDX-License-Identifier: MIT
#include "toolkit/core/colortext.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "toolkit/core/exceptions.h"

namespace orbimeter {

// Holds only while no two table names share a value, since a value can be written back as just one
// name.
TEST(ColorText, EveryTableNameRoundTripsInAnyLetterCase) {
  for (const auto& [name, value] : ColorNames()) {
    EXPECT_EQ(ColorToString(value), name);
    std::string upper(name);
    // The cast to unsigned char matters because toupper is undefined for negative values other
    // than EOF.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(StringToColor(upper), value) << upper;
  }
}

TEST(ColorText, NumbersAndUnnamedColours) {
  struct Case {
    const char* text;
    TColor color;
    const char* written;
  };
  // A colour with a table name is written as that name, others as $ and eight hex digits. So 25
  // appears as 19 in the system colour, and -2 as its 32-bit pattern FFFFFFFE.
  const Case cases[] = {
      {"clred", clRed, "clRed"},   {"255", clRed, "clRed"},
      {"$0000FF", clRed, "clRed"}, {"$00ff8080", 0x00FF8080, "$00FF8080"},
      {"1", 1, "$00000001"},       {"$FF000019", SystemColor(25), "$FF000019"},
      {"-2", -2, "$FFFFFFFE"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringToColor(c.text), c.color) << c.text;
    EXPECT_EQ(ColorToString(c.color), c.written) << c.text;
  }
  // Silver and light grey share a value; only clSilver is in the table.
  EXPECT_EQ(ColorToString(clLtGray), "clSilver");
  EXPECT_EQ(ColorToString(clDkGray), "clGray");
}

TEST(ColorText, TextThatIsNeitherNameNorNumberRaisesTheIntegerError) {
  // Blanks are not trimmed, and the last text needs 33 bits.
  for (const char* text : {"clPink", "clLtGray", " clRed", "", "$1FFFFFFFF"}) {
    try {
      StringToColor(text);
      ADD_FAILURE() << "no error for \"" << text << '"';
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
  TColor color = clBlack;
  // The Ident functions know table names only, without the numeric fallback.
  EXPECT_FALSE(IdentToColor("255", color));
  std::string ident;
  EXPECT_FALSE(ColorToIdent(0x00FF8080, ident));
}

}  // namespace orbimeter
