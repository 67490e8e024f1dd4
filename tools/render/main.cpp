// SPDX-License-Identifier: MIT
// orbimeter-render: draws a stored form, or one component of it, into a PNG
// file without a display, and prints what loading and painting made of it.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>

#include "drawing/DynamicGDIPlusAPI.h"
#include "drawing/DynamicGDIPlusOBJ.h"
#include "gauge/orbimeter.h"
#include "gauge/orbimeter_published.h"
#include "toolkit/controls/forms.h"
#include "toolkit/forms/form_stream.h"
#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/pixel_budget.h"
#include "tools/render/atomic_file.h"
#include "tools/render/command_line.h"
#include "tools/render/form_file.h"
#include "tools/render/layout_report.h"
#include "tools/render/snapshot.h"

namespace orbimeter {

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

// A message on one line, whatever the file or the reader put into it.
void PrintError(std::string message) {
  for (char& c : message)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  std::fprintf(stderr, "orbimeter-render: %s\n", message.c_str());
}

// Standard output must take all of it: a full disk is a failure, not a
// short file.
void Print(const std::string& Text) {
  if (std::fwrite(Text.data(), 1, Text.size(), stdout) != Text.size() || std::fflush(stdout) != 0)
    throw std::runtime_error(std::string("standard output: ") + std::strerror(errno));
}

// The same file by any path, a link included.
bool SameFile(const std::string& A, const std::string& B) {
  std::error_code missing;
  return std::filesystem::equivalent(A, B, missing);
}

TWinControl& FindTarget(TForm& Form, const std::string& Name) {
  if (Name == Form.Name()) return Form;
  TComponent* component = Form.FindComponent(Name);
  if (!component) throw std::runtime_error("no component named '" + Name + "' in the form");
  auto* control = dynamic_cast<TWinControl*>(component);
  if (!control) throw std::runtime_error("'" + Name + "' is not a windowed control and cannot be rendered alone");
  return *control;
}

void UseGdiPlusEverywhere(TComponent& Root) {
  if (!IsGDIPlusLoaded())
    PrintError("the anti-aliased drawing service (libcairo.so.2) is not available; drawing through the canvas");
  for (int i = 0; i < Root.ComponentCount(); ++i)
    if (auto* gauge = dynamic_cast<TCustomOrbimeter*>(Root.Components(i))) gauge->SetUseGDIPlus(true);
}

int Run(const TRenderOptions& Options) {
  std::unique_ptr<TForm> form = LoadFormFile(Options.FormPath);
  TWinControl& target = Options.Component ? FindTarget(*form, *Options.Component) : *form;
  if (Options.PrintForm) Print(WriteComponentToText(form.get()));
  if (Options.GdiPlus) UseGdiPlusEverywhere(*form);

  // Painting the whole form lays out every gauge, as the screen would. A
  // gauge paints on without a scale image the pixel budget had no room
  // for; a picture that is not whole is a failure here.
  const std::uint64_t refusals = PixelRefusals();
  const std::unique_ptr<TBitmap> picture =
      &target == form.get() ? SnapshotClientArea(*form, Options.Scale) : SnapshotControl(target, Options.Scale);
  if (PixelRefusals() != refusals) throw std::runtime_error(LastPixelRefusal());
  if (Options.PrintLayout) Print(LayoutReport(*form));
  if (Options.OutputPath) WriteFileAtomically(*Options.OutputPath, picture->SaveToPngBytes());
  return EXIT_SUCCESS;
}

}  // namespace

}  // namespace orbimeter

using namespace orbimeter;

int main(int argc, char** argv) {
  // Before the toolkit makes its Qt application: no display is needed, and
  // stderr carries this program's own one-line reports only.
  UseToolkitWithoutAScreen();

  TRenderOptions options;
  try {
    options = ParseCommandLine(std::span<const char* const>(argv + 1, argc > 0 ? argc - 1 : 0));
  } catch (const TUsageError& e) {
    PrintError(std::string(e.what()) + " (see --help)");
    return kBadUsage;
  }
  if (options.OutputPath && SameFile(options.FormPath, *options.OutputPath)) {
    PrintError(*options.OutputPath + ": is the form file itself, which the picture must not replace (see --help)");
    return kBadUsage;
  }
  if (options.Help) {
    std::fputs(kRenderUsage, stdout);
    return EXIT_SUCCESS;
  }

  EnsureGaugeClassesRegistered();
  // Outlives the form, whose gauges may draw through it.
  TGdiPlusSession gdiPlus;
  try {
    return Run(options);
  } catch (const std::exception& e) {
    PrintError(e.what());
    return kFailed;
  }
}
