// SPDX-License-Identifier: MIT
#include "tools/render/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace orbimeter {

namespace {

std::runtime_error SystemError(const std::string& Path, int error) {
  return std::runtime_error(Path + ": " + std::strerror(error));
}

constexpr std::array<int, 3> kEndingSignals{SIGINT, SIGTERM, SIGHUP};

// The temporary file that an ending signal removes. A handler may only
// touch what is async-signal-safe: a fixed buffer, unlink, raise.
char pendingName[4096];
volatile std::sig_atomic_t pending = 0;
std::array<struct sigaction, kEndingSignals.size()> previousActions;

extern "C" void RemovePendingAndEnd(int signal) {
  if (pending) unlink(pendingName);
  // The program ends as the signal would have ended it.
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  raise(signal);
}

// Blocks the ending signals while it lives, so that a file and its
// registration come into being together.
class TSignalsHeld {
 public:
  TSignalsHeld() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : kEndingSignals) sigaddset(&set, s);
    sigprocmask(SIG_BLOCK, &set, &previous_);
  }
  ~TSignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  TSignalsHeld(const TSignalsHeld&) = delete;
  TSignalsHeld& operator=(const TSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

void Register(const std::string& Name) {
  if (Name.size() >= sizeof pendingName) throw std::runtime_error(Name + ": file name too long");
  std::memcpy(pendingName, Name.c_str(), Name.size() + 1);
  pending = 1;
  struct sigaction action {};
  action.sa_handler = RemovePendingAndEnd;
  sigemptyset(&action.sa_mask);
  for (int s : kEndingSignals) sigaddset(&action.sa_mask, s);
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) sigaction(kEndingSignals[i], &action, &previousActions[i]);
}

void Unregister() {
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) sigaction(kEndingSignals[i], &previousActions[i], nullptr);
  pending = 0;
}

}  // namespace

TAtomicFile::TAtomicFile(const std::string& Target) : target_(Target), name_(Target + ".XXXXXX") {
  if (Target.empty()) throw std::runtime_error("the output file name is empty");
  std::vector<char> pattern(name_.begin(), name_.end());
  pattern.push_back('\0');
  const TSignalsHeld held;
  fd_ = mkstemp(pattern.data());
  if (fd_ < 0) throw SystemError(Target, errno);
  name_.assign(pattern.data());
  try {
    Register(name_);
  } catch (...) {
    close(fd_);
    unlink(name_.c_str());
    throw;
  }
}

TAtomicFile::~TAtomicFile() {
  const TSignalsHeld held;
  if (fd_ >= 0) close(fd_);
  if (!committed_) unlink(name_.c_str());
  Unregister();
}

void TAtomicFile::Write(std::span<const std::uint8_t> Data) {
  while (!Data.empty()) {
    const ssize_t written = write(fd_, Data.data(), Data.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw SystemError(target_, written < 0 ? errno : EIO);
    Data = Data.subspan(static_cast<std::size_t>(written));
  }
}

void TAtomicFile::Commit() {
  // mkstemp makes the file private; the picture gets the permissions any
  // new file of the user gets.
  const mode_t mask = umask(0);
  umask(mask);
  if (fchmod(fd_, 0666 & ~mask) != 0 || fsync(fd_) != 0) throw SystemError(target_, errno);
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) throw SystemError(target_, errno);
  const TSignalsHeld held;
  if (std::rename(name_.c_str(), target_.c_str()) != 0) throw SystemError(target_, errno);
  committed_ = true;
  pending = 0;
}

void WriteFileAtomically(const std::string& Path, std::span<const std::uint8_t> Data) {
  TAtomicFile file(Path);
  file.Write(Data);
  file.Commit();
}

}  // namespace orbimeter
