// SPDX-License-Identifier: MIT
#include "toolkit/forms/lexer_p.h"

#include <algorithm>
#include <cstdint>

#include "toolkit/core/conversions.h"
#include "toolkit/core/utf.h"
#include "toolkit/forms/text_util_p.h"

namespace orbimeter {

namespace forms_text {

namespace {

// Turns form text into tokens, one at a time. The constructor reads the first token; after that,
// Next skips blanks and picks a reader from the first one or two characters, and the reader
// advances the shared pos_ and fills token_. ReadBinary runs on the same cursor but takes raw hex
// digits instead of tokens. Bad input leaves as a TReadFailure carrying a line number.
bool IsIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || IsDigit(c); }
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
bool IsSymbol(char c) {
  for (char s : std::string_view("=:,[]()<>{}+.-"))
    if (c == s) return true;
  return false;
}

[[noreturn]] void FailAt(int line, const std::string& reason) { throw TReadFailure{line, reason}; }

}  // namespace

TLexer::TLexer(std::string_view text, std::size_t maxTokenBytes) : text_(text), maxTokenBytes_(maxTokenBytes) {
  Next();
}

void TLexer::SkipBlanks() {
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (c == '\n') {
      ++line_;
      // pos_ is still on the newline here, so the new line starts one further.
      lineStart_ = pos_ + 1;
    } else if (c != ' ' && c != '\t' && c != '\r') {
      return;
    }
    ++pos_;
  }
}

const TToken& TLexer::Next() {
  SkipBlanks();
  // Clears what the last token left, such as Hex. Kind falls back to EndOfText, so the early
  // return below gives the end token however often Next is called.
  token_ = TToken{};
  token_.Line = line_;
  token_.Column = static_cast<int>(std::min<std::size_t>(pos_ - lineStart_, INT32_MAX));
  if (pos_ >= text_.size()) return token_;
  const char c = text_[pos_];
  // Decides whether a sign starts a number: "-5" and "-$F" do, while a "-" before anything else
  // becomes a symbol.
  const char after = pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0';
  if (IsIdentStart(c)) ReadIdent();
  else if (IsDigit(c) || c == '$' || ((c == '-' || c == '+') && (IsDigit(after) || after == '$'))) ReadNumber();
  else if (c == '\'' || c == '#') ReadString();
  else if (IsSymbol(c)) {
    token_.Kind = TTokenKind::Symbol;
    token_.Symbol = c;
    token_.Text = std::string(1, c);
    ++pos_;
  } else {
    // Unsigned, so that a byte above 127 is reported as a positive number.
    const auto code = static_cast<unsigned char>(c);
    FailAt(line_, code >= 32 && code < 127 ? "Invalid character '" + std::string(1, c) + "'"
                                           : "Invalid character #" + std::to_string(code));
  }
  return token_;
}

void TLexer::ReadIdent() {
  const std::size_t start = pos_;
  while (pos_ < text_.size() && IsIdentChar(text_[pos_])) ++pos_;
  if (pos_ - start > maxTokenBytes_) FailAt(line_, "Identifier too long");
  token_.Kind = TTokenKind::Ident;
  token_.Text = std::string(text_.substr(start, pos_ - start));
}

void TLexer::ReadNumber() {
  const std::size_t start = pos_;
  bool negative = false;
  // Next comes here only if a digit or '$' follows the sign, so the reads after it stay inside the
  // text.
  if (text_[pos_] == '-' || text_[pos_] == '+') negative = text_[pos_++] == '-';
  if (text_[pos_] == '$') {
    ++pos_;
    std::uint64_t bits = 0;
    int significant = 0, digits = 0;
    for (int v; pos_ < text_.size() && (v = HexValue(text_[pos_])) >= 0; ++pos_, ++digits) {
      // Leading zeros are not counted: $00FF has two significant digits. Sixteen fill the 64 bits,
      // so the shift never drops a set bit.
      if (significant > 0 || v != 0) ++significant;
      if (significant > 16) FailAt(line_, "Integer too large");
      bits = (bits << 4) | static_cast<std::uint64_t>(v);
    }
    if (digits == 0) FailAt(line_, "Invalid number");
    token_.Kind = TTokenKind::Integer;
    if (negative) {
      // A magnitude of exactly 2^63 is allowed, as it is the lowest int64. Subtracting unsigned
      // avoids signed overflow.
      if (bits > (std::uint64_t{1} << 63)) FailAt(line_, "Integer too large");
      token_.Integer = static_cast<std::int64_t>(std::uint64_t{0} - bits);
    } else {
      // Without a minus the full bit pattern is accepted, so sixteen F digits give -1.
      token_.Integer = static_cast<std::int64_t>(bits);
      token_.Hex = true;
      token_.HexDigits = significant;
    }
  } else {
    bool isFloat = false;
    // A sign belongs to the number only right after the exponent letter: "1e-5" is one token,
    // "1-5" is 1 and then -5.
    while (pos_ < text_.size() &&
           (IsDigit(text_[pos_]) || text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E' ||
            ((text_[pos_] == '-' || text_[pos_] == '+') && (text_[pos_ - 1] == 'e' || text_[pos_ - 1] == 'E')))) {
      if (!IsDigit(text_[pos_])) isFloat = true;
      ++pos_;
      if (pos_ - start > maxTokenBytes_) FailAt(line_, "Number too long");
    }
    const std::string_view number = text_.substr(start, pos_ - start);
    std::uint64_t magnitude = 0;
    bool fits = !isFloat;
    for (char d : number.substr(number.front() == '-' || number.front() == '+' ? 1 : 0)) {
      if (!fits) break;
      const auto v = static_cast<std::uint64_t>(d - '0');
      // Tested before multiplying, so magnitude cannot wrap: after 1844674407370955161 a 5 still
      // fits, a 6 does not.
      if (magnitude > (UINT64_MAX - v) / 10) fits = false;
      else magnitude = magnitude * 10 + v;
    }
    // The negative side reaches one further: 9223372036854775808 is an Integer only with a minus,
    // otherwise a Float.
    const std::uint64_t limit = negative ? (std::uint64_t{1} << 63) : (std::uint64_t{1} << 63) - 1;
    if (fits && magnitude <= limit) {
      token_.Kind = TTokenKind::Integer;
      token_.Integer =
          negative ? static_cast<std::int64_t>(std::uint64_t{0} - magnitude) : static_cast<std::int64_t>(magnitude);
    } else {
      token_.Kind = TTokenKind::Float;
      if (!TextToFloat(number, token_.Float)) FailAt(line_, isFloat ? "Invalid number" : "Integer too large");
    }
  }
  // Refuses a number that runs into a letter or underscore, such as "12abc".
  if (pos_ < text_.size() && IsIdentChar(text_[pos_])) FailAt(line_, "Invalid number");
  token_.Text = std::string(text_.substr(start, pos_ - start));
}

