// SPDX-License-Identifier: MIT
#pragma once
// The toolkit's exceptions. Each carries the message text that the
// application's standard error box shows.
#include <exception>
#include <string>

// Installed: a program reaches these through the gauge, so liborbimeter
// exports them (everything else in it is hidden).
#pragma GCC visibility push(default)
namespace orbimeter {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

class EConvertError : public Exception { using Exception::Exception; };
class EListError : public Exception { using Exception::Exception; };
class EInvalidCast : public Exception { using Exception::Exception; };
class EInvalidOperation : public Exception { using Exception::Exception; };
class EOutOfResources : public Exception { using Exception::Exception; };
// Raised by the form reader; the message names the line and the reason.
class EReadError : public Exception { using Exception::Exception; };

}  // namespace orbimeter
#pragma GCC visibility pop
