// Published properties of the gauge and its parts, in their store order.
// The order is part of the behaviour: a form restores Needles before
// Position before Scale, and a scale's Max before its Min.
#include "gauge/orbimeter_published.h"

#include <string_view>

#include "gauge/orbimeter.h"
#include "toolkit/controls/controls_published.h"
#include "toolkit/forms/published.h"
#include "toolkit/graphics/picture.h"

namespace {

constexpr std::string_view kBevelCutNames[] = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
constexpr std::string_view kBorderStyleNames[] = {"bsNone", "bsSingle"};
constexpr std::string_view kCaptionLayoutNames[] = {"clAboveCenter", "clBelowCenter", "clBottom", "clCenter", "clTop"};
constexpr std::string_view kScaleAlignmentNames[] = {"saCenter", "saLeft", "saLeftBottom", "saRight", "saRightBottom"};
constexpr std::string_view kScaleDirectionNames[] = {"sdCW", "sdCCW"};
constexpr std::string_view kTickShapeNames[] = {"tsLine", "tsCircle"};
constexpr std::string_view kNeedleShapeNames[] = {"nsArrow", "nsStraight"};
constexpr std::string_view kScaleOptionNames[] = {
    "soHideFirstValue", "soHideLastValue",  "soShowIndicatorMax", "soShowIndicatorMin",
    "soShowMajorTicks", "soShowMinorTicks", "soShowValues",       "soShowZones",
    "soPictureCenter",  "soPictureStretch", "soPictureTransparent", "soZonesAsPercentage",
};

// A gauge without an owner starts with a needle and the designer's ticks.
// One read from a form must start as a form's gauge does, without them,
// or what the form leaves out as default would come back different.
TComponent* CreateGaugeForReading(TComponent* Owner) {
  if (Owner) return new TOrbimeter(Owner);
  TComponent holder(nullptr);
  auto* gauge = new TOrbimeter(&holder);
  return holder.RemoveComponent(gauge).release();
}

void DeclareGauge() {
  RegisterClass<TCustomOrbimeter, TCustomControl>("TCustomOrbimeter");
  // The gauge colours itself clBtnFace, which clears ParentColor; the flag
  // is stored either way so that both values come back.
  RegisterClass<TOrbimeter, TCustomOrbimeter>("TOrbimeter")
      .Publish("Align")
      .Color("BevelHighLightColor", &TOrbimeter::BevelHighLightColor, &TOrbimeter::SetBevelHighLightColor,
             clBtnHighlight)
      .Enum("BevelInner", &TOrbimeter::BevelInner, &TOrbimeter::SetBevelInner, kBevelCutNames, bvNone)
      .Enum("BevelOuter", &TOrbimeter::BevelOuter, &TOrbimeter::SetBevelOuter, kBevelCutNames, bvRaised)
      .Color("BevelShadowColor", &TOrbimeter::BevelShadowColor, &TOrbimeter::SetBevelShadowColor, clBtnShadow)
      .Integer("BevelWidth", &TOrbimeter::BevelWidth, &TOrbimeter::SetBevelWidth, 1)
      .Integer("BorderWidth", &TOrbimeter::BorderWidth, &TOrbimeter::SetBorderWidth, 0)
      .Enum("BorderStyle", &TOrbimeter::BorderStyle, &TOrbimeter::SetBorderStyle, kBorderStyleNames, bsNone)
      .Publish("Caption")
      .Enum("CaptionLayout", &TOrbimeter::CaptionLayout, &TOrbimeter::SetCaptionLayout, kCaptionLayoutNames,
            clAboveCenter)
      .Color("Color", &TOrbimeter::Color, &TOrbimeter::SetColor, clBtnFace)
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
      .Publish("ShowHint")
      .Bool("UseGDIPlus", &TOrbimeter::UseGDIPlus, &TOrbimeter::SetUseGDIPlus)
      .Publish("Visible")
      .Info()
      .Create = &CreateGaugeForReading;
}

void DeclareScale() {
  RegisterClass<TTicks, TPersistent>("TTicks")
      .Color("Color", &TTicks::Color, &TTicks::SetColor, clBlack)
      .Integer("Count", &TTicks::Count, &TTicks::SetCount, 10)
      .Integer("Length", &TTicks::Length, &TTicks::SetLength, 5)
      .Enum("Shape", &TTicks::Shape, &TTicks::SetShape, kTickShapeNames, tsLine)
      .Integer("Width", &TTicks::Width, &TTicks::SetWidth, 1);
  RegisterClass<TZone, TCollectionItem>("TZone")
      .Color("Color", &TZone::Color, &TZone::SetColor)
      .Float("Position", &TZone::Position, &TZone::SetPosition)
      .Bool("Visible", &TZone::Visible, &TZone::SetVisible);
  RegisterClass<TZones, TCollection>("TZones");
  // Color has no default: a gauge's scale starts in the colour the gauge
  // had before it coloured itself, so the value is always written.
  RegisterClass<TScale, TPersistent>("TScale")
      .Enum("Align", &TScale::Align, &TScale::SetAlign, kScaleAlignmentNames, saCenter)
      .Integer("Angle", &TScale::Angle, &TScale::SetAngle, 270)
      .Integer("AngleOffset", &TScale::AngleOffset, &TScale::SetAngleOffset)
      .Color("Color", &TScale::Color, &TScale::SetColor)
      .Integer("Decimals", &TScale::Decimals, &TScale::SetDecimals)
      .Enum("Direction", &TScale::Direction, &TScale::SetDirection, kScaleDirectionNames, sdCW)
      .Object("Font", &TScale::Font)
      .Integer("Margin", &TScale::Margin, &TScale::SetMargin, 4)
      .Float("Max", &TScale::Max, &TScale::SetMax, 100.0L)
      .Float("Min", &TScale::Min, &TScale::SetMin, 0.0L)
      .Set("Options", &TScale::Options, &TScale::SetOptions, kScaleOptionNames, kDefaultScaleOptions)
      .Object("Picture", &TScale::Picture)
      .Object("TicksMajor", &TScale::TicksMajor)
      .Object("TicksMinor", &TScale::TicksMinor)
      .Integer("TicksOffset", &TScale::TicksOffset, &TScale::SetTicksOffset)
      .Bool("Visible", &TScale::Visible, &TScale::SetVisible, true)
      .Integer("Width", &TScale::Width, &TScale::SetWidth, 10)
      .Collection("Zones", &TScale::Zones);
}

void DeclareNeedles() {
  RegisterClass<TNeedleCenter, TPersistent>("TNeedleCenter")
      .Color("Color", &TNeedleCenter::Color, &TNeedleCenter::SetColor, clBtnShadow)
      .Integer("Radius", &TNeedleCenter::Radius, &TNeedleCenter::SetRadius, 5)
      .Bool("Visible", &TNeedleCenter::Visible, &TNeedleCenter::SetVisible, true);
  RegisterClass<TNeedle, TCollectionItem>("TNeedle")
      .Integer("AdjustLength", &TNeedle::AdjustLength, &TNeedle::SetAdjustLength)
      .Object("Center", &TNeedle::Center)
      .Color("Color", &TNeedle::Color, &TNeedle::SetColor, clBlack)
      .Float("Position", &TNeedle::Position, &TNeedle::SetPosition)
      .Enum("Shape", &TNeedle::Shape, &TNeedle::SetShape, kNeedleShapeNames, nsArrow)
      .Bool("Visible", &TNeedle::Visible, &TNeedle::SetVisible, true)
      .Integer("Width", &TNeedle::Width, &TNeedle::SetWidth, 5);
  RegisterClass<TNeedles, TCollection>("TNeedles");
}

const TRegistration gaugeRegistration(&EnsureGaugeClassesRegistered);

}  // namespace

void EnsureGaugeClassesRegistered() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  EnsureControlsClassesRegistered();
  DeclareGauge();
  DeclareScale();
  DeclareNeedles();
}
