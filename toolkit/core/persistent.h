// SPDX-License-Identifier: MIT
#pragma once
// Objects that copy themselves into one another with Assign.
#include "toolkit/core/api.h"
#include "toolkit/core/object.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

class ORBIMETER_API TPersistent : public TObject {
 public:
  // Copies Source into this object. The source decides how (AssignTo); a
  // source that does not know this class raises EConvertError.
  virtual void Assign(TPersistent* Source);
  // The object that owns this one, for designers and property paths.
  virtual TPersistent* GetOwner() { return nullptr; }

 protected:
  virtual void AssignTo(TPersistent* Dest);

 private:
  [[noreturn]] void AssignError(TPersistent* Source);
};

}  // namespace orbimeter
#pragma GCC visibility pop
