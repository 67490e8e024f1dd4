// SPDX-License-Identifier: MIT
#include "toolkit/graphics/graphic.h"

#include <fstream>
#include <iterator>

namespace orbimeter {

// Moves graphics between files and memory as whole byte vectors, leaving the format to each
// class's LoadFromBytes and SaveToBytes. File failures surface as EInvalidGraphic, and switching
// transparency notifies only when the value really changes.
void TGraphic::SetTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  Changed();
}

void TGraphic::LoadFromFile(const std::string& FileName) { LoadFromBytes(ReadGraphicFile(FileName)); }

// The bytes are complete before WriteGraphicFile truncates the file, so an exception while
// encoding leaves the old contents in place.
void TGraphic::SaveToFile(const std::string& FileName) const { WriteGraphicFile(FileName, SaveToBytes()); }

std::vector<std::uint8_t> ReadGraphicFile(const std::string& FileName) {
  std::ifstream in(FileName, std::ios::binary);
  if (!in) throw EInvalidGraphic("Cannot open file \"" + FileName + "\"");
  std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw EInvalidGraphic("Cannot read file \"" + FileName + "\"");
  return data;
}

void WriteGraphicFile(const std::string& FileName, std::span<const std::uint8_t> Data) {
  std::ofstream out(FileName, std::ios::binary | std::ios::trunc);
  if (!out) throw EInvalidGraphic("Cannot create file \"" + FileName + "\"");
  out.write(reinterpret_cast<const char*>(Data.data()), static_cast<std::streamsize>(Data.size()));
  if (!out) throw EInvalidGraphic("Cannot write file \"" + FileName + "\"");
}

}  // namespace orbimeter
