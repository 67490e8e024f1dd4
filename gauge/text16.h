// SPDX-License-Identifier: MIT
#pragma once
// UTF-8 text as the UTF-16 the drawing service takes.
#include <string>
#include <string_view>

namespace orbimeter {

// Bytes that do not form a character become U+FFFD.
std::u16string ToUtf16(std::string_view Text);

}  // namespace orbimeter
