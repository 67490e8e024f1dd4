// SPDX-License-Identifier: MIT
#pragma once
// Loading the form that orbimeter-render draws.
#include <memory>
#include <string>

namespace orbimeter {

class TForm;

// Reads the file and the form stored in it; the caller owns the form. A file
// that cannot be read, a malformed form or a root that is not a form raises
// std::runtime_error with a one-line message naming the file.
std::unique_ptr<TForm> LoadFormFile(const std::string& Path);

}  // namespace orbimeter
