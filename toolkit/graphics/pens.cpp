// SPDX-License-Identifier: MIT
#include "toolkit/graphics/pens.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace orbimeter {

namespace {

// Every live pen handle, owned here until DeleteObject; a handle is the
// address of its description.
struct TPenTable {
  std::mutex lock;
  std::unordered_map<HPEN, std::unique_ptr<TExtPen>> pens;
};

TPenTable& Table() {
  // Built on first use, which C++ makes thread-safe, so a pen can be created even during static
  // initialisation.
  static TPenTable table;
  return table;
}

std::atomic<bool> refuseAll{false};

}  // namespace

HPEN ExtCreatePen(std::uint32_t style, std::uint32_t width, const LOGBRUSH* brush, std::uint32_t styleCount,
                  const std::uint32_t* styles) {
  if (refuseAll.load()) return nullptr;
  // The solid style and round join are zero bits, so their masks must come out empty. 0x00010200
  // passes; a bit outside the four masks is refused.
  const bool supported = (style & PS_TYPE_MASK) == PS_GEOMETRIC && (style & PS_STYLE_MASK) == PS_SOLID &&
                         (style & PS_ENDCAP_MASK) == PS_ENDCAP_FLAT && (style & PS_JOIN_MASK) == PS_JOIN_ROUND &&
                         (style & ~(PS_TYPE_MASK | PS_STYLE_MASK | PS_ENDCAP_MASK | PS_JOIN_MASK)) == 0;
  if (!supported || width == 0 || width > 0x7FFFFFFFu) return nullptr;
  if (!brush || brush->lbStyle != BS_SOLID || styleCount != 0 || styles) return nullptr;
  auto pen = std::make_unique<TExtPen>(TExtPen{style, width, brush->lbColor & 0xFFFFFFu});
  // Taken before the move below empties pen; the object itself stays at this address.
  const HPEN handle = pen.get();
  std::lock_guard guard(Table().lock);
  Table().pens.emplace(handle, std::move(pen));
  return handle;
}

bool DeleteObject(HPEN pen) {
  if (!pen) return false;
  std::lock_guard guard(Table().lock);
  // The address is looked up without being read through, so an unknown handle just gives false.
  return Table().pens.erase(pen) == 1;
}

void ForceExtCreatePenRefusal(bool refuse) { refuseAll.store(refuse); }

}  // namespace orbimeter
