// SPDX-License-Identifier: MIT
#pragma once
// A front end's share of the Qt surface, defined once for every front end:
// the properties of OrbimeterProperties.h forwarded to OrbimeterSurface, the
// counts and the needle and zone objects. In the front end's .cpp, define
// ORBIMETER_FRONT_END as its class (which has gauge() and an OrbimeterViews
// views_), write ORBIMETER_DEFINE_FRONT_END, and undefine ORBIMETER_FRONT_END
// again (sources are compiled together).
#include <cstdint>

#include "gauge/orbimeter.h"
#include "orbimeter_surface.h"
#include "orbimeter_views.h"
#include "toolkit/core/event_depth.h"

// The gauge of a front end (a widget, an item), which reports to it: the
// zone events as its signals, after the gauge's own handlers. It counts how
// deep it is inside its own events and signals, whose handlers may delete
// the front end while the gauge's code below them still runs; the front end
// then leaves the gauge to go later (OrbimeterSurface::DisposeGauge). Release, as the
// front end goes, stops every report.
template <class FrontEnd>
class OrbimeterFrontEndGauge : public orbimeter::TOrbimeter {
 public:
  explicit OrbimeterFrontEndGauge(FrontEnd* frontEnd) : TOrbimeter(nullptr), frontEnd_(frontEnd) {}

  bool InEvent() const { return depth_.Inside(); }
  void Release() { frontEnd_ = nullptr; }

  void DoNeedleZoneEnter(std::int32_t N, std::int32_t Z) override {
    if (!frontEnd_) return;
    const auto inside = depth_.Enter();
    TOrbimeter::DoNeedleZoneEnter(N, Z);
    if (frontEnd_) emit frontEnd_->needleZoneEntered(N, Z);
  }
  void DoNeedleZoneExit(std::int32_t N, std::int32_t Z) override {
    if (!frontEnd_) return;
    const auto inside = depth_.Enter();
    TOrbimeter::DoNeedleZoneExit(N, Z);
    if (frontEnd_) emit frontEnd_->needleZoneExited(N, Z);
  }

 protected:
  FrontEnd* frontEnd_;
  orbimeter::TEventDepth depth_;
};

#define ORBIMETER_FORWARD_PROPERTY(Type, name, setter, part, doc)                     \
  Type ORBIMETER_FRONT_END::name() const { return OrbimeterSurface::name(*gauge()); } \
  void ORBIMETER_FRONT_END::setter(const Type& value) { OrbimeterSurface::setter(*gauge(), value); }

#define ORBIMETER_DEFINE_FRONT_END                                                                         \
  ORBIMETER_PROPERTY_LIST(ORBIMETER_FORWARD_PROPERTY)                                                      \
  int ORBIMETER_FRONT_END::needleCount() const { return gauge()->Needles()->Count(); }                     \
  int ORBIMETER_FRONT_END::zoneCount() const { return gauge()->Scale()->Zones()->Count(); }                \
  double ORBIMETER_FRONT_END::displayedValue() const {                                                     \
    return OrbimeterSurface::NeedleDisplayedValue(OrbimeterSurface::Needle(*gauge(), 0));                  \
  }                                                                                                        \
  OrbimeterNeedle* ORBIMETER_FRONT_END::needle(int index) { return views_->needle(index); }                \
  OrbimeterZone* ORBIMETER_FRONT_END::zone(int index) { return views_->zone(index); }                      \
  OrbimeterNeedle* ORBIMETER_FRONT_END::addNeedle() { return needle(gauge()->Needles()->Add()->Index()); } \
  void ORBIMETER_FRONT_END::removeNeedle(int index) {                                                      \
    if (index >= 0 && index < needleCount()) gauge()->Needles()->Delete(index);                            \
  }                                                                                                        \
  OrbimeterZone* ORBIMETER_FRONT_END::addZone(double from, double to, const QColor& color) {               \
    return zone(OrbimeterSurface::AddZone(*gauge(), from, to, color));                                     \
  }                                                                                                        \
  void ORBIMETER_FRONT_END::removeZone(int index) {                                                        \
    if (index >= 0 && index < zoneCount()) gauge()->Scale()->Zones()->Delete(index);                       \
  }                                                                                                        \
  void ORBIMETER_FRONT_END::clearZones() { gauge()->Scale()->Zones()->Clear(); }
