// SPDX-License-Identifier: MIT
#pragma once
// The root of the toolkit's class tree: every object knows its class name at
// run time (used in messages and by the form writer).
#include <string>

#include "toolkit/core/api.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

class ORBIMETER_API TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  // The unqualified C++ class name of the object's dynamic type.
  std::string ClassName() const;
};

// The class name of a possibly null object: "nil" for none.
std::string ClassNameOf(const TObject* object);

}  // namespace orbimeter
#pragma GCC visibility pop
