// SPDX-License-Identifier: MIT
// Writing a file whole or not at all, also when the program is stopped by a
// signal halfway.
#include "tools/render/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "tool_run.h"

namespace orbimeter {

namespace {

TEST(AtomicFile, ASignalDuringTheWriteLeavesNoTemporaryFile) {
  for (const int signal : {SIGTERM, SIGINT}) {
    TScratchDir scratch;
    scratch.Write("out.png", "earlier");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      TAtomicFile file(scratch.File("out.png"));
      const std::vector<std::uint8_t> half(100, 7);
      file.Write(half);
      raise(signal);
      _exit(0);  // not reached: the signal ends the program
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "dies of the signal, as it would have";
    EXPECT_EQ(scratch.List(), std::vector<std::string>{"out.png"});
    EXPECT_EQ(ReadBytes(scratch.File("out.png")).size(), 7u);
  }
}

TEST(AtomicFile, CommitReplacesTheFileAndRestoresTheSignals) {
  TScratchDir scratch;
  {
    TAtomicFile file(scratch.File("out.png"));
    file.Write(std::vector<std::uint8_t>{1, 2, 3});
    file.Commit();
  }
  EXPECT_EQ(ReadBytes(scratch.File("out.png")), (std::vector<std::uint8_t>{1, 2, 3}));
  struct sigaction now {};
  sigaction(SIGTERM, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

}  // namespace

}  // namespace orbimeter
