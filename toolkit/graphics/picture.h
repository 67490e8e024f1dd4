// SPDX-License-Identifier: MIT
#pragma once
// A picture: a holder of one graphic (or none) that reports every change of
// it, loads by file extension and copies by Assign.
#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/core/events.h"
#include "toolkit/core/persistent.h"
#include "toolkit/graphics/graphic.h"

namespace orbimeter {

class TBitmap;

class TPicture : public TPersistent {
 public:
  TPicture();
  ~TPicture() override;

  // From a picture or a graphic (copied), or null (emptied).
  void Assign(TPersistent* Source) override;

  TGraphic* Graphic() const { return graphic_.get(); }
  // Keeps a copy of Value (null empties the picture).
  void SetGraphic(TGraphic* Value);
  // The graphic as a bitmap; a picture holding anything else is given a new
  // empty bitmap first.
  TBitmap* Bitmap();

  std::int32_t Width() const;
  std::int32_t Height() const;

  // ".bmp", ".dib" and ".png" become bitmaps; any other extension raises
  // EInvalidGraphic. On failure the picture keeps what it had.
  void LoadFromFile(const std::string& FileName);
  // Nothing happens for an empty picture.
  void SaveToFile(const std::string& FileName) const;

  // After every change of the graphic, its own changes included (drawing on
  // it, its Transparent switched).
  TNotifyEvent OnChange;

 protected:
  void AssignTo(TPersistent* Dest) override;
  virtual void Changed() { OnChange(this); }

 private:
  void Take(std::unique_ptr<TGraphic> graphic);

  std::unique_ptr<TGraphic> graphic_;
};

}  // namespace orbimeter
