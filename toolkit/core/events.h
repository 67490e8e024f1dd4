// SPDX-License-Identifier: MIT
#pragma once
// Events are bound methods: a piece of code and the object it belongs to.
// An event counts as assigned when its code is set. Form files bind events
// by method name, so an event also remembers the name it was bound under.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "toolkit/core/api.h"
#include "toolkit/core/object.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

template <typename... Args>
class ORBIMETER_API TEvent {
 public:
  using Code = std::function<void(Args...)>;

  TEvent() = default;
  TEvent(std::nullptr_t) {}
  explicit TEvent(Code code, TObject* data = nullptr, std::string methodName = {})
      : code_(std::move(code)), data_(data), methodName_(std::move(methodName)) {}

  // Binds a member function of an object.
  template <typename C>
  TEvent(C* object, void (C::*method)(Args...), std::string methodName = {})
      : code_([object, method](Args... args) { (object->*method)(args...); }),
        data_(ObjectOf(object)),
        methodName_(std::move(methodName)) {}

  bool Assigned() const noexcept { return static_cast<bool>(code_); }
  explicit operator bool() const noexcept { return Assigned(); }
  TObject* Data() const noexcept { return data_; }
  const std::string& MethodName() const noexcept { return methodName_; }

  // Calls the code synchronously; an unassigned event is skipped. The code is
  // copied first so that a handler may reassign the event it runs from.
  void operator()(Args... args) const {
    if (!code_) return;
    Code code = code_;
    code(std::forward<Args>(args)...);
  }

 private:
  template <typename C>
  static TObject* ObjectOf(C* object) {
    if constexpr (std::is_convertible_v<C*, TObject*>) return object;
    else return nullptr;
  }

  Code code_;
  TObject* data_ = nullptr;
  std::string methodName_;
};

using TNotifyEvent = TEvent<TObject*>;

}  // namespace orbimeter
#pragma GCC visibility pop
