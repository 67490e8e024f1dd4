// SPDX-License-Identifier: MIT
#pragma once
// A front end's share of the Qt surface, defined once for every front end:
// the properties of OrbimeterProperties.h forwarded to OrbimeterSurface, the
// counts and the needle and zone objects. In the front end's .cpp, define
// ORBIMETER_FRONT_END as its class (which has gauge() and an OrbimeterViews
// views_), write ORBIMETER_DEFINE_FRONT_END, and undefine ORBIMETER_FRONT_END
// again (sources are compiled together).
#include "gauge/orbimeter.h"
#include "orbimeter_surface.h"
#include "orbimeter_views.h"

#define ORBIMETER_FORWARD_PROPERTY(Type, name, setter, part, doc)                          \
  Type ORBIMETER_FRONT_END::name() const { return OrbimeterSurface::name(*gauge()); } \
  void ORBIMETER_FRONT_END::setter(const Type& value) { OrbimeterSurface::setter(*gauge(), value); }

#define ORBIMETER_DEFINE_FRONT_END                                                                              \
  ORBIMETER_PROPERTY_LIST(ORBIMETER_FORWARD_PROPERTY)                                                           \
  int ORBIMETER_FRONT_END::needleCount() const { return gauge()->Needles()->Count(); }                          \
  int ORBIMETER_FRONT_END::zoneCount() const { return gauge()->Scale()->Zones()->Count(); }                     \
  double ORBIMETER_FRONT_END::displayedValue() const {                                                          \
    return OrbimeterSurface::NeedleDisplayedValue(OrbimeterSurface::Needle(*gauge(), 0));                      \
  }                                                                                                             \
  OrbimeterNeedle* ORBIMETER_FRONT_END::needle(int index) { return views_->needle(index); }                     \
  OrbimeterZone* ORBIMETER_FRONT_END::zone(int index) { return views_->zone(index); }                           \
  OrbimeterNeedle* ORBIMETER_FRONT_END::addNeedle() { return needle(gauge()->Needles()->Add()->Index()); }      \
  void ORBIMETER_FRONT_END::removeNeedle(int index) {                                                           \
    if (index >= 0 && index < needleCount()) gauge()->Needles()->Delete(index);                                 \
  }                                                                                                             \
  OrbimeterZone* ORBIMETER_FRONT_END::addZone(double from, double to, const QColor& color) {                    \
    return zone(OrbimeterSurface::AddZone(*gauge(), from, to, color));                                          \
  }                                                                                                             \
  void ORBIMETER_FRONT_END::removeZone(int index) {                                                             \
    if (index >= 0 && index < zoneCount()) gauge()->Scale()->Zones()->Delete(index);                            \
  }                                                                                                             \
  void ORBIMETER_FRONT_END::clearZones() { gauge()->Scale()->Zones()->Clear(); }
