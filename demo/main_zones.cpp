// SPDX-License-Identifier: MIT
// The page "Zones setup": the zone list of the large gauge, rebuilt from the
// gauge after every change, and the add, edit and remove flows through the
// zone editor. A text that does not convert ends the flow at that step with
// the error box; what was done before it stays done.
#include <memory>

#include "demo/uMain.h"
#include "demo/uZoneEditor.h"
#include "toolkit/core/colortext.h"
#include "toolkit/core/conversions.h"

namespace orbimeter {

namespace {

// Colour cells are painted in the colour they name; the text is the truth.
constexpr std::int32_t kColorColumn = 3;

}  // namespace

void TfrmMain::FillZoneList() {
  TZones* zones = orbimeterMain_->Scale()->Zones();
  lvwZones->Items()->BeginUpdate();
  lvwZones->Items()->Clear();
  for (int i = 0; i < zones->Count(); ++i) {
    TZone* zone = zones->Items(i);
    TListItem* row = lvwZones->Items()->Add();
    row->SetCaption(IntToStr(i));
    row->SubItems()->Add(FloatToStr(zone->Position()));
    row->SubItems()->Add(kBoolText[zone->Visible()]);
    row->SubItems()->Add(ColorToString(zone->Color()));
  }
  lvwZones->Items()->EndUpdate();
}

void TfrmMain::lvwZonesClick(TObject*) {
  btnEdit->SetEnabled(lvwZones->Selected() != nullptr);
  btnRemove->SetEnabled(btnEdit->Enabled());
}

void TfrmMain::lvwZonesChange(TObject* Sender, TListItem*, TItemChange) { lvwZonesClick(Sender); }

void TfrmMain::lvwZonesCustomDrawSubItem(TObject*, TListItem* Item, std::int32_t SubItem, TCustomDrawState, bool&) {
  // The brush carries over from cell to cell, so every other cell sets the
  // list's own colour back.
  TBrush* brush = lvwZones->Canvas()->Brush();
  if (SubItem == kColorColumn) brush->SetColor(StringToColor(Item->SubItems()->Strings(kColorColumn - 1)));
  else brush->SetColor(lvwZones->Color());
}

void TfrmMain::btnAddClick(TObject*) {
  auto editor = NewZoneEditor(this);
  editor->SetZoneColor(orbimeterMain_->Color());
  editor->SetAsPercentage(chkZonesAsPercentage->Checked());
  editor->SetZonePosition(0);
  editor->SetZoneVisible(true);
  if (editor->ShowModal() != mrOk) return;
  TZone* zone = orbimeterMain_->Scale()->Zones()->Add();
  zone->SetColor(editor->ZoneColor());
  zone->SetPosition(editor->ZonePosition());
  zone->SetVisible(editor->ZoneVisible());
  FillZoneList();
}

void TfrmMain::btnEditClick(TObject*) {
  TListItem* selected = lvwZones->Selected();
  if (!selected) return;
  TZone* zone = orbimeterMain_->Scale()->Zones()->Items(selected->Index());
  auto editor = NewZoneEditor(this);
  editor->SetZoneColor(zone->Color());
  editor->SetAsPercentage(chkZonesAsPercentage->Checked());
  editor->SetZonePosition(zone->Position());
  editor->SetZoneVisible(zone->Visible());
  if (editor->ShowModal() != mrOk) return;
  // Sorting may move the zone; the pointer still names it.
  zone->SetColor(editor->ZoneColor());
  zone->SetPosition(editor->ZonePosition());
  zone->SetVisible(editor->ZoneVisible());
  FillZoneList();
}

void TfrmMain::btnRemoveClick(TObject*) {
  TListItem* selected = lvwZones->Selected();
  if (!selected) return;
  orbimeterMain_->Scale()->Zones()->Delete(selected->Index());
  FillZoneList();
}

}  // namespace orbimeter
