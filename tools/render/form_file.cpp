// SPDX-License-Identifier: MIT
#include "tools/render/form_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "toolkit/controls/forms.h"
#include "toolkit/forms/form_stream.h"

namespace orbimeter {

namespace {

// Far above any real form, low enough that a device or a runaway file
// cannot exhaust memory before the reader would refuse it.
constexpr std::streamsize kMaxFormBytes = std::streamsize{256} << 20;

std::string ReadText(const std::string& Path) {
  std::error_code error;
  // The error_code overload doesn't throw: a missing path just gives false here, and the open
  // below then fails with the errno that goes into the message.
  if (std::filesystem::is_directory(Path, error)) throw std::runtime_error(Path + ": is a directory");
  std::ifstream file(Path, std::ios::binary);
  if (!file) throw std::runtime_error(Path + ": " + std::strerror(errno));
  std::string text;
  char block[1 << 16];
  // The last block is usually short, which makes read() false while gcount() still holds its
  // bytes. A 70000-byte file arrives as 65536 and then 4464 bytes; an empty file ends the loop at
  // once.
  while (file.read(block, sizeof block) || file.gcount() > 0) {
    text.append(block, static_cast<std::size_t>(file.gcount()));
    if (static_cast<std::streamsize>(text.size()) > kMaxFormBytes) throw std::runtime_error(Path + ": file too large");
  }
  // Reaching the end sets only eofbit and failbit, so badbit here means a real I/O error.
  if (file.bad()) throw std::runtime_error(Path + ": read error");
  return text;
}

}  // namespace

std::unique_ptr<TForm> LoadFormFile(const std::string& Path) {
  const std::string text = ReadText(Path);
  std::unique_ptr<TComponent> root;
  try {
    root = ReadComponentFromText(text);
  } catch (const std::exception& e) {
    throw std::runtime_error(Path + ": " + e.what());
  }
  auto* form = dynamic_cast<TForm*>(root.get());
  if (!form) throw std::runtime_error(Path + ": the root component is not a form");
  // Ownership moves only after the cast has succeeded; on the throw above, root still deletes the
  // component.
  root.release();
  return std::unique_ptr<TForm>(form);
}

}  // namespace orbimeter
