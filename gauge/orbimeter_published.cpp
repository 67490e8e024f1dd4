// SPDX-License-Identifier: MIT
// Published properties of the gauge and its parts, in their store order.
// The order is part of the behaviour: a form restores Needles before
// Position before Scale (the gauge holds Position back until it is loaded),
// and a scale's Max before its Min.
#include "gauge/orbimeter_published.h"

#include <string_view>

#include "gauge/orbimeter.h"
#include "toolkit/controls/controls_published.h"
#include "toolkit/forms/published.h"
#include "toolkit/graphics/picture.h"

namespace orbimeter {

namespace {

// Each list gives the stored texts in the order of the enumerators, since no values stand beside
// them: clAboveCenter is 0 and clBottom is 2, so value 2 has to find "clBottom" in the third
// place. Whoever adds or moves an enumerator must change the list here in the same way, or forms
// would come back with a neighbouring value.
constexpr auto kCaptionLayoutNames =
    EnumNames<TCaptionLayout>("clAboveCenter", "clBelowCenter", "clBottom", "clCenter", "clTop");
constexpr auto kScaleAlignmentNames =
    EnumNames<TScaleAlignment>("saCenter", "saLeft", "saLeftBottom", "saRight", "saRightBottom");
constexpr auto kScaleDirectionNames = EnumNames<TScaleDirection>("sdCW", "sdCCW");
constexpr auto kTickShapeNames = EnumNames<TTickShape>("tsLine", "tsCircle");
constexpr auto kNeedleShapeNames = EnumNames<TNeedleShape>("nsArrow", "nsStraight");
constexpr auto kNeedleMotionNames = EnumNames<TNeedleMotion>("nmNone", "nmDamped", "nmBallistics");
constexpr auto kPeakMarkerNames = EnumNames<TPeakMarker>("pmNone", "pmHighest", "pmLowest");
// Names for the members of a set: Options is declared with Set below, so a form can carry several
// of these at once. The same rule of order holds as for the single-valued lists above.
constexpr auto kScaleOptionNames =
    EnumNames<TScaleOption>("soHideFirstValue", "soHideLastValue", "soShowIndicatorMax", "soShowIndicatorMin",
                            "soShowMajorTicks", "soShowMinorTicks", "soShowValues", "soShowZones", "soPictureCenter",
                            "soPictureStretch", "soPictureTransparent", "soZonesAsPercentage");

// A gauge without an owner starts with a needle and the designer's ticks.
// One read from a form must start as a form's gauge does, without them,
// or what the form leaves out as default would come back different.
TComponent* CreateGaugeForReading(TComponent* Owner) {
  // With an owner the constructor leaves out the starting needle and ticks by itself, so nothing
  // more is needed.
  if (Owner) return new TOrbimeter(Owner);
  // Stands in as the owner while the constructor runs, because that is when the gauge decides on
  // its starting contents.
  TComponent holder(nullptr);
  auto* gauge = new TOrbimeter(&holder);
  // The gauge has to leave the holder before the holder is destroyed at the end of this function.
  // RemoveComponent hands back the ownership and release() gives it up, so the caller receives a
  // gauge without an owner and must see to its lifetime.
  return holder.RemoveComponent(gauge).release();
}

// Each call in the chain adds one property, and Stored and Always qualify the property just before
// them (Color and ParentColor). Defaults come from the same constants that initialise the gauge's
// members, so a value a form leaves out is the value a new gauge already has; a default changed in
// only one of the places would break that. Needles and Scale are given a getter alone: reading
// fills the objects the gauge already owns and does not go through SetNeedles or SetScale.
void DeclareGauge() {
  using G = TCustomOrbimeter::Default;
  // The base carries no published properties of its own; it is registered ahead of TOrbimeter,
  // which names it as its parent class.
  RegisterClass<TCustomOrbimeter, TCustomControl>("TCustomOrbimeter");
  // The gauge colours itself clBtnFace, which clears ParentColor; the flag
  // is stored either way so that both values come back.
  RegisterClass<TOrbimeter, TCustomOrbimeter>("TOrbimeter")
      .Publish("Align")
      .Color("BevelHighLightColor", &TOrbimeter::BevelHighLightColor, &TOrbimeter::SetBevelHighLightColor,
             G::BevelHighLightColor)
      .Enum("BevelInner", &TOrbimeter::BevelInner, &TOrbimeter::SetBevelInner, kBevelCutNames, G::BevelInner)
      .Enum("BevelOuter", &TOrbimeter::BevelOuter, &TOrbimeter::SetBevelOuter, kBevelCutNames, G::BevelOuter)
      .Color("BevelShadowColor", &TOrbimeter::BevelShadowColor, &TOrbimeter::SetBevelShadowColor, G::BevelShadowColor)
      .Integer("BevelWidth", &TOrbimeter::BevelWidth, &TOrbimeter::SetBevelWidth, G::BevelWidth)
      .Integer("BorderWidth", &TOrbimeter::BorderWidth, &TOrbimeter::SetBorderWidth, G::BorderWidth)
      .Enum("BorderStyle", &TOrbimeter::BorderStyle, &TOrbimeter::SetBorderStyle, kBorderStyleNames, G::BorderStyle)
      .Publish("Caption")
      .Enum("CaptionLayout", &TOrbimeter::CaptionLayout, &TOrbimeter::SetCaptionLayout, kCaptionLayoutNames,
            G::CaptionLayout)
      .Color("Color", &TOrbimeter::Color, &TOrbimeter::SetColor, G::Color)
      .Stored(&IsColorStored)
      .Publish("Enabled")
      .Publish("Font")
      .Collection("Needles", &TOrbimeter::Needles)
      .Publish("OnClick")
      .Publish("OnDblClick")
      .Publish("OnMouseDown")
      .Event("OnMouseEnter", &TCustomOrbimeter::OnMouseEnter)
      .Event("OnMouseLeave", &TCustomOrbimeter::OnMouseLeave)
      .Publish("OnMouseMove")
      .Publish("OnMouseUp")
      .Event("OnNeedleZoneEnter", &TCustomOrbimeter::OnNeedleZoneEnter)
      .Event("OnNeedleZoneExit", &TCustomOrbimeter::OnNeedleZoneExit)
      .Bool("ParentBackground", &TOrbimeter::ParentBackground, &TOrbimeter::SetParentBackground)
      .Publish("ParentColor")
      .Always()
      .Publish("ParentFont")
      .Publish("ParentShowHint")
      .Float("Position", &TOrbimeter::Position, &TOrbimeter::SetPosition)
      .Object("Scale", &TOrbimeter::Scale)
      .Bool("ScaleContents", &TOrbimeter::ScaleContents, &TOrbimeter::SetScaleContents, G::ScaleContents)
      .Publish("ShowHint")
      .Bool("UseGDIPlus", &TOrbimeter::UseGDIPlus, &TOrbimeter::SetUseGDIPlus)
      .Publish("Visible")
      .Info()
      .Create = &CreateGaugeForReading;
}

// Goes from the parts to the whole: tick sets, a zone, the zone collection, then the scale whose
// properties hold them.
void DeclareScale() {
  using T = TTicks::Default;
  // One set of defaults serves both TicksMajor and TicksMinor, so a tick set is compared with
  // these values whichever of the two it is.
  RegisterClass<TTicks, TPersistent>("TTicks")
      .Color("Color", &TTicks::Color, &TTicks::SetColor, T::Color)
      .Integer("Count", &TTicks::Count, &TTicks::SetCount, T::Count)
      .Integer("Length", &TTicks::Length, &TTicks::SetLength, T::Length)
      .Enum("Shape", &TTicks::Shape, &TTicks::SetShape, kTickShapeNames, T::Shape)
      .Integer("Width", &TTicks::Width, &TTicks::SetWidth, T::Width);
  // Color is passed without a default, so it is written for every zone, as the scale's own Color
  // is.
  RegisterClass<TZone, TCollectionItem>("TZone")
      .Color("Color", &TZone::Color, &TZone::SetColor)
      .Float("Position", &TZone::Position, &TZone::SetPosition)
      .Bool("Visible", &TZone::Visible, &TZone::SetVisible);
  // The collection adds no properties of its own; what a form stores of it are its items, as
  // described for TZone.
  RegisterClass<TZones, TCollection>("TZones");
  // Color has no default: a gauge's scale starts in the colour the gauge
  // had before it coloured itself, so the value is always written.
  using S = TScale::Default;
  // Zones stand last, so Max, Min and Options, with soZonesAsPercentage among them, are already
  // read when the zones arrive. Font, Picture, both tick sets and Zones have no setter here and
  // are filled in place in the objects the scale returns. The gauge's Position comes before all of
  // this, which is why it has to wait for Loaded to be clamped against the final range.
  RegisterClass<TScale, TPersistent>("TScale")
      .Enum("Align", &TScale::Align, &TScale::SetAlign, kScaleAlignmentNames, S::Align)
      .Integer("Angle", &TScale::Angle, &TScale::SetAngle, S::Angle)
      .Integer("AngleOffset", &TScale::AngleOffset, &TScale::SetAngleOffset)
      .Color("Color", &TScale::Color, &TScale::SetColor)
      .Integer("Decimals", &TScale::Decimals, &TScale::SetDecimals)
      .Enum("Direction", &TScale::Direction, &TScale::SetDirection, kScaleDirectionNames, S::Direction)
      .Object("Font", &TScale::Font)
      .String("LabelPrefix", &TScale::LabelPrefix, &TScale::SetLabelPrefix)
      .Float("LabelStep", &TScale::LabelStep, &TScale::SetLabelStep, 0.0L)
      .String("LabelSuffix", &TScale::LabelSuffix, &TScale::SetLabelSuffix)
      .Integer("Margin", &TScale::Margin, &TScale::SetMargin, S::Margin)
      .Float("Max", &TScale::Max, &TScale::SetMax, S::Max)
      .Float("Min", &TScale::Min, &TScale::SetMin, S::Min)
      .Set("Options", &TScale::Options, &TScale::SetOptions, kScaleOptionNames, S::Options)
      .Object("Picture", &TScale::Picture)
      .Object("TicksMajor", &TScale::TicksMajor)
      .Object("TicksMinor", &TScale::TicksMinor)
      .Integer("TicksOffset", &TScale::TicksOffset, &TScale::SetTicksOffset)
      .Bool("Visible", &TScale::Visible, &TScale::SetVisible, S::Visible)
      .Integer("Width", &TScale::Width, &TScale::SetWidth, S::Width)
      .Collection("Zones", &TScale::Zones);
}

// Follows the same pattern as the scale: the knob first, then the needle that holds one as Center,
// then the collection.
void DeclareNeedles() {
  using C = TNeedleCenter::Default;
  RegisterClass<TNeedleCenter, TPersistent>("TNeedleCenter")
      .Color("Color", &TNeedleCenter::Color, &TNeedleCenter::SetColor, C::Color)
      .Integer("Radius", &TNeedleCenter::Radius, &TNeedleCenter::SetRadius, C::Radius)
      .Bool("Visible", &TNeedleCenter::Visible, &TNeedleCenter::SetVisible, C::Visible);
  using N = TNeedle::Default;
  // The position of needle 0 can reach a form twice, here and as the gauge's own Position, which
  // reads and writes the same needle but is held back until Loaded.
  RegisterClass<TNeedle, TCollectionItem>("TNeedle")
      .Integer("AdjustLength", &TNeedle::AdjustLength, &TNeedle::SetAdjustLength)
      .Object("Center", &TNeedle::Center)
      .Color("Color", &TNeedle::Color, &TNeedle::SetColor, N::Color)
      .Enum("Motion", &TNeedle::Motion, &TNeedle::SetMotion, kNeedleMotionNames, N::Motion)
      .Float("PeakFallRate", &TNeedle::PeakFallRate, &TNeedle::SetPeakFallRate, N::PeakFallRate)
      .Integer("PeakHold", &TNeedle::PeakHold, &TNeedle::SetPeakHold, N::PeakHold)
      .Enum("PeakMarker", &TNeedle::PeakMarker, &TNeedle::SetPeakMarker, kPeakMarkerNames, N::PeakMarker)
      .Float("Position", &TNeedle::Position, &TNeedle::SetPosition)
      .Integer("SettleTime", &TNeedle::SettleTime, &TNeedle::SetSettleTime, N::SettleTime)
      .Enum("Shape", &TNeedle::Shape, &TNeedle::SetShape, kNeedleShapeNames, N::Shape)
      .Bool("Visible", &TNeedle::Visible, &TNeedle::SetVisible, N::Visible)
      .Integer("Width", &TNeedle::Width, &TNeedle::SetWidth, N::Width);
  // Like TZones, nothing beyond the items themselves.
  RegisterClass<TNeedles, TCollection>("TNeedles");
}

// Lets a form file name a gauge in a program where no gauge has been constructed yet; the
// constructor's own call then finds the work done.
const TRegistration gaugeRegistration(&EnsureGaugeClassesRegistered);

}  // namespace

void EnsureGaugeClassesRegistered() {
  // A constant initial value is in place before any static initialiser runs, so the flag is valid
  // even when the first call comes from one, in whatever order the files are initialised.
  static bool registered = false;
  if (registered) return;
  // Set ahead of the declarations: a call that arrives while they are running returns at once
  // instead of starting them again.
  registered = true;
  // Has to come first, since DeclareGauge builds on TCustomControl and takes up properties such as
  // Align and Font by name alone.
  EnsureControlsClassesRegistered();
  DeclareGauge();
  DeclareScale();
  DeclareNeedles();
}

}  // namespace orbimeter
