// SPDX-License-Identifier: MIT
#include "tool_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

// Starts a program with its output sent to files, waits for it to end, then reads those files back
// as strings. The capture files take the scratch directory's path plus a suffix, so they sit next
// to it rather than inside, and the directory must still exist when the run starts. The child's
// environment is built from the test's own, with the caller's overrides applied last. Set-up
// failures throw, while the child's own failure is reported through the exit status.
extern char** environ;

namespace orbimeter {

namespace {

// A file that cannot be opened reads as an empty string.
std::string ReadText(const std::string& Path) {
  std::ifstream file(Path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The test's environment with a display that cannot be reached, so that only
// a program that goes off-screen by itself runs; and with a runtime
// directory of its own, so that the platform has nothing to remark on stderr.
std::vector<std::string> ChildEnvironment(const TScratchDir& Scratch, const std::vector<std::string>& Overrides) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string_view entry = *e;
    const std::string_view name = entry.substr(0, entry.find('='));
    if (name == "QT_QPA_PLATFORM" || name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "XDG_RUNTIME_DIR")
      continue;
    env.emplace_back(entry);
    // A sanitizer build lists the suppressions it used; that is not the
    // tool speaking.
    if (name == "LSAN_OPTIONS") env.back() += ":print_suppressions=0";
  }
  env.push_back("DISPLAY=:4093");
  env.push_back("XDG_RUNTIME_DIR=" + Scratch.Path());
  for (const std::string& o : Overrides) {
    const std::string name = o.substr(0, o.find('='));
    // Erasing first lets an override beat the values set above as well as inherited ones:
    // "DISPLAY=:1" removes "DISPLAY=:4093" and is then appended. A bare "DISPLAY" has no '=', so
    // the whole string is the name and nothing is put back.
    std::erase_if(env, [&](const std::string& e) { return e.substr(0, e.find('=')) == name; });
    if (o.find('=') != std::string::npos) env.push_back(o);
  }
  return env;
}

}  // namespace

TScratchDir::TScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orbimeter-tool-XXXXXX").string();
  // mkdtemp replaces the X's inside pattern itself, so the real path is known only after this
  // call.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TScratchDir::~TScratchDir() {
  // The error_code overload reports failure without throwing, which a destructor must not do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TScratchDir::Write(const std::string& Name, const std::string& Text) const {
  std::ofstream(File(Name), std::ios::binary) << Text;
}

std::vector<std::string> TScratchDir::List() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TToolResult RunTool(const std::string& Program, const std::vector<std::string>& Args, const TScratchDir& Scratch,
                    const std::vector<std::string>& Environment, const std::string& StdoutPath) {
  // Outside the scratch directory's listing, which the tests inspect.
  const std::string outPath = Scratch.Path() + ".out", errPath = Scratch.Path() + ".err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // StdoutPath is opened without O_CREAT, so it must already exist.
  if (StdoutPath.empty())
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  else posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, StdoutPath.c_str(), O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

  std::vector<std::string> argStrings{Program};
  argStrings.insert(argStrings.end(), Args.begin(), Args.end());
  std::vector<char*> argv;
  // These pointers refer into argStrings, which must not change or go away before the spawn;
  // envStrings likewise.
  for (std::string& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envStrings = ChildEnvironment(Scratch, Environment);
  std::vector<char*> envp;
  for (std::string& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);

  pid_t pid = 0;
  // Program is used as a path; PATH is not searched.
  const int spawned = posix_spawn(&pid, Program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + Program);
  int status = 0;
  // A signal can interrupt the wait, so it is retried until the child is reaped.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  TToolResult result;
  result.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (StdoutPath.empty()) result.Out = ReadText(outPath);
  result.Err = ReadText(errPath);
  std::filesystem::remove(outPath);
  std::filesystem::remove(errPath);
  return result;
}

std::vector<std::uint8_t> ReadBytes(const std::string& Path) {
  std::ifstream file(Path, std::ios::binary);
  // Bytes above 127 survive the trip through char: 0xFF becomes 255 in the vector.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace orbimeter
