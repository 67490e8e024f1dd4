// SPDX-License-Identifier: MIT
#pragma once
// Small classes that declare one published property of every kind, for the
// form reader and writer tests. Each setter logs its call with the loading
// state of the component, so tests can see order and state.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/core/collection.h"
#include "toolkit/core/component.h"
#include "toolkit/core/events.h"
#include "toolkit/core/font.h"

namespace orbimeter {

class TFxGauge;
class TFxPanel;

enum TFxShape : std::uint8_t { fxCircle, fxSquare, fxTriangle };

enum TFxOption : std::uint8_t { foLabels, foTicks, foZones, foShadow };
class TFxOptions {
 public:
  constexpr TFxOptions() = default;
  constexpr TFxOptions(std::initializer_list<TFxOption> options) {
    for (auto o : options) bits_ = static_cast<std::uint8_t>(bits_ | (1u << o));
  }
  constexpr std::uint8_t Bits() const { return bits_; }
  static constexpr TFxOptions FromBits(std::uint8_t bits) {
    TFxOptions s;
    s.bits_ = bits & 0x0F;
    return s;
  }
  friend constexpr bool operator==(TFxOptions, TFxOptions) = default;

 private:
  std::uint8_t bits_ = 0;
};

using TFxZoneEvent = TEvent<TObject*, int, int>;

// A range whose Max stays above Min, compared with the Min stored at the time.
class TFxRange : public TPersistent {
 public:
  explicit TFxRange(TFxGauge* gauge) : gauge_(gauge) {}
  long double Max() const { return max_; }
  void SetMax(long double v);
  long double Min() const { return min_; }
  void SetMin(long double v);

 private:
  TFxGauge* gauge_;
  long double max_ = 100, min_ = 0;
};

class TFxKnob : public TPersistent {
 public:
  std::int32_t Radius() const { return radius_; }
  void SetRadius(std::int32_t v) { radius_ = v < 0 ? 0 : v; }

 private:
  std::int32_t radius_ = 5;
};

// A collection item like a zone: setting Position keeps the items sorted.
class TFxItem : public TCollectionItem {
 public:
  explicit TFxItem(TCollection* c) : TCollectionItem(c) {}
  TColor Color() const { return color_; }
  void SetColor(TColor v) { color_ = v; }
  long double Position() const { return position_; }
  void SetPosition(long double v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  TFxKnob* Knob() { return &knob_; }

 private:
  TColor color_ = clWindow;
  long double position_ = 0;
  bool visible_ = true;
  TFxKnob knob_;
};

class TFxItems : public TCollection {
 public:
  explicit TFxItems(TFxGauge* gauge) : TCollection(ItemClass<TFxItem>()), gauge_(gauge) {}
  TFxItem* At(int i) const { return static_cast<TFxItem*>(Items(i)); }
  // Updates seen outside the gauge's loading state.
  int updatesOutsideLoading = 0;
  int updatesWhileLoading = 0;

 protected:
  void Update(TCollectionItem* Item) override;

 private:
  TFxGauge* gauge_;
};

class TFxGauge : public TComponent {
 public:
  explicit TFxGauge(TComponent* AOwner);

