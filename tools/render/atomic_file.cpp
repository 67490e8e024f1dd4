#include "tools/render/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

std::runtime_error SystemError(const std::string& Path, int error) {
  return std::runtime_error(Path + ": " + std::strerror(error));
}

// Removes the temporary file unless it was renamed into place.
class TTemporaryFile {
 public:
  explicit TTemporaryFile(const std::string& Target) : name_(Target + ".XXXXXX") {
    std::vector<char> pattern(name_.begin(), name_.end());
    pattern.push_back('\0');
    fd_ = mkstemp(pattern.data());
    if (fd_ < 0) throw SystemError(Target, errno);
    name_.assign(pattern.data());
  }
  ~TTemporaryFile() {
    if (fd_ >= 0) close(fd_);
    if (!renamed_) unlink(name_.c_str());
  }
  TTemporaryFile(const TTemporaryFile&) = delete;
  TTemporaryFile& operator=(const TTemporaryFile&) = delete;

  void Write(std::span<const std::uint8_t> Data, const std::string& Target) {
    while (!Data.empty()) {
      const ssize_t written = write(fd_, Data.data(), Data.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) throw SystemError(Target, written < 0 ? errno : EIO);
      Data = Data.subspan(static_cast<std::size_t>(written));
    }
  }

  void CommitAs(const std::string& Target) {
    // mkstemp makes the file private; the picture gets the permissions any
    // new file of the user gets.
    const mode_t mask = umask(0);
    umask(mask);
    if (fchmod(fd_, 0666 & ~mask) != 0 || fsync(fd_) != 0) throw SystemError(Target, errno);
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) throw SystemError(Target, errno);
    if (std::rename(name_.c_str(), Target.c_str()) != 0) throw SystemError(Target, errno);
    renamed_ = true;
  }

 private:
  std::string name_;
  int fd_ = -1;
  bool renamed_ = false;
};

}  // namespace

void WriteFileAtomically(const std::string& Path, std::span<const std::uint8_t> Data) {
  if (Path.empty()) throw std::runtime_error("the output file name is empty");
  TTemporaryFile file(Path);
  file.Write(Data, Path);
  file.CommitAs(Path);
}
