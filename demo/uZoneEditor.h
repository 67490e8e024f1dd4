// SPDX-License-Identifier: MIT
#pragma once
// The zone editor: a small modal dialog for one zone's position, visibility
// and colour. It checks nothing itself: its texts are converted when the
// caller reads the properties, so a bad text fails there, with the
// toolkit's conversion error.
#include <memory>

#include "toolkit/controls/combobox.h"
#include "toolkit/controls/edits.h"
#include "toolkit/controls/extctrls.h"
#include "toolkit/controls/forms.h"
#include "toolkit/controls/graphic_controls.h"
#include "toolkit/controls/std_dialogs.h"
#include "toolkit/controls/stdctrls.h"

namespace orbimeter {

class TfrmZoneEditor : public TForm {
 public:
  explicit TfrmZoneEditor(TComponent* AOwner);
  ~TfrmZoneEditor() override;

  TBevel* Bevel1 = nullptr;
  TLabel* lblPosition = nullptr;
  TEdit* edtPosition = nullptr;
  TLabel* lblPercentage = nullptr;
  TLabel* lblVisible = nullptr;
  TComboBox* cbxVisible = nullptr;
  TLabel* lblColor = nullptr;
  TComboBox* cbxColor = nullptr;
  TPanel* pnlColor = nullptr;
  TButton* btnOK = nullptr;
  TButton* btnCancel = nullptr;
  TColorDialog* dlgColor = nullptr;

  // The colour combo box's text read as a colour, and written as colour text.
  TColor ZoneColor() const;
  void SetZoneColor(TColor Value);
  // The position edit's text read as a number in the user's locale.
  long double ZonePosition() const;
  void SetZonePosition(long double Value);
  bool ZoneVisible() const;
  void SetZoneVisible(bool Value);
  // Shows the "%" after the position.
  void SetAsPercentage(bool Value);

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void cbxColorUpdate(TObject* Sender);
  void cbxColorClick(TObject* Sender);
};

// A new editor owned by Owner, its creation handler already run.
std::unique_ptr<TfrmZoneEditor> NewZoneEditor(TComponent* Owner);

// The stored layout of the zone editor, compiled into the program.
extern const char kZoneEditorFormText[];

}  // namespace orbimeter
