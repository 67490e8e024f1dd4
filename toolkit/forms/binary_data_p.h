// SPDX-License-Identifier: MIT
#pragma once
// Binary property data that names its class first, the way a picture stores
// its graphic: one length byte, the class name, then the graphic's own bytes
// ({0754426974...} is "TBitmap" followed by the bitmap).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbimeter {

// ClassName must be an identifier of 1..255 characters (EInvalidOperation).
std::vector<std::uint8_t> PackClassData(std::string_view ClassName, std::span<const std::uint8_t> Data);
// The bytes after the name, which goes to ClassName. Data too short for its
// name, or a name that is not an identifier, raises EReadError.
std::span<const std::uint8_t> UnpackClassData(std::span<const std::uint8_t> Bytes, std::string& ClassName);

}  // namespace orbimeter
