// SPDX-License-Identifier: MIT
#pragma once
// Controls without a window of their own, painted on their parent's canvas:
// the label, the bevel and the image.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/controls/controls.h"
#include "toolkit/controls/extctrls.h"
#include "toolkit/graphics/picture.h"

namespace orbimeter {

class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* AOwner);
  ~TLabel() override;

  void WndProc(TMessage& Message) override;

  // The caption's "&x" marks the access key x ("&&" is a plain "&"): Alt+x
  // focuses FocusControl.
  TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* value);
  // The size follows the caption and the font (the width stays with
  // WordWrap); not while the form is being read.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  // Without a background of its own: what lies beneath shows between the letters.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool value);

  void Loaded() override;

 protected:
  void Paint() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  void AdjustBounds();
  std::string DisplayText() const;

  TWinControl* focusControl_ = nullptr;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  TAlignment alignment_ = taLeftJustify;
  bool transparent_ = false;
  bool showAccelChar_ = true;
};

// The caption as shown: access-key marks taken out ("E&xit" is "Exit",
// "&&" is "&").
std::string StripAccelChars(const std::string& Caption);
// The access key of a caption, upper case; 0 for none.
char AccelCharOf(const std::string& Caption);
// Lines of Text that fit Width when broken at spaces (a word longer than
// the width stands on a line of its own); line feeds always break.
std::vector<std::string> WrapText(const std::string& Text, std::int32_t Width,
                                  const std::function<std::int32_t(const std::string&)>& TextWidth);

enum TBevelShape : std::uint8_t { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle : std::uint8_t { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
 public:
  explicit TBevel(TComponent* AOwner);
  ~TBevel() override;

  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape value);
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle value);

 protected:
  void Paint() override;

 private:
  TBevelShape shape_ = bsBox;
  TBevelStyle style_ = bsLowered;
};

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* AOwner);
  ~TImage() override;

  // Owned; assigning copies into it, and any change repaints.
  TPicture* Picture() const { return picture_.get(); }
  void SetPicture(TPicture* value) { picture_->Assign(value); }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value);
  bool Center() const { return center_; }
  void SetCenter(bool value);
  // The bitmap's transparent colour lets the parent show through.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);

 protected:
  void Paint() override;

 private:
  std::unique_ptr<TPicture> picture_;
  bool stretch_ = false;
  bool center_ = false;
  bool transparent_ = false;
};

}  // namespace orbimeter
