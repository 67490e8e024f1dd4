// SPDX-License-Identifier: MIT
#include "gauge/scale.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gauge/orbimeter.h"
#include "toolkit/core/store.h"
#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/picture.h"

namespace orbimeter {

TScale::TScale(TCustomOrbimeter* Gauge) : FGauge(Gauge) {
  FBuffer = std::make_unique<TBitmap>();
  FFont = std::make_unique<TFont>();
  FPicture = std::make_unique<TPicture>();
  FTicksMajor = std::make_unique<TTicks>(this);
  FTicksMinor = std::make_unique<TTicks>(this);
  FZones = std::make_unique<TZones>(FGauge, this);
  // The gauge's colour and font as they are now: the gauge sets its own
  // colour only after creating the scale.
  if (FGauge) {
    FColor = FGauge->Color();
    FFont->Assign(FGauge->Font());
  }
  FFont->OnChange = TNotifyEvent(this, &TScale::FontChanged);
  FPicture->OnChange = TNotifyEvent(this, &TScale::PictureChanged);
}

TScale::~TScale() {
  FBuffer.reset();
  FFont.reset();
  FPicture.reset();
  FTicksMajor.reset();
  FTicksMinor.reset();
  FZones.reset();
  FGauge = nullptr;
}

TPersistent* TScale::GetOwner() { return FGauge; }

void TScale::Changed() {
  FNeedsRedraw = true;
  if (!FGauge) return;
  FGauge->Invalidate();
  FGauge->AnnounceChange(mpLook);
}

void TScale::UpdateNeedleZones() {
  if (FGauge) FGauge->UpdateNeedleZones();
}

void TScale::FontChanged(TObject*) {
  // The gauge's handler marks the image stale, as for its own font.
  if (FGauge) FGauge->Perform(CM_FONTCHANGED, 0, 0);
  else Changed();
}

void TScale::PictureChanged(TObject*) {
  if (TGraphic* graphic = FPicture ? FPicture->Graphic() : nullptr)
    graphic->SetTransparent(FOptions.Contains(soPictureTransparent));
  if (!FDrawingPicture) Changed();
}

long double TScale::ZoneValue(const TZone* Zone) const {
  long double v = Zone->Position();
  if (FOptions.Contains(soZonesAsPercentage)) v = FMin + v / 100 * Range();
  if (v < FMin) v = FMin;
  if (v > FMax) v = FMax;
  return v;
}

void TScale::AssignTo(TPersistent* Dest) {
  auto* dest = dynamic_cast<TScale*>(Dest);
  if (!dest) {
    TPersistent::AssignTo(Dest);
    return;
  }
  dest->SetAlign(FAlign);
  dest->SetAngle(FAngle);
  dest->SetColor(FColor);
  dest->SetDecimals(FDecimals);
  dest->SetDirection(FDirection);
  dest->SetFont(FFont.get());
  dest->SetLabelStep(FLabelStep);
  dest->SetLabelPrefix(FLabelPrefix);
  dest->SetLabelSuffix(FLabelSuffix);
  dest->SetMargin(FMargin);
  dest->SetMax(FMax);
  dest->SetMin(FMin);
  dest->SetOptions(FOptions);
  dest->SetTicksMajor(FTicksMajor.get());
  dest->SetTicksMinor(FTicksMinor.get());
  dest->SetVisible(FVisible);
  dest->SetWidth(FWidth);
  dest->SetZones(FZones.get());
}

namespace {

// The largest arc the alignment allows; values outside the enumeration are
// laid out centred, so they get the centred range too.
std::int32_t MaxAngleFor(TScaleAlignment align) {
  switch (align) {
    case saLeft:
    case saRight: return 180;
    case saLeftBottom:
    case saRightBottom: return 90;
    default: return 360;
  }
}

}  // namespace

void TScale::SetAlign(TScaleAlignment Value) {
  if (Value == FAlign) return;
  FAngle = std::min(FAngle, MaxAngleFor(Value));
  FAlign = Value;
  Changed();
}

void TScale::SetAngle(std::int32_t Value) {
  Value = std::clamp(Value, 3, MaxAngleFor(FAlign));
  if (StoreChanged(FAngle, Value)) Changed();
}

void TScale::SetAngleOffset(std::int32_t Value) {
  Value = std::clamp(Value, -360, 360);
  if (StoreChanged(FAngleOffset, Value)) Changed();
}

void TScale::SetColor(TColor Value) {
  if (StoreChanged(FColor, Value)) Changed();
}

void TScale::SetDecimals(std::int32_t Value) {
  Value = std::clamp(Value, 0, 9);
  if (StoreChanged(FDecimals, Value)) Changed();
}

void TScale::SetDirection(TScaleDirection Value) {
  if (StoreChanged(FDirection, Value)) Changed();
}

void TScale::SetMargin(std::int32_t Value) {
  Value = std::max(Value, 0);
  if (StoreChanged(FMargin, Value)) Changed();
}

void TScale::SetWidth(std::int32_t Value) {
  Value = std::max(Value, 1);
  if (StoreChanged(FWidth, Value)) Changed();
}

void TScale::SetTicksOffset(std::int32_t Value) {
  if (StoreChanged(FTicksOffset, Value)) Changed();
}

void TScale::SetVisible(bool Value) {
  if (StoreChanged(FVisible, Value)) Changed();
}

// The bounds are finite and Min lies below Max, so the next value on the
// far side of either is finite too.
long double ScaleGapAbove(long double Min) {
  const long double above = Min + kMinScaleGap;
  return above > Min ? above : std::nextafter(Min, std::numeric_limits<long double>::infinity());
}

long double ScaleGapBelow(long double Max) {
  const long double below = Max - kMinScaleGap;
  return below < Max ? below : std::nextafter(Max, -std::numeric_limits<long double>::infinity());
}

// Each bound is held against the current value of the other, so the order in
// which Min and Max are set matters. The raw value is what is compared: a
// value that the gap moves is still a change. A bound that is not finite
// would leave no range at all and is ignored.
void TScale::SetMax(long double Value) {
  if (!std::isfinite(Value) || Value == FMax) return;
  FMax = Value - FMin < kMinScaleGap ? ScaleGapAbove(FMin) : Value;
  UpdateNeedleZones();
  Changed();
}

void TScale::SetMin(long double Value) {
  if (!std::isfinite(Value) || Value == FMin) return;
  FMin = FMax - Value < kMinScaleGap ? ScaleGapBelow(FMax) : Value;
  UpdateNeedleZones();
  Changed();
}

void TScale::SetOptions(TScaleOptions Value) {
  if (!StoreChanged(FOptions, Value)) return;
  PictureChanged(this);
  UpdateNeedleZones();
}

void TScale::SetFont(TFont* Value) { FFont->Assign(Value); }
void TScale::SetPicture(TPicture* Value) { FPicture->Assign(Value); }
void TScale::SetTicksMajor(TTicks* Value) { FTicksMajor->Assign(Value); }
void TScale::SetTicksMinor(TTicks* Value) { FTicksMinor->Assign(Value); }
void TScale::SetZones(TZones* Value) { FZones->Assign(Value); }

}  // namespace orbimeter
