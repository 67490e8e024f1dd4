// SPDX-License-Identifier: MIT
#pragma once
// Colours as text: the name from the colour-name table when the colour has
// one, else '$' and eight upper-case hexadecimal digits ("$00FF8080").
#include <string>
#include <string_view>

#include "toolkit/core/colors.h"

namespace orbimeter {

// The table's name of the colour; false for a colour without one.
bool ColorToIdent(TColor color, std::string& ident);
// The colour of a name in the table, in any letter case; false for any other text.
bool IdentToColor(std::string_view ident, TColor& color);

std::string ColorToString(TColor color);
// A name of the table, else an integer as StrToInt reads it (and with its
// error when the text is neither).
TColor StringToColor(std::string_view text);

}  // namespace orbimeter
