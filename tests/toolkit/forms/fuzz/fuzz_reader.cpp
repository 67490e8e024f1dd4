// SPDX-License-Identifier: MIT
// Feeds arbitrary text to the form reader. A malformed file must end in
// EReadError and nothing else: no crash, leak, hang or undefined behaviour.
// What reads without error is written again, which must not fail either.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fixtures.h"
#include "toolkit/core/exceptions.h"
#include "toolkit/forms/form_stream.h"

using namespace orbimeter;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const auto root = ReadComponentFromText(text);
    static_cast<void>(WriteComponentToText(root.get()));
  } catch (const EReadError&) {}
  // The same into an existing root, which must be left as it was found.
  TFxForm form(nullptr);
  try {
    ReadComponentResource(&form, text);
  } catch (const EReadError&) {
    if (form.ComponentCount() != 0 || form.Gauge1 || form.Panel1 || !form.ComponentState().Empty()) __builtin_trap();
  }
  return 0;
}
