// SPDX-License-Identifier: MIT
// The property panel: each control changes one property of the large gauge
// the moment it changes. The controls keep what the user chose even where
// the gauge clamps it.
#include <array>
#include <utility>

#include "demo/uMain.h"
#include "drawing/DynamicGDIPlusAPI.h"
#include "toolkit/controls/dialogs.h"

namespace orbimeter {

namespace {

// The gauge's options that the check boxes switch, after the three visible
// flags, in the order they are applied.
constexpr std::array kOptionBoxes = {soShowZones, soShowMajorTicks, soShowMinorTicks, soShowValues,
                                     soZonesAsPercentage};

// A group's item index as an enumerator, when the group lists it: the
// layout lists E's enumerators in their order.
template <typename E>
bool ItemAs(const TRadioGroup* group, E& value) {
  const int index = group->ItemIndex();
  if (index < 0 || !IsEnumerator(static_cast<E>(index))) return false;
  value = static_cast<E>(index);
  return true;
}

}  // namespace

void TfrmMain::spnGeneralChange(TObject* Sender) {
  // Every comparison stands alone: exactly the firing spin edit's branch runs.
  TOrbimeter* g = orbimeterMain_;
  TScale* scale = g->Scale();
  TNeedle* needle = g->Needles()->Items(0);
  if (Sender == spnNeedleWidth) needle->SetWidth(spnNeedleWidth->Value());
  if (Sender == spnNeedleAdjust) needle->SetAdjustLength(spnNeedleAdjust->Value());
  if (Sender == spnKnobRadius) needle->Center()->SetRadius(spnKnobRadius->Value());
  if (Sender == spnScaleWidth) scale->SetWidth(spnScaleWidth->Value());
  if (Sender == spnScaleMin) {
    scale->SetMin(spnScaleMin->Value());
    trbPosition->SetMin(spnScaleMin->Value());
  }
  if (Sender == spnScaleMax) {
    scale->SetMax(spnScaleMax->Value());
    trbPosition->SetMax(spnScaleMax->Value());
  }
  if (Sender == spnMargin) scale->SetMargin(spnMargin->Value());
  if (Sender == spnDecimals) scale->SetDecimals(spnDecimals->Value());
  if (Sender == spnTicksOffset) scale->SetTicksOffset(spnTicksOffset->Value());
  if (Sender == spnMajorCount) scale->TicksMajor()->SetCount(spnMajorCount->Value());
  if (Sender == spnMajorLength) scale->TicksMajor()->SetLength(spnMajorLength->Value());
  if (Sender == spnMajorWidth) scale->TicksMajor()->SetWidth(spnMajorWidth->Value());
  if (Sender == spnMinorCount) scale->TicksMinor()->SetCount(spnMinorCount->Value());
  if (Sender == spnMinorLength) scale->TicksMinor()->SetLength(spnMinorLength->Value());
  if (Sender == spnMinorWidth) scale->TicksMinor()->SetWidth(spnMinorWidth->Value());
}

void TfrmMain::chkGeneralClick(TObject*) {
  // Whichever box was clicked, all eight are applied, disabled ones too.
  TOrbimeter* g = orbimeterMain_;
  TNeedle* needle = g->Needles()->Items(0);
  needle->SetVisible(chkShowNeedle->Checked());
  needle->Center()->SetVisible(chkShowKnob->Checked());
  g->Scale()->SetVisible(chkShowScale->Checked());
  const std::array<TCheckBox*, kOptionBoxes.size()> boxes = {chkShowZones, chkShowMajorTicks, chkShowMinorTicks,
                                                             chkShowValues, chkZonesAsPercentage};
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    TScaleOptions options = g->Scale()->Options();
    if (boxes[i]->Checked()) options.Include(kOptionBoxes[i]);
    else options.Exclude(kOptionBoxes[i]);
    g->Scale()->SetOptions(options);
  }
  chkShowKnob->SetEnabled(chkShowNeedle->Checked());
  for (TCheckBox* box : {chkShowZones, chkShowMajorTicks, chkShowMinorTicks, chkShowValues})
    box->SetEnabled(chkShowScale->Checked());
}