// Joins touching quoted runs and # codes into one value: 'ab'#13'c' is a single token. A blank
// between them ends it.
void TLexer::ReadString() {
  token_.Kind = TTokenKind::String;
  std::string& value = token_.Text;
  while (pos_ < text_.size() && (text_[pos_] == '\'' || text_[pos_] == '#')) {
    if (text_[pos_] == '\'') {
      ++pos_;
      for (;;) {
        // A quoted run may not cross a line end, which also keeps line_ right, since only
        // SkipBlanks counts lines.
        if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r') FailAt(line_, "Unterminated string");
        const char c = text_[pos_++];
        if (c == '\'') {
          // A doubled quote stands for one: 'it''s' gives it's.
          if (pos_ < text_.size() && text_[pos_] == '\'') ++pos_;
          else break;
        }
        value += c;
      }
    } else {
      ++pos_;
      std::uint32_t code = 0;
      int digits = 0;
      const bool hex = pos_ < text_.size() && text_[pos_] == '$';
      if (hex) ++pos_;
      for (int v; pos_ < text_.size() &&
                  (v = hex ? HexValue(text_[pos_]) : (IsDigit(text_[pos_]) ? text_[pos_] - '0' : -1)) >= 0;
           ++pos_) {
        // Eight digits fit 32 bits in either base, so code cannot overflow.
        if (++digits > 8) FailAt(line_, "Invalid character code");
        code = code * (hex ? 16u : 10u) + static_cast<std::uint32_t>(v);
      }
      if (digits == 0 || !AppendUtf8(value, code)) FailAt(line_, "Invalid character code");
    }
    if (value.size() > maxTokenBytes_) FailAt(line_, "String too long");
  }
}

std::vector<std::uint8_t> TLexer::ReadBinary(std::size_t maxBytes) {
  // Text that ends early is reported at the opening brace's line, not where the scan stopped.
  const int startLine = token_.Line;
  std::vector<std::uint8_t> bytes;
  int high = -1;
  for (;;) {
    SkipBlanks();
    if (pos_ >= text_.size()) FailAt(startLine, "Unterminated binary data");
    const char c = text_[pos_++];
    if (c == '}') break;
    const int v = HexValue(c);
    if (v < 0) FailAt(line_, "Invalid binary data");
    // high holds the first digit of a pair, or -1 for none: in "4F" the 4 waits, then F completes
    // the byte 79.
    if (high < 0) {
      high = v;
      continue;
    }
    if (bytes.size() >= maxBytes) FailAt(line_, "Binary data too large");
    bytes.push_back(static_cast<std::uint8_t>(high << 4 | v));
    high = -1;
  }
  if (high >= 0) FailAt(line_, "Invalid binary data: odd number of hexadecimal digits");
  // The brace is already consumed, so it is made the current token here and the following Next
  // reads what comes after it.
  token_ = TToken{};
  token_.Kind = TTokenKind::Symbol;
  token_.Symbol = '}';
  token_.Text = "}";
  token_.Line = line_;
  return bytes;
}

std::string Describe(const TToken& token) {
  switch (token.Kind) {
    case TTokenKind::EndOfText: return "end of file";
    case TTokenKind::String: return "a string";
    case TTokenKind::Ident:
    case TTokenKind::Integer:
    case TTokenKind::Float:
    // Cut to 64 bytes to keep messages short.
    case TTokenKind::Symbol: return "'" + token.Text.substr(0, 64) + "'";
  }
  return "?";
}

}  // namespace forms_text

}  // namespace orbimeter
