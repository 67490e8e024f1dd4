// SPDX-License-Identifier: MIT
#pragma once
// A seam through which tests answer modal windows instead of a person: a
// handler, installed for a scope, is called with every modal form, message
// box, colour dialog and font dialog right after it opens, inside its modal
// loop. The handler acts as the user would (clicks in it, or chooses and
// closes through TModalWindow); a window still open when the handler
// returns is cancelled, so that nothing waits for a click that never comes.
#include <cstdint>
#include <functional>
#include <string>

#include "toolkit/core/colors.h"
#include "toolkit/core/component.h"
#include "toolkit/core/font.h"

class QWidget;

namespace orbimeter {

enum TModalKind : std::uint8_t { mkForm, mkMessageBox, mkColorDialog, mkFontDialog };

class TModalWindow {
 public:
  virtual ~TModalWindow() = default;

  virtual TModalKind Kind() const = 0;
  // The TForm, TColorDialog or TFontDialog; null for a message box.
  virtual TComponent* Component() const = 0;
  // The window's title; a message box's text and MB_* flags.
  virtual std::string Caption() const = 0;
  virtual std::string Text() const { return {}; }
  virtual std::uint32_t Flags() const { return 0; }
  // The Qt widget, for tests that click in it.
  virtual QWidget* Widget() const = 0;
  virtual bool IsOpen() const = 0;

  // What the user picks in a colour or font dialog, before Close(IDOK).
  virtual void ChooseColor(TColor) {}
  virtual void ChooseFont(const TFont*) {}
  // Ends the window: a form with that modal result (mrOk, mrCancel …), a
  // message box with that button (IDOK, IDYES …), a colour or font dialog
  // with OK (IDOK) or Cancel (anything else).
  virtual void Close(int Result) = 0;
};

using TModalHandler = std::function<void(TModalWindow&)>;

// Installs Handler while it lives; the one before comes back after.
class TModalAnswerer {
 public:
  explicit TModalAnswerer(TModalHandler Handler);
  ~TModalAnswerer();
  TModalAnswerer(const TModalAnswerer&) = delete;
  TModalAnswerer& operator=(const TModalAnswerer&) = delete;

  // Modal windows offered to this handler so far.
  int Count() const { return count_; }

 private:
  TModalHandler previous_;
  int count_ = 0;
};

}  // namespace orbimeter