void TfrmMain::chkUseGDIPlusClick(TObject*) {
  if (!IsGDIPlusLoaded()) {
    // The box keeps the state the click gave it; no gauge changes.
    Application->MessageBox(
        "The anti-aliased drawing library (libcairo.so.2) was not found.\r\r"
        "Install your system's cairo package (libcairo2 on Debian and Ubuntu) to enable anti-aliased drawing.",
        "Information", MB_OK | MB_ICONINFORMATION);
    return;
  }
  for (TOrbimeter* g : {orbimeterMain_, Orbimeter1, Orbimeter2, Orbimeter3, Orbimeter4})
    g->SetUseGDIPlus(chkUseGDIPlus->Checked());
}

void TfrmMain::grpNeedleShapeClick(TObject*) {
  TNeedleShape shape;
  if (ItemAs(grpNeedleShape, shape)) orbimeterMain_->Needles()->Items(0)->SetShape(shape);
}

void TfrmMain::grpOrientationClick(TObject*) {
  TScale* scale = orbimeterMain_->Scale();
  TScaleAlignment align;
  if (ItemAs(grpOrientation, align)) scale->SetAlign(align);
  // The angle bar follows the limit of the alignment the scale has now.
  std::int32_t limit;
  switch (scale->Align()) {
    case saLeft:
    case saRight: limit = 180; break;
    case saLeftBottom:
    case saRightBottom: limit = 90; break;
    default: return;
  }
  if (trbAngle->Position() > limit) trbAngle->SetPosition(limit);
}

void TfrmMain::grpDirectionClick(TObject*) {
  TScaleDirection direction;
  if (ItemAs(grpDirection, direction)) orbimeterMain_->Scale()->SetDirection(direction);
}

void TfrmMain::grpTickShapeClick(TObject*) {
  // The lengths go through the spin edits, whose change applies them.
  TScale* scale = orbimeterMain_->Scale();
  switch (grpTickShape->ItemIndex()) {
    case 0:
      scale->TicksMajor()->SetShape(tsLine);
      scale->TicksMinor()->SetShape(tsLine);
      spnMajorLength->SetValue(15);
      spnMinorLength->SetValue(10);
      break;
    case 1:
      scale->TicksMajor()->SetShape(tsCircle);
      scale->TicksMinor()->SetShape(tsCircle);
      spnMajorLength->SetValue(3);
      spnMinorLength->SetValue(1);
      break;
    default: break;
  }
}

void TfrmMain::grpCaptionLayoutClick(TObject*) {
  TCaptionLayout layout;
  if (ItemAs(grpCaptionLayout, layout)) orbimeterMain_->SetCaptionLayout(layout);
}

void TfrmMain::pnlGeneralColorClick(TObject* Sender) {
  auto* panel = dynamic_cast<TPanel*>(Sender);
  if (!panel) return;
  dlgColor->SetColor(panel->Color());
  if (!dlgColor->Execute()) return;
  panel->SetColor(dlgColor->Color());
  TOrbimeter* g = orbimeterMain_;
  TNeedle* needle = g->Needles()->Items(0);
  if (panel == pnlNeedleColor) needle->SetColor(panel->Color());
  if (panel == pnlCenterColor) needle->Center()->SetColor(panel->Color());
  if (panel == pnlMajorColor) g->Scale()->TicksMajor()->SetColor(panel->Color());
  if (panel == pnlMinorColor) g->Scale()->TicksMinor()->SetColor(panel->Color());
  if (panel == pnlOrbimeterColor) g->SetColor(panel->Color());
}

void TfrmMain::btnGeneralFontClick(TObject* Sender) {
  auto* button = dynamic_cast<TButton*>(Sender);
  if (!button) return;
  dlgFont->Font()->Assign(button->Font());
  if (!dlgFont->Execute()) return;
  button->SetFont(dlgFont->Font());
  if (button == btnCaptionFont) orbimeterMain_->SetFont(button->Font());
  if (button == btnScaleFont) orbimeterMain_->Scale()->SetFont(button->Font());
}

void TfrmMain::edtCaptionChange(TObject*) { orbimeterMain_->SetCaption(edtCaption->Text()); }

}  // namespace orbimeter
