// SPDX-License-Identifier: MIT
#include "fixtures.h"

#include <algorithm>
#include <span>

#include "toolkit/core/exceptions.h"
#include "toolkit/forms/published.h"

namespace orbimeter {

// Gives the test components their setters with side effects and registers their published
// properties, events and hooks under the names used in form text. Setters correct their input
// against the state held at that moment and log the call, so the order in which properties are
// read shows in both the values and the log. Registration runs from a static object at the end.
void TFxRange::SetMax(long double v) {
  // The negated comparison also catches NaN, which compares false with everything. With Min at 0,
  // a Max of -5 becomes 0.000001.
  if (!(v > min_)) v = min_ + 0.000001L;
  max_ = v;
  gauge_->Log("Range.Max");
}

void TFxRange::SetMin(long double v) {
  // Depends on the Max already stored: from the initial 0 to 100, setting Min to 200 first gives
  // 99.999999, while setting Max to 300 first lets 200 stand.
  if (!(v < max_)) v = max_ - 0.000001L;
  min_ = v;
  gauge_->Log("Range.Min");
}

void TFxItem::SetPosition(long double v) {
  position_ = v;
  // Keep the collection sorted: after every item whose position is not above v.
  if (!Collection()) return;
  int target = 0;
  for (int i = 0; i < Collection()->Count(); ++i) {
    auto* other = static_cast<TFxItem*>(Collection()->Items(i));
    // Items at an equal position count as well, so this one goes behind them: with 10, 20 and 20,
    // moving the first to 20 gives index 2. The item skips itself because the target is its place
    // among the others.
    if (other != this && !(other->position_ > v)) ++target;
  }
  SetIndex(target);
}

void TFxItems::Update(TCollectionItem*) {
  if (gauge_->ComponentState().Contains(csLoading)) ++updatesWhileLoading;
  else ++updatesOutsideLoading;
}

// Range and items keep a plain pointer back to the gauge, which owns them both.
TFxGauge::TFxGauge(TComponent* AOwner)
    : TComponent(AOwner),
      font_(std::make_unique<TFont>()),
      range_(std::make_unique<TFxRange>(this)),
      items_(std::make_unique<TFxItems>(this)) {}

void TFxGauge::SetPosition(long double v) {
  Log("Position");
  // Written so that NaN falls to Min. The clamp uses the range of the moment: 150 under the
  // initial 0 to 100 is stored as 100, and raising Max later does not bring 150 back.
  if (!(v >= range_->Min())) v = range_->Min();
  if (v > range_->Max()) v = range_->Max();
  position_ = v;
}

void TFxGauge::SetData(const std::vector<std::uint8_t>& v) {
  // Raised before the log and the data change, so a refused call leaves no trace. The empty check
  // must come first, as front needs an element.
  if (!v.empty() && v.front() == 0xFF) throw EConvertError("Corrupt data");
  Log("Data");
  data_ = v;
}

void TFxGauge::Loaded() {
  // Called first, so the entry logged below shows the state flags as the base class leaves them.
  TComponent::Loaded();
  ++loadedCalls;
  Log("Loaded");
}

// With both flags set, Count is logged as Count:LR; with neither, as plain Count.
void TFxGauge::Log(const std::string& what) {
  std::string flags;
  if (ComponentState().Contains(csLoading)) flags += "L";
  if (ComponentState().Contains(csReading)) flags += "R";
  log.push_back(flags.empty() ? what : what + ":" + flags);
}

TFxPanel::~TFxPanel() {
  SetParent(nullptr);
  // The links do not own, so children must forget this panel before it goes. Calling SetParent on
  // them would erase from the list being walked.
  for (TFxPanel* c : controls_) c->parent_ = nullptr;
}

void TFxPanel::SetParent(TFxPanel* p) {
  // Without this, setting the same parent again would move the panel to the end of its parent's
  // list.
  if (p == parent_) return;
  if (parent_) std::erase(parent_->controls_, this);
  parent_ = p;
  if (p) p->controls_.push_back(this);
}

namespace {

// Indexed by enum value, so the order must match TFxShape.
constexpr std::string_view kShapeNames[] = {"fxCircle", "fxSquare", "fxTriangle"};
// The index is the bit number: foZones is 2 and stands for bit value 4.
constexpr std::string_view kOptionNames[] = {"foLabels", "foTicks", "foZones", "foShadow"};

// The defaults given here equal the members' initial values, and the two must be changed together.
void DeclareFixtures() {
  RegisterClass<TFxRange, TPersistent>("TFxRange")
      .Float("Max", &TFxRange::Max, &TFxRange::SetMax, 100.0L)
      .Float("Min", &TFxRange::Min, &TFxRange::SetMin, 0.0L);
  RegisterClass<TFxKnob, TPersistent>("TFxKnob").Integer("Radius", &TFxKnob::Radius, &TFxKnob::SetRadius, 5);
  RegisterClass<TFxItem, TCollectionItem>("TFxItem")
      .Object("Knob", &TFxItem::Knob)
      .Color("Color", &TFxItem::Color, &TFxItem::SetColor)
      .Float("Position", &TFxItem::Position, &TFxItem::SetPosition)
      .Bool("Visible", &TFxItem::Visible, &TFxItem::SetVisible, true);
  RegisterClass<TFxItems, TCollection>("TFxItems");
  // Items before Position before Range, as a gauge stores its needles, its
  // position and its scale.
  RegisterClass<TFxGauge, TComponent>("TFxGauge")
      .Collection("Items", &TFxGauge::Items)
      .Float("Position", &TFxGauge::Position, &TFxGauge::SetPosition)
      .Object("Range", &TFxGauge::Range)
      .Integer("Count", &TFxGauge::Count, &TFxGauge::SetCount, 10)
      .Integer("Offset", &TFxGauge::Offset, &TFxGauge::SetOffset)
      .Integer("Small", &TFxGauge::Small, &TFxGauge::SetSmall, 0)
      .Int64("Big", &TFxGauge::Big, &TFxGauge::SetBig, 0)
      .Float("Ratio", &TFxGauge::Ratio, &TFxGauge::SetRatio, 1.5L)
      .Float("Scale", &TFxGauge::Scale, &TFxGauge::SetScale)
      .Bool("Active", &TFxGauge::Active, &TFxGauge::SetActive, false)
      .Bool("Flag", &TFxGauge::Flag, &TFxGauge::SetFlag)
      .Enum("Shape", &TFxGauge::Shape, &TFxGauge::SetShape, kShapeNames, fxCircle)
      .Set("Options", &TFxGauge::Options, &TFxGauge::SetOptions, kOptionNames, TFxOptions{foLabels, foTicks})
      .Color("Color", &TFxGauge::Color, &TFxGauge::SetColor, clBtnFace)
      .String("Caption", &TFxGauge::Caption, &TFxGauge::SetCaption)
      .String("Title", &TFxGauge::Title, &TFxGauge::SetTitle, "Untitled")
      .Strings("Lines", &TFxGauge::Lines, &TFxGauge::SetLines)
      .Component("Partner", &TFxGauge::Partner, &TFxGauge::SetPartner)
      .Object("Font", &TFxGauge::Font)
      .Binary(
          "Data", [](TFxGauge& g) { return g.Data(); },
          [](TFxGauge& g, std::span<const std::uint8_t> d) {
            g.SetData({d.begin(), d.end()});
          })
      .Event("OnChange", &TFxGauge::OnChange)
      .Event("OnZone", &TFxGauge::OnZone);
  RegisterClass<TFxPanel, TComponent>("TFxPanel")
      .Integer("Left", &TFxPanel::Left, &TFxPanel::SetLeft, 0)
      .Children([](TFxPanel& self, TComponent& root, const TGetChildProc& proc) {
        // Panels are written inside their parent; the root writes the rest
        // of what it owns where it stands.
        if (&self == &root) {
          for (int i = 0; i < root.ComponentCount(); ++i) {
            auto* panel = dynamic_cast<TFxPanel*>(root.Components(i));
            // A panel sitting on another panel is left to that one, so it is not written twice.
            // Components that are not panels, or have no parent, are written here.
            if (!panel || !panel->Parent() || panel->Parent() == &self) proc(root.Components(i));
          }
          return;
        }
        // Controls belonging to an owner other than the root are skipped.
        for (TFxPanel* c : self.Controls())
          if (c->Owner() == &root) proc(c);
      })
      .ParentHook([](TFxPanel& child, TComponent& parent) {
        auto* panel = dynamic_cast<TFxPanel*>(&parent);
        if (!panel) throw EInvalidOperation("A panel goes on a panel, not on " + parent.Name());
        child.SetParent(panel);
      });
  // Handler signatures must fit their events: GaugeChange takes the sender alone, GaugeZone the
  // sender and two integers.
  RegisterClass<TFxForm, TFxPanel>("TFxForm")
      .Method("GaugeChange", &TFxForm::GaugeChange)
      .Method("GaugeZone", &TFxForm::GaugeZone)
      .Field("Gauge1", &TFxForm::Gauge1)
      .Field("Panel1", &TFxForm::Panel1);
}

// Its initialiser passes on DeclareFixtures during static initialisation; nothing refers to it by
// name, so this object file has to be linked into the program.
const TRegistration fixtures(DeclareFixtures);

}  // namespace

}  // namespace orbimeter
