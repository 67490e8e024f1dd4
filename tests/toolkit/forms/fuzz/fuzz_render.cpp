// SPDX-License-Identifier: MIT
// Loads a form as orbimeter-render does, paints it through the canvas and
// through the anti-aliased service, and writes it back. A malformed form
// must end in EReadError and an image beyond the pixel budget in
// EOutOfResources; a crash, leak, hang, undefined behaviour, any other
// exception, or a written form that does not read back is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "drawing/DynamicGDIPlusOBJ.h"
#include "gauge/orbimeter.h"
#include "gauge/orbimeter_published.h"
#include "toolkit/controls/controls.h"
#include "toolkit/core/exceptions.h"
#include "toolkit/forms/form_stream.h"
#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/pixel_budget.h"

using namespace orbimeter;

namespace {

// Big enough for every part of a small form to show, small enough that a
// paint costs milliseconds; larger controls are clipped as on a screen.
constexpr std::int32_t kSurface = 160;

void UseGdiPlus(TComponent& Root, bool Value) {
  if (auto* gauge = dynamic_cast<TCustomOrbimeter*>(&Root)) gauge->SetUseGDIPlus(Value);
  for (int i = 0; i < Root.ComponentCount(); ++i)
    if (auto* gauge = dynamic_cast<TCustomOrbimeter*>(Root.Components(i))) gauge->SetUseGDIPlus(Value);
}

void PaintBothWays(TComponent& Root) {
  auto* control = dynamic_cast<TWinControl*>(&Root);
  if (!control) return;
  for (const bool gdiPlus : {false, true}) {
    UseGdiPlus(Root, gdiPlus);
    TBitmap surface;
    surface.SetSize(kSurface, kSurface);
    control->PaintTo(surface.Canvas()->Handle(), 0, 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  EnsureGaugeClassesRegistered();
  // An eighth of the real budget for one image: refusals are found as
  // surely, and an image that reaches it costs 32 MB instead of 256.
  SetPixelBudget(std::int64_t{1} << 23);
  static TGdiPlusSession gdiPlus;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::unique_ptr<TComponent> root;
  try {
    root = ReadComponentFromText(text);
  } catch (const EReadError&) {
    return 0;
  }
  try {
    PaintBothWays(*root);
  } catch (const EOutOfResources&) {}
  // What the writer stores reads back. (Not always as the same text: zones
  // of equal position change places at every sort, by design.)
  const std::unique_ptr<TComponent> again = ReadComponentFromText(WriteComponentToText(root.get()));
  return 0;
}
