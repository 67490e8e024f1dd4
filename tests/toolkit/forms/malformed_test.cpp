// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "fixtures.h"
#include "toolkit/forms/form_stream.h"

namespace orbimeter {

namespace {

// Feeds the form reader malformed text and checks that each input fails with an EReadError giving
// the line and the reason. The inputs sit in the kCases table, many of them wrapped by Form, which
// puts two object lines before the given lines and the matching 'end' lines after them. Two
// parameterised tests run over the table: one lets the reader create the root and compares the
// message, the other reads into an existing TFxForm and checks that it is left empty. Further
// tests cover a root of the wrong class and the limits on nesting and sizes.
std::string Form(const std::string& gaugeLines) {
  return "object Form1: TFxForm\n  object Gauge1: TFxGauge\n" + gaugeLines + "  end\nend\n";
}

// One input and the error it must cause. Texts are written out in full where the root itself or an
// early end of the text matters; the others go through Form.
struct Malformed {
  // Serves as the test's name suffix and as its printed value, so it must be unique in the table
  // and hold only letters, digits and underscores, as GoogleTest requires.
  const char* name;
  // A std::string because NulCharacter has a zero byte in the middle: its length of 23 is 18
  // characters up to TFxGauge, the zero, and the 4 of ' end'. Built from the pointer alone it
  // would stop before the zero. DuplicateName passes lines that close Gauge1 early and open a
  // second one, which then takes the 'end' that Form adds.
  std::string text;
  const char* message;
};

// Gauge lines start on line 3.
const Malformed kCases[] = {
    {"Empty", "", "Line 1: 'object' expected, not end of file"},
    {"UnknownRootClass", "object X: TNope\nend", "Line 1: Class TNope not found"},
    {"UnknownChildClass", "object Form1: TFxForm\n\n  object A: TNope\n  end\nend", "Line 3: Class TNope not found"},
    {"NotAComponentClass", "object F: TFont\nend", "Line 1: Class TFont is not a component class"},
    {"MissingClassName", "object Form1: =\nend", "Line 1: Class name expected, not '='"},
    {"UnknownProperty", Form("    Bogus = 1\n"), "Line 3: Property Bogus does not exist"},
    {"UnknownSubProperty", Form("    Font.Bogus = 1\n"), "Line 3: Property Font.Bogus does not exist"},
    {"PathThroughAValue", Form("    Count.Bits = 1\n"), "Line 3: Property Count is not an object"},
    {"ValueForAnObject", Form("    Font = 1\n"), "Line 3: Property Font is an object: set its own properties"},
    {"MissingEquals", Form("    Count 3\n"), "Line 3: '=' expected, not '3'"},
    {"UnknownEnumMember", Form("    Shape = fxHexagon\n"),
     "Line 3: Invalid value 'fxHexagon' for property Shape (one of fxCircle, fxSquare, fxTriangle)"},
    {"UnknownColour", Form("    Color = clNope\n"),
     "Line 3: Invalid value 'clNope' for property Color (a colour name or a number)"},
    {"NotABoolean", Form("    Active = Yes\n"), "Line 3: Invalid value 'Yes' for property Active (True or False)"},
    {"EnumAsNumber", Form("    Shape = 1\n"), "Line 3: Property Shape expects an enumeration member, not '1'"},
    {"StringForInteger", Form("    Count = 'ten'\n"), "Line 3: Property Count expects an integer, not a string"},
    {"FloatForInteger", Form("    Count = 1.5\n"), "Line 3: Property Count expects an integer, not '1.5'"},
    {"IdentForString", Form("    Caption = Hello\n"), "Line 3: Property Caption expects a string, not 'Hello'"},
    {"IntegerTooLargeForInt32", Form("    Count = 3000000000\n"), "Line 3: Value 3000000000 out of range"},
    {"IntegerTooLargeForByte", Form("    Small = 256\n"), "Line 3: Value 256 out of range"},
    {"HexTooWideForInt32", Form("    Count = $100000000\n"),
     "Line 3: Integer $100000000 out of range for property Count"},
    {"HexTooWideForInt64", Form("    Big = $10000000000000000\n"), "Line 3: Integer too large"},
    {"FloatTooLarge", Form("    Ratio = 1.0E99999\n"), "Line 3: Invalid number"},
    {"FloatTooLargeForDouble", Form("    Scale = 1.0E400\n"), "Line 3: Floating-point value out of range"},
    {"NumberRunsIntoLetters", Form("    Count = 12abc\n"), "Line 3: Invalid number"},
    {"UnknownSetMember", Form("    Options = [foLabels, foNope]\n"),
     "Line 3: Invalid value 'foNope' for property Options (members foLabels, foTicks, foZones, foShadow)"},
    {"SetWithoutComma", Form("    Options = [foLabels foTicks]\n"), "Line 3: ',' or ']' expected, not 'foTicks'"},
    {"SetNotClosed", Form("    Options = [foLabels,\n"),
     "Line 4: Invalid value 'end' for property Options (members foLabels, foTicks, foZones, foShadow)"},
    {"UnterminatedString", Form("    Caption = 'abc\n"), "Line 3: Unterminated string"},
    {"StringAtEndOfFile", "object F: TFxGauge Caption = 'abc", "Line 1: Unterminated string"},
    {"PlusWithoutString", Form("    Caption = 'a' +\n"), "Line 4: String expected after '+', not 'end'"},
    {"CharacterCodeTooLarge", Form("    Caption = #1114112\n"), "Line 3: Invalid character code"},
    {"CharacterCodeSurrogate", Form("    Caption = #$D800\n"), "Line 3: Invalid character code"},
    {"CharacterCodeEmpty", Form("    Caption = #\n"), "Line 3: Invalid character code"},
    {"ListEntryNotAString", Form("    Lines = (\n      'a'\n      3)\n"), "Line 5: String or ')' expected, not '3'"},
    {"ObjectWithoutEnd", "object Form1: TFxForm\n  object Gauge1: TFxGauge\n    Count = 2\n",
     "Line 2: Object Gauge1 has no 'end'"},
    // The root's 'end', left of the child's 'object': the child lacks one.
    {"ChildWithoutEnd", "object Form1: TFxForm\n  object Gauge1: TFxGauge\n    Count = 2\nend\n",
     "Line 2: Object Gauge1 has no 'end'"},
    {"StrayWord", Form("    Count = 2\n    stray\n    Count = 3\n"),
     "Line 4: Stray word 'stray': '=' expected after it"},
    {"StrayWordBeforeEnd", Form("    Font.stray\n"), "Line 3: Stray word 'Font.stray': '=' expected after it"},
    {"TextAfterTheRoot", "object Form1: TFxForm\nend\nextra", "Line 3: Text after the end of the root object: 'extra'"},
    {"CollectionNotClosed", "object G: TFxGauge\n  Items = <\n    item\n    end\n",
     "Line 2: Collection Items has no '>'"},
    {"ItemWithoutEnd", "object G: TFxGauge\n  Items = <\n    item\n      Color = clRed",
     "Line 3: Item of Items has no 'end'"},
    {"ItemPropertyUnknown", Form("    Items = <\n      item\n        Count = 1\n      end>\n"),
     "Line 5: Property Count does not exist"},
    {"JunkInCollection", Form("    Items = < foo >\n"), "Line 3: 'item' or '>' expected, not 'foo'"},
    {"CollectionForInteger", Form("    Count = <>\n"), "Line 3: Property Count expects an integer, not '<'"},
    {"BinaryBadDigit", Form("    Data = {0G}\n"), "Line 3: Invalid binary data"},
    {"BinaryOddDigits", Form("    Data = {\n      ABC}\n"),
     "Line 4: Invalid binary data: odd number of hexadecimal digits"},
    {"BinaryNotClosed", "object G: TFxGauge\n  Data = {AB\n", "Line 2: Unterminated binary data"},
    {"BinaryRefusedByItsHandler", Form("    Data = {FF00}\n"), "Line 3: Corrupt data"},
    {"UnknownMethod", Form("    OnChange = Nope\n"), "Line 3: Method Nope not found in TFxForm"},
    {"MethodOfAnotherType", Form("    OnChange = GaugeZone\n"), "Line 3: Method GaugeZone does not fit event OnChange"},
    {"UnknownComponent", Form("    Partner = Panel9\n    Count = 2\n"),
     "Line 3: Component Panel9 not found for property Partner"},
    {"ComponentOfAnotherClass", Form("    Partner = Gauge1\n"),
     "Line 3: Component Gauge1 (TFxGauge) does not fit property Partner"},
    {"StringForComponent", Form("    Partner = 'Panel1'\n"),
     "Line 3: Property Partner expects a component name, not a string"},
    {"PathThroughAList", Form("    Lines.Strings.Strings = ()\n"), "Line 3: Property Lines is not an object"},
    {"DuplicateName", Form("  end\n  object Gauge1: TFxGauge\n"), "Line 4: A component named Gauge1 already exists"},
    {"RefusedByTheParentHook", Form("    object P: TFxPanel\n    end\n"),
     "Line 3: A panel goes on a panel, not on Gauge1"},
    {"MemberOfAnotherClass", "object Form1: TFxForm\n  object Gauge1: TFxPanel\n  end\nend",
     "Line 2: Component Gauge1 (TFxPanel) does not fit the member Gauge1"},
    {"InvalidCharacter", Form("    Count = 3 @\n"), "Line 3: Invalid character '@'"},
    {"ControlCharacter", Form("    Count = 3\x01\n"), "Line 3: Invalid character #1"},
    {"NulCharacter", std::string("object G: TFxGauge\0 end", 23), "Line 1: Invalid character #0"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Malformed; without it a failing parameter would be printed as raw bytes.
void PrintTo(const Malformed& m, std::ostream* os) { *os << m.name; }

// Carries only the parameter. Its instances run under the suite name Cases/MalformedForm, which
// keeps them apart from the plain TESTs that also use MalformedForm as their suite.
class MalformedForm : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedForm, FailsWithItsLineAndReason) {
  try {
    ReadComponentFromText(GetParam().text);
    // Without this, a text that is accepted would pass the test, since the comparison runs only in
    // the handler.
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), GetParam().message);
  }
}

// Read into an existing root, a failure takes back what it created.
TEST_P(MalformedForm, LeavesNothingBehindInAnExistingRoot) {
  // A new form for each case, so whatever is found in it afterwards came from the failed read.
  TFxForm form(nullptr);
  // Only the type of the exception is checked. Cases whose root is a TFxGauge do not fit this form
  // and may be refused for that, with another message than the table's.
  EXPECT_THROW(ReadComponentResource(&form, GetParam().text), EReadError);
  EXPECT_EQ(form.ComponentCount(), 0);
  EXPECT_TRUE(form.Controls().empty());
  // Reading points these members at the children of their names; once the children are destroyed,
  // a pointer left here would dangle.
  EXPECT_EQ(form.Gauge1, nullptr);
  EXPECT_EQ(form.Panel1, nullptr);
  // State raised for the read has to be lowered on the error path too, or the form would go on as
  // if still loading.
  EXPECT_TRUE(form.ComponentState().Empty());
}

// A new row in the table is run by both TEST_Ps with no further code. The lambda names each
// instance after its row instead of its index.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedForm, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The text is well formed; it fails only because the class it names clashes with that of the
// object it is read into.
TEST(MalformedForm, RootOfAnotherClassIsRefused) {
  TFxGauge gauge(nullptr);
  try {
    ReadComponentResource(&gauge, "object Form1: TFxForm\nend");
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Line 1: Class TFxForm does not match the root TFxGauge");
  }
}

std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "object TFxPanel\n";
  for (int i = 0; i < depth; ++i) text += "end\n";
  return text;
}

