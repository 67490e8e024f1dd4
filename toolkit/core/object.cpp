// SPDX-License-Identifier: MIT
#include "toolkit/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace orbimeter {

// Demangles the name of the object's dynamic type and keeps what follows the last "::", so
// orbimeter::TFont gives "TFont"; when demangling fails, the mangled name is used.
std::string TObject::ClassName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // The demangler returns a malloc'ed buffer, hence std::free.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string ClassNameOf(const TObject* object) { return object ? object->ClassName() : "nil"; }

}  // namespace orbimeter
