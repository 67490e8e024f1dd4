// SPDX-License-Identifier: MIT
#pragma once
// Runs a built tool in a child process, as a user would, and collects what
// it printed. Every run gets a private scratch directory and an environment
// whose display cannot be reached, so the tool must go off-screen by itself.
#include <cstdint>
#include <string>
#include <vector>

namespace orbimeter {

struct TToolResult {
  int ExitStatus = -1;  // -1: killed by a signal
  std::string Out;
  std::string Err;
};

class TScratchDir {
 public:
  TScratchDir();
  ~TScratchDir();
  TScratchDir(const TScratchDir&) = delete;
  TScratchDir& operator=(const TScratchDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& Name) const { return path_ + "/" + Name; }
  void Write(const std::string& Name, const std::string& Text) const;
  // Names of the entries, sorted.
  std::vector<std::string> List() const;

 private:
  std::string path_;
};

// Program with Args; stdout and stderr go through files beside Scratch, or
// stdout to StdoutPath when given (Out is then empty). Each of Environment's
// entries "NAME=value" replaces that variable of the child's environment,
// and a bare "NAME" takes it away.
TToolResult RunTool(const std::string& Program, const std::vector<std::string>& Args, const TScratchDir& Scratch,
                    const std::vector<std::string>& Environment = {}, const std::string& StdoutPath = {});

std::vector<std::uint8_t> ReadBytes(const std::string& Path);

}  // namespace orbimeter
