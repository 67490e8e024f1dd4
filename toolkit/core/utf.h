// SPDX-License-Identifier: MIT
#pragma once
// Unicode text: UTF-8, as the toolkit keeps all text, and the UTF-16 that the
// drawing service takes and gives back.
#include <cstdint>
#include <string>
#include <string_view>

namespace orbimeter {

// Appends one Unicode code point as UTF-8; false (nothing appended) for a
// surrogate or a value beyond U+10FFFF.
bool AppendUtf8(std::string& out, std::uint32_t code);

// Bytes that do not form a character become U+FFFD.
std::u16string ToUtf16(std::string_view Text);

// A surrogate without its pair becomes U+FFFD.
std::string ToUtf8(std::u16string_view Text);

}  // namespace orbimeter
