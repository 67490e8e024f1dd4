// SPDX-License-Identifier: MIT
#pragma once
// The toolkit's exceptions. Each carries the message text that the
// application's standard error box shows.
#include <exception>
#include <string>

#include "toolkit/core/api.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

class ORBIMETER_API Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

class ORBIMETER_API EConvertError : public Exception {
  using Exception::Exception;
};
class ORBIMETER_API EListError : public Exception {
  using Exception::Exception;
};
class ORBIMETER_API EInvalidCast : public Exception {
  using Exception::Exception;
};
class ORBIMETER_API EInvalidOperation : public Exception {
  using Exception::Exception;
};
class ORBIMETER_API EOutOfResources : public Exception {
  using Exception::Exception;
};
// Raised by the form reader; the message names the line and the reason.
class ORBIMETER_API EReadError : public Exception {
  using Exception::Exception;
};

}  // namespace orbimeter
#pragma GCC visibility pop
