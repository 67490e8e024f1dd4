// SPDX-License-Identifier: MIT
#pragma once
// The tokenizer of form files. Internal to toolkit/forms.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orbimeter {

namespace forms_text {

enum class TTokenKind : std::uint8_t { EndOfText, Ident, Integer, Float, String, Symbol };

struct TToken {
  TTokenKind Kind = TTokenKind::EndOfText;
  int Line = 1;
  int Column = 0;            // from the start of its line, from 0; a tab counts one
  std::string Text;          // identifier, string value, or the number as written
  std::int64_t Integer = 0;  // Integer: the value; for $hex, the bits
  bool Hex = false;
  int HexDigits = 0;  // significant digits of a $hex integer
  long double Float = 0;
  char Symbol = 0;
};

// Thrown by the tokenizer and the reader; turned into EReadError with the line.
struct TReadFailure {
  int Line;
  std::string Reason;
};

class TLexer {
 public:
  TLexer(std::string_view text, std::size_t maxTokenBytes);

  // The current token; Next moves on and returns the new one.
  const TToken& Token() const { return token_; }
  const TToken& Next();
  // After a '{' token: hex digits up to '}', which becomes the current token
  // once the next Next runs. Whitespace between digits is allowed.
  std::vector<std::uint8_t> ReadBinary(std::size_t maxBytes);

  [[noreturn]] void Fail(const std::string& reason) const { throw TReadFailure{token_.Line, reason}; }

 private:
  void SkipBlanks();
  void ReadIdent();
  void ReadNumber();
  void ReadString();

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  std::size_t lineStart_ = 0;  // offset of the current line's first character
  std::size_t maxTokenBytes_;
  TToken token_;
};

// "end", "'text'", "1.5", "=": how a token is quoted in messages.
std::string Describe(const TToken& token);

}  // namespace forms_text

}  // namespace orbimeter
