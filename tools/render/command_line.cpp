// SPDX-License-Identifier: MIT
#include "tools/render/command_line.h"

#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace orbimeter {

// Turns command-line arguments into a TRenderOptions, or throws TUsageError saying what is wrong.
// One pass sorts them into options and paths. Checks that need the whole line, such as the number
// of paths, wait until that pass is over.
const char* const kRenderUsage =
    "usage: orbimeter-render [--component NAME] [--gdiplus] [--scale F] [--write] [--layout] FORM [OUT.png]\n"
    "  Renders the form stored in FORM (its client area, or one component with its\n"
    "  children) into the PNG file OUT.png.\n"
    "  --component NAME  render only the component NAME of the form\n"
    "  --gdiplus         draw every gauge anti-aliased when the service is present\n"
    "  --scale F         draw at device pixel ratio F (0.25 to 8): F times as many\n"
    "                    pixels, the gauges drawn at that resolution\n"
    "  --write           print the form as it is stored after loading\n"
    "  --layout          print the dial layout of every gauge after one paint\n";

// Args must begin after the program name, because element 0 is already read as an argument.
TRenderOptions ParseCommandLine(std::span<const char* const> Args) {
  TRenderOptions options;
  std::vector<std::string> paths;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < Args.size(); ++i) {
    const std::string_view arg = Args[i];
    // The empty test comes before arg[0], which an empty view does not have. After "--" even "-a"
    // is a path.
    if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
      paths.emplace_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--component") {
      if (i + 1 >= Args.size()) throw TUsageError("--component needs a component name");
      if (options.Component) throw TUsageError("--component given twice");
      // The next argument is taken as the name even if it starts with a dash; ++i keeps the loop
      // from reading it again.
      options.Component = Args[++i];
    } else if (arg == "--gdiplus") {
      options.GdiPlus = true;
    } else if (arg == "--scale") {
      if (i + 1 >= Args.size()) throw TUsageError("--scale needs a ratio");
      const std::string value = Args[++i];
      char* end = nullptr;
      options.Scale = std::strtod(value.c_str(), &end);
      // strtod stops at the first character it cannot use, so "2x" leaves end at the x and is
      // refused. NaN would slip through both range comparisons, hence isfinite.
      if (value.empty() || *end != '\0' || !std::isfinite(options.Scale) || options.Scale < 0.25 || options.Scale > 8)
        throw TUsageError("--scale needs a ratio from 0.25 to 8, not " + value);
    } else if (arg == "--write") {
      options.PrintForm = true;
    } else if (arg == "--layout") {
      options.PrintLayout = true;
    } else if (arg == "--help" || arg == "-h") {
      options.Help = true;
    } else {
      throw TUsageError("unknown option " + std::string(arg));
    }
  }
  // Help needs no paths, so it returns before they are checked; a bad option anywhere on the line
  // has already thrown.
  if (options.Help) return options;
  if (paths.empty()) throw TUsageError("no form file given");
  if (paths.size() > 2) throw TUsageError("too many arguments: " + paths[2]);
  options.FormPath = paths[0];
  // The output file may be left out only when something is to be printed.
  if (paths.size() == 2) options.OutputPath = paths[1];
  else if (!options.PrintForm && !options.PrintLayout) throw TUsageError("no output file given");
  if (options.Component && options.Component->empty()) throw TUsageError("--component needs a component name");
  return options;
}

}  // namespace orbimeter
