// SPDX-License-Identifier: MIT
#pragma once
// Graphics: images that a canvas can draw, that a picture holds and that load
// from and save to files.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "toolkit/core/events.h"
#include "toolkit/core/exceptions.h"
#include "toolkit/core/persistent.h"
#include "toolkit/core/types.h"

namespace orbimeter {

class TCanvas;

// Unreadable image data, an unknown file type, a file that cannot be opened
// or written.
class EInvalidGraphic : public Exception {
  using Exception::Exception;
};

class TGraphic : public TPersistent {
 public:
  virtual bool Empty() const = 0;
  virtual std::int32_t Width() const = 0;
  virtual void SetWidth(std::int32_t value) = 0;
  virtual std::int32_t Height() const = 0;
  virtual void SetHeight(std::int32_t value) = 0;

  // Whether drawing leaves out the graphic's transparent parts.
  bool Transparent() const { return transparent_; }
  virtual void SetTransparent(bool value);

  void LoadFromFile(const std::string& FileName);
  virtual void SaveToFile(const std::string& FileName) const;
  // The file contents, as read from and written to files and form data.
  virtual void LoadFromBytes(std::span<const std::uint8_t> Data) = 0;
  virtual std::vector<std::uint8_t> SaveToBytes() const = 0;

  // An empty graphic of the same class, for copies.
  virtual std::unique_ptr<TGraphic> NewEmpty() const = 0;

  TNotifyEvent OnChange;

 protected:
  friend class TCanvas;
  // Draws the graphic scaled into Rect on Canvas.
  virtual void Draw(TCanvas* Canvas, const TRect& Rect) = 0;
  virtual void Changed() { OnChange(this); }
  // For Assign, which reports once for everything it copies.
  void StoreTransparent(bool value) { transparent_ = value; }

 private:
  bool transparent_ = false;
};

// Reads a whole file; raises EInvalidGraphic when it cannot.
std::vector<std::uint8_t> ReadGraphicFile(const std::string& FileName);
void WriteGraphicFile(const std::string& FileName, std::span<const std::uint8_t> Data);

}  // namespace orbimeter
