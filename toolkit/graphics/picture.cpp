// SPDX-License-Identifier: MIT
#include "toolkit/graphics/picture.h"

#include "toolkit/core/text_case.h"
#include "toolkit/graphics/bitmap.h"

namespace orbimeter {

// Keeps a private copy of one graphic and passes its change events on. Every replacement goes
// through Take, which hooks the new graphic's OnChange and reports once; copies and loaded files
// are finished before that, so an exception on the way leaves the old graphic in place.
TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::Assign(TPersistent* Source) {
  if (!Source) return SetGraphic(nullptr);
  if (auto* picture = dynamic_cast<TPicture*>(Source)) return SetGraphic(picture->Graphic());
  if (auto* graphic = dynamic_cast<TGraphic*>(Source)) return SetGraphic(graphic);
  TPersistent::Assign(Source);
}

void TPicture::AssignTo(TPersistent* Dest) {
  if (auto* graphic = dynamic_cast<TGraphic*>(Dest)) return graphic->Assign(graphic_.get());
  TPersistent::AssignTo(Dest);
}

void TPicture::SetGraphic(TGraphic* Value) {
  if (Value == graphic_.get()) return;
  if (!Value) return Take(nullptr);
  std::unique_ptr<TGraphic> copy = Value->NewEmpty();
  copy->Assign(Value);
  Take(std::move(copy));
}

TBitmap* TPicture::Bitmap() {
  // The cast also gives null for an empty picture, so that case gets a new bitmap too.
  if (!dynamic_cast<TBitmap*>(graphic_.get())) Take(std::make_unique<TBitmap>());
  return static_cast<TBitmap*>(graphic_.get());
}

std::int32_t TPicture::Width() const { return graphic_ ? graphic_->Width() : 0; }
std::int32_t TPicture::Height() const { return graphic_ ? graphic_->Height() : 0; }

void TPicture::LoadFromFile(const std::string& FileName) {
  const auto dot = FileName.find_last_of("./");
  // Searching for either character keeps a dot in a directory name out: "a.b/file" stops at the
  // slash and has no extension.
  const std::string extension = LowerCase(dot != std::string::npos && FileName[dot] == '.' ? FileName.substr(dot) : "");
  if (extension != ".bmp" && extension != ".dib" && extension != ".png")
    throw EInvalidGraphic("Unknown picture file extension (" + extension + ")");
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->LoadFromFile(FileName);
  Take(std::move(bitmap));
}

void TPicture::SaveToFile(const std::string& FileName) const {
  if (graphic_) graphic_->SaveToFile(FileName);
}

void TPicture::Take(std::unique_ptr<TGraphic> graphic) {
  // Destroys the previous graphic, so pointers obtained earlier from Graphic or Bitmap end here.
  graphic_ = std::move(graphic);
  if (graphic_) graphic_->OnChange = TNotifyEvent([this](TObject*) { Changed(); });
  Changed();
}

}  // namespace orbimeter