TEST(MalformedForm, LimitsBoundNestingAndSizes) {
  // The deepest nesting accepted; the first case below goes one level further.
  EXPECT_NO_THROW(ReadComponentFromText(Nested(64)));
  // One item a line from line 3 on.
  const auto ManyItems = [](int count) {
    std::string text = "object G: TFxGauge\n Items = <";
    for (int i = 0; i < count; ++i) text += "\n item end";
    return text + " > end";
  };
  EXPECT_NO_THROW(ReadComponentFromText(ManyItems(1000)));
  struct Case {
    std::string text;
    TReadLimits limits;
    const char* message;
  };
  TReadLimits small;
  // Eight bytes still admit TFxGauge and TFxPanel, which are exactly that long, so the texts get
  // past their class names. Joined pieces count together: '12345' + '6789' is 5 + 4 = 9 and too
  // long, though each piece would fit.
  small.MaxTokenBytes = 8;
  // Counts bytes, not digits: 010203 is three bytes.
  small.MaxBinaryBytes = 2;
  small.MaxComponents = 2;
  // Holds for the entries of a string list as well as for the items of a collection.
  small.MaxItems = 2;
  // An empty limits entry means the defaults. The text of 100000 levels fails on the same line as
  // that of 65, which shows that the reader stops at the limit instead of descending further.
  const Case cases[] = {
      {Nested(65), {}, "Line 65: Nesting too deep"},
      {Nested(100000), {}, "Line 65: Nesting too deep"},
      {"object G: TFxGauge\n Caption = '123456789' end", small, "Line 2: String too long"},
      {"object G: TFxGauge\n Caption = '12345' + '6789' end", small, "Line 2: String too long"},
      {"object G: TFxGauge\n Count = 1234567890 end", small, "Line 2: Number too long"},
      {"object G: TFxGauge\n Abcdefghij = 1 end", small, "Line 2: Identifier too long"},
      {"object G: TFxGauge\n Data = {010203} end", small, "Line 2: Binary data too large"},
      {"object F: TFxForm\n object TFxPanel end\n object TFxPanel end end", small, "Line 3: Too many components"},
      {"object G: TFxGauge\n Lines = ('a' 'b'\n 'c') end", small, "Line 3: Too many items"},
      {"object G: TFxGauge\n Items = < item end item end\n item end > end", small, "Line 3: Too many items"},
      {ManyItems(1001), {}, "Line 1003: Too many items in Items (more than 1000)"},
  };
  for (const Case& c : cases) {
    try {
      ReadComponentFromText(c.text, c.limits);
      // Unlike FAIL, this does not leave the test, so the remaining cases are still tried.
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

}  // namespace

}  // namespace orbimeter
