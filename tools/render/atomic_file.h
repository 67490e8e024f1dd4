// SPDX-License-Identifier: MIT
#pragma once
// Writing a file so that it appears complete or not at all.
#include <cstdint>
#include <span>
#include <string>

namespace orbimeter {

// A new file written under a temporary name in Target's directory and
// renamed to Target by Commit. Until then SIGINT, SIGTERM and SIGHUP remove
// the temporary file before they end the program as they would have; the
// destructor removes it when Commit did not happen. One at a time.
class TAtomicFile {
 public:
  explicit TAtomicFile(const std::string& Target);
  ~TAtomicFile();
  TAtomicFile(const TAtomicFile&) = delete;
  TAtomicFile& operator=(const TAtomicFile&) = delete;

  void Write(std::span<const std::uint8_t> Data);
  // Everything on disk, then the rename.
  void Commit();

 private:
  std::string target_;
  std::string name_;
  int fd_ = -1;
  bool committed_ = false;
};

// Writes Data to a new temporary file in Path's directory and renames it to
// Path once every byte is on disk. On failure the temporary file is removed,
// Path is left as it was, and std::runtime_error says why in one line.
void WriteFileAtomically(const std::string& Path, std::span<const std::uint8_t> Data);

}  // namespace orbimeter
