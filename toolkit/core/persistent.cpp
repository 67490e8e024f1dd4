// SPDX-License-Identifier: MIT
#include "toolkit/core/persistent.h"

#include "toolkit/core/exceptions.h"

namespace orbimeter {

// Assign hands the copy to the source's AssignTo; the base version calls the destination's
// AssignError, so a pair neither class handles raises EConvertError.
void TPersistent::Assign(TPersistent* Source) {
  if (Source) {
    Source->AssignTo(this);
    return;
  }
  AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* Dest) { Dest->AssignError(this); }

void TPersistent::AssignError(TPersistent* Source) {
  throw EConvertError("Cannot assign a " + ClassNameOf(Source) + " to a " + ClassName());
}

}  // namespace orbimeter
