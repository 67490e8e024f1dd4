// SPDX-License-Identifier: MIT
#include "demo/uZoneEditor.h"

#include "toolkit/core/colortext.h"
#include "toolkit/core/conversions.h"
#include "toolkit/forms/form_stream.h"
#include "toolkit/forms/published.h"

namespace orbimeter {

namespace {

// Runs the dialog that edits one zone, holding the values only as the text and selection of its
// controls. A caller gets an editor from NewZoneEditor, fills it through the setters, shows it
// modally and reads the getters if it was accepted. The swatch is a separate copy of the colour,
// brought into line with the combo box by cbxColorUpdate.
const TRegistration zoneEditorClass([] {
  RegisterClass<TfrmZoneEditor, TForm>("TfrmZoneEditor")
      .Method("FormCreate", &TfrmZoneEditor::FormCreate)
      .Method("FormShow", &TfrmZoneEditor::FormShow)
      .Method("cbxColorUpdate", &TfrmZoneEditor::cbxColorUpdate)
      .Method("cbxColorClick", &TfrmZoneEditor::cbxColorClick)
      .Field("Bevel1", &TfrmZoneEditor::Bevel1)
      .Field("lblPosition", &TfrmZoneEditor::lblPosition)
      .Field("edtPosition", &TfrmZoneEditor::edtPosition)
      .Field("lblPercentage", &TfrmZoneEditor::lblPercentage)
      .Field("lblVisible", &TfrmZoneEditor::lblVisible)
      .Field("cbxVisible", &TfrmZoneEditor::cbxVisible)
      .Field("lblColor", &TfrmZoneEditor::lblColor)
      .Field("cbxColor", &TfrmZoneEditor::cbxColor)
      .Field("pnlColor", &TfrmZoneEditor::pnlColor)
      .Field("btnOK", &TfrmZoneEditor::btnOK)
      .Field("btnCancel", &TfrmZoneEditor::btnCancel)
      .Field("dlgColor", &TfrmZoneEditor::dlgColor);
});

}  // namespace

TfrmZoneEditor::TfrmZoneEditor(TComponent* AOwner) : TForm(AOwner) { ReadComponentResource(this, kZoneEditorFormText); }

TfrmZoneEditor::~TfrmZoneEditor() = default;

// AfterConstruction is a separate step because make_unique only runs the constructor. With it done
// here, the colour list is filled before the caller sets any value.
std::unique_ptr<TfrmZoneEditor> NewZoneEditor(TComponent* Owner) {
  auto editor = std::make_unique<TfrmZoneEditor>(Owner);
  editor->AfterConstruction();
  return editor;
}

TColor TfrmZoneEditor::ZoneColor() const { return StringToColor(cbxColor->Text()); }

// Changes only the text; the swatch catches up in FormShow.
void TfrmZoneEditor::SetZoneColor(TColor Value) { cbxColor->SetText(ColorToString(Value)); }

long double TfrmZoneEditor::ZonePosition() const { return StrToFloat(edtPosition->Text()); }

void TfrmZoneEditor::SetZonePosition(long double Value) { edtPosition->SetText(FloatToStr(Value)); }

// Index 1 means visible; any other index, including that of an empty selection, reads as false.
bool TfrmZoneEditor::ZoneVisible() const { return cbxVisible->ItemIndex() == 1; }

void TfrmZoneEditor::SetZoneVisible(bool Value) { cbxVisible->SetItemIndex(Value ? 1 : 0); }

// Only the label changes; the number in the edit is not rescaled, so 20 stays 20.
void TfrmZoneEditor::SetAsPercentage(bool Value) { lblPercentage->SetVisible(Value); }

void TfrmZoneEditor::FormCreate(TObject*) {
  cbxColor->Items()->BeginUpdate();
  for (const TColorName& entry : ColorNames()) cbxColor->Items()->Add(std::string(entry.Name));
  cbxColor->Items()->EndUpdate();
}

// Passes the combo box as sender, because cbxColorUpdate ignores any other.
void TfrmZoneEditor::FormShow(TObject*) { cbxColorUpdate(cbxColor); }

void TfrmZoneEditor::cbxColorUpdate(TObject* Sender) {
  // Typing alone leaves the swatch as it is; choosing, leaving and the
  // dialog bring it up to date.
  if (Sender == cbxColor) pnlColor->SetColor(StringToColor(cbxColor->Text()));
}

void TfrmZoneEditor::cbxColorClick(TObject*) {
  // The swatch edits the combo box's colour too.
  TComboBox* target = cbxColor;
  // The current text is converted first, so one that names no colour ends the click before the
  // dialog opens.
  dlgColor->SetColor(StringToColor(target->Text()));
  // Cancelling leaves both text and swatch as they were.
  if (!dlgColor->Execute()) return;
  target->SetText(ColorToString(dlgColor->Color()));
  cbxColorUpdate(target);
}

}  // namespace orbimeter