  std::int32_t Count() const { return count_; }
  void SetCount(std::int32_t v) {
    Log("Count");
    count_ = v < 1 ? 1 : v;
  }
  std::int32_t Offset() const { return offset_; }
  void SetOffset(std::int32_t v) {
    Log("Offset");
    offset_ = v;
  }
  std::uint8_t Small() const { return small_; }
  void SetSmall(std::uint8_t v) {
    Log("Small");
    small_ = v;
  }
  std::int64_t Big() const { return big_; }
  void SetBig(std::int64_t v) {
    Log("Big");
    big_ = v;
  }
  // The needle: clamped into Range, which is declared (and read) after it.
  long double Position() const { return position_; }
  void SetPosition(long double v);
  long double Ratio() const { return ratio_; }
  void SetRatio(long double v) {
    Log("Ratio");
    ratio_ = v;
  }
  double Scale() const { return scale_; }
  void SetScale(double v) {
    Log("Scale");
    scale_ = v;
  }
  bool Active() const { return active_; }
  void SetActive(bool v) {
    Log("Active");
    active_ = v;
  }
  bool Flag() const { return flag_; }
  void SetFlag(bool v) {
    Log("Flag");
    flag_ = v;
  }
  TFxShape Shape() const { return shape_; }
  void SetShape(TFxShape v) {
    Log("Shape");
    shape_ = v;
  }
  TFxOptions Options() const { return options_; }
  void SetOptions(TFxOptions v) {
    Log("Options");
    options_ = v;
  }
  TColor Color() const { return color_; }
  void SetColor(TColor v) {
    Log("Color");
    color_ = v;
  }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v) {
    Log("Caption");
    caption_ = v;
  }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& v) {
    Log("Title");
    title_ = v;
  }
  const std::vector<std::string>& Lines() const { return lines_; }
  void SetLines(const std::vector<std::string>& v) {
    Log("Lines");
    lines_ = v;
  }
  // Another component of the form, by name.
  TFxPanel* Partner() const { return partner_; }
  void SetPartner(TFxPanel* v) {
    Log("Partner");
    partner_ = v;
  }
  TFont* Font() { return font_.get(); }
  TFxRange* Range() { return range_.get(); }
  TFxItems* Items() { return items_.get(); }
  // Binary data; bytes starting with 0xFF are refused as corrupt.
  std::optional<std::vector<std::uint8_t>> Data() const { return data_; }
  void SetData(const std::vector<std::uint8_t>& v);

  TNotifyEvent OnChange;
  TFxZoneEvent OnZone;

  void Loaded() override;

  // "Name:csLoading,csReading" per setter call, and the Loaded calls.
  std::vector<std::string> log;
  int loadedCalls = 0;
  void Log(const std::string& what);

 private:
  std::int32_t count_ = 10, offset_ = 0;
  std::uint8_t small_ = 0;
  std::int64_t big_ = 0;
  long double position_ = 0, ratio_ = 1.5L;
  double scale_ = 0;
  bool active_ = false, flag_ = false;
  TFxShape shape_ = fxCircle;
  TFxOptions options_{foLabels, foTicks};
  TColor color_ = clBtnFace;
  std::string caption_, title_ = "Untitled";
  std::vector<std::string> lines_;
  TFxPanel* partner_ = nullptr;
  std::unique_ptr<TFont> font_;
  std::unique_ptr<TFxRange> range_;
  std::unique_ptr<TFxItems> items_;
  std::optional<std::vector<std::uint8_t>> data_;
};

// A container that other components are placed on (by parent, not by owner).
class TFxPanel : public TComponent {
 public:
  explicit TFxPanel(TComponent* AOwner) : TComponent(AOwner) {}
  ~TFxPanel() override;
  TFxPanel* Parent() const { return parent_; }
  void SetParent(TFxPanel* p);
  const std::vector<TFxPanel*>& Controls() const { return controls_; }
  std::int32_t Left() const { return left_; }
  void SetLeft(std::int32_t v) { left_ = v; }

 private:
  TFxPanel* parent_ = nullptr;
  std::vector<TFxPanel*> controls_;
  std::int32_t left_ = 0;
};

// The root form: handlers bound by name, and members bound to children.
class TFxForm : public TFxPanel {
 public:
  explicit TFxForm(TComponent* AOwner) : TFxPanel(AOwner) {}
  void GaugeChange(TObject* Sender) { changes.push_back(Sender); }
  void GaugeZone(TObject* Sender, int N, int Z) { zones.push_back(N * 10 + Z); }
  std::vector<TObject*> changes;
  std::vector<int> zones;
  TFxGauge* Gauge1 = nullptr;
  TFxPanel* Panel1 = nullptr;
};

}  // namespace orbimeter
