// SPDX-License-Identifier: MIT
#include "toolkit/forms/binary_data_p.h"

#include "toolkit/core/component.h"
#include "toolkit/core/exceptions.h"

namespace orbimeter {

// Puts a class name in front of binary data and takes it off again: a length byte n, then n name
// bytes, then the data, which for a 7-letter name starts at offset 8.
std::vector<std::uint8_t> PackClassData(std::string_view ClassName, std::span<const std::uint8_t> Data) {
  if (ClassName.size() > 255 || !IsValidIdent(std::string(ClassName)))
    throw EInvalidOperation("'" + std::string(ClassName) + "' cannot name binary data");
  std::vector<std::uint8_t> bytes;
  bytes.reserve(1 + ClassName.size() + Data.size());
  bytes.push_back(static_cast<std::uint8_t>(ClassName.size()));
  bytes.insert(bytes.end(), ClassName.begin(), ClassName.end());
  bytes.insert(bytes.end(), Data.begin(), Data.end());
  return bytes;
}

std::span<const std::uint8_t> UnpackClassData(std::span<const std::uint8_t> Bytes, std::string& ClassName) {
  // The test for empty comes first because size() - 1 would wrap around at zero.
  if (Bytes.empty() || Bytes.size() - 1 < Bytes[0]) throw EReadError("Invalid binary data: no class name");
  std::string name(Bytes.begin() + 1, Bytes.begin() + 1 + Bytes[0]);
  if (!IsValidIdent(name)) throw EReadError("Invalid binary data: no class name");
  ClassName = std::move(name);
  // The result is a view into Bytes, so it lives no longer than they do.
  return Bytes.subspan(1 + Bytes[0]);
}

}  // namespace orbimeter
