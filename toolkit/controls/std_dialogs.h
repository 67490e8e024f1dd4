// SPDX-License-Identifier: MIT
#pragma once
// The colour and font dialogs. Execute shows the dialog modally over the
// active form (timers keep ticking meanwhile) and answers whether the user
// chose OK; only then does the dialog take the choice.
#include <cstdint>
#include <memory>

#include "toolkit/controls/controls.h"
#include "toolkit/core/colors.h"
#include "toolkit/core/component.h"
#include "toolkit/core/font.h"

namespace orbimeter {

class TCommonDialog : public TComponent {
 public:
  explicit TCommonDialog(TComponent* AOwner);
  ~TCommonDialog() override;

  virtual bool Execute() = 0;
};

enum TColorDialogOption : std::uint8_t { cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor };
using TColorDialogOptions = TFlagSet<TColorDialogOption>;

class TColorDialog : public TCommonDialog {
 public:
  explicit TColorDialog(TComponent* AOwner);
  ~TColorDialog() override;

  // The colour the dialog opens on (a system colour opens on what it stands
  // for) and, after OK, the one chosen, as a plain RGB colour.
  TColor Color() const { return color_; }
  void SetColor(TColor value) { color_ = value; }
  // Toolkit colours have no alpha, so the dialog never offers one; the
  // options are kept for the form file.
  TColorDialogOptions Options() const { return options_; }
  void SetOptions(TColorDialogOptions value) { options_ = value; }

  // True and Color set on OK; false and nothing changed on Cancel.
  bool Execute() override;

 private:
  TColor color_ = clBlack;
  TColorDialogOptions options_;
};

class TFontDialog : public TCommonDialog {
 public:
  explicit TFontDialog(TComponent* AOwner);
  ~TFontDialog() override;

  // Owned; setting copies. The dialog opens on it and copies the choice
  // back on OK: name, height and style from the dialog, charset and colour
  // kept. A family that the system substitutes keeps the name given when
  // the user leaves the family as it was.
  TFont* Font() const { return font_.get(); }
  void SetFont(TFont* value) { font_->Assign(value); }

  bool Execute() override;

 private:
  std::unique_ptr<TFont> font_;
};

}  // namespace orbimeter
