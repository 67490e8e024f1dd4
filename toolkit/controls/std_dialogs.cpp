// SPDX-License-Identifier: MIT
// The colour and font dialogs, on Qt's own dialogs.
#include "toolkit/controls/std_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>

#include "toolkit/controls/controls_p.h"
#include "toolkit/controls/forms.h"
#include "toolkit/controls/modal_seam_p.h"
#include "toolkit/graphics/color_p.h"
#include "toolkit/graphics/font_p.h"

namespace orbimeter {

namespace {

// The dialog shows over its owner form when that is on the screen, else
// over whatever window is active.
QWidget* WindowFor(TComponent* owner) {
  for (TComponent* c = owner; c; c = c->Owner())
    if (auto* form = dynamic_cast<TForm*>(c); form && form->HandleAllocated() && form->Visible()) return WidgetOf(form);
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

TColor ColorOf(const QColor& color) { return static_cast<TColor>(RGB(color.red(), color.green(), color.blue())); }

// The font as the dialog lists it: the family that the system draws it with
// (the dialog would otherwise pick a family of its own, perhaps one without
// the font's style) and a point size.
QFont DialogFontOf(const TFont& font) {
  QFont f = ToQFont(font);
  f.setFamily(QFontInfo(f).family());
  f.setStyleStrategy(QFont::PreferDefault);
  f.setPointSize(std::max(font.Size(), 1));
  return f;
}

// A Qt dialog as the modal seam offers it.
template <class D>
struct TDialogWindow : TModalWindow {
  TDialogWindow(D& dialog, TCommonDialog* component, TModalKind kind)
      : dialog(dialog), component(component), kind(kind) {}
  TModalKind Kind() const override { return kind; }
  TComponent* Component() const override { return component; }
  std::string Caption() const override { return dialog.windowTitle().toStdString(); }
  QWidget* Widget() const override { return &dialog; }
  bool IsOpen() const override { return dialog.isVisible(); }
  void Close(int Result) override {
    if (Result == 1) dialog.accept();  // IDOK
    else dialog.reject();
  }

  D& dialog;
  TCommonDialog* component;
  TModalKind kind;
};

struct TColorWindow final : TDialogWindow<QColorDialog> {
  using TDialogWindow::TDialogWindow;
  void ChooseColor(TColor color) override { dialog.setCurrentColor(ToQColor(color)); }
};

struct TFontWindow final : TDialogWindow<QFontDialog> {
  using TDialogWindow::TDialogWindow;
  void ChooseFont(const TFont* font) override {
    if (font) dialog.setCurrentFont(DialogFontOf(*font));
  }
};

}  // namespace

TCommonDialog::TCommonDialog(TComponent* AOwner) : TComponent(AOwner) {}

TCommonDialog::~TCommonDialog() = default;

TColorDialog::TColorDialog(TComponent* AOwner) : TCommonDialog(AOwner) {}

TColorDialog::~TColorDialog() = default;

bool TColorDialog::Execute() {
  EnsureQtApplication();
  // Qt's own dialog rather than the desktop's: the same everywhere, and one
  // that the modal seam can answer.
  QColorDialog dialog(WindowFor(Owner()));
  dialog.setOptions(QColorDialog::DontUseNativeDialog);
  dialog.setCurrentColor(ToQColor(color_));
  TColorWindow window(dialog, this, mkColorDialog);
  TModalOffer offer(window);
  if (dialog.exec() != QDialog::Accepted) return false;
  SetColor(ColorOf(dialog.selectedColor()));
  return true;
}

TFontDialog::TFontDialog(TComponent* AOwner) : TCommonDialog(AOwner), font_(std::make_unique<TFont>()) {}

TFontDialog::~TFontDialog() = default;

// The dialog knows families and point sizes only. What it shows at the
// start stands for the font as given: left as it was, the name (which the
// system may have substituted) and the pixel height stay exactly as given.
bool TFontDialog::Execute() {
  EnsureQtApplication();
  QFontDialog dialog(WindowFor(Owner()));
  dialog.setOptions(QFontDialog::DontUseNativeDialog);
  dialog.setCurrentFont(DialogFontOf(*font_));
  const QFont opened = dialog.currentFont();
  TFontWindow window(dialog, this, mkFontDialog);
  TModalOffer offer(window);
  if (dialog.exec() != QDialog::Accepted) return false;
  const QFont chosen = dialog.selectedFont();
  TFont result;
  result.Assign(font_.get());
  if (chosen.family() != opened.family()) result.SetName(chosen.family().toStdString());
  if (chosen.pointSize() != opened.pointSize() && chosen.pointSize() > 0) result.SetSize(chosen.pointSize());
  TFontStyles style;
  if (chosen.bold()) style.Include(fsBold);
  if (chosen.italic()) style.Include(fsItalic);
  if (chosen.underline()) style.Include(fsUnderline);
  if (chosen.strikeOut()) style.Include(fsStrikeOut);
  result.SetStyle(style);
  font_->Assign(&result);
  return true;
}

}  // namespace orbimeter
