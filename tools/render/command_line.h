// SPDX-License-Identifier: MIT
#pragma once
// The command line of orbimeter-render: what to load, what to render and
// what to print.
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace orbimeter {

struct TRenderOptions {
  std::string FormPath;
  std::optional<std::string> OutputPath;  // none: nothing is rendered to a file
  std::optional<std::string> Component;   // none: the whole form
  bool GdiPlus = false;
  double Scale = 1;          // --scale: the device pixel ratio of the picture
  bool PrintForm = false;    // --write
  bool PrintLayout = false;  // --layout
  bool Help = false;
};

// A command line that cannot be carried out; the message is one line.
class TUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Arguments without the program name. Options may come before, between or
// after the two paths; "--" ends the options, so that a path may start
// with a dash. The output path may be left out when --write or --layout
// says what to print instead.
TRenderOptions ParseCommandLine(std::span<const char* const> Args);

extern const char* const kRenderUsage;

}  // namespace orbimeter
