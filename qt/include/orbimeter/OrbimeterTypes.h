// SPDX-License-Identifier: MIT
#pragma once
// The gauge's enumerations in Qt's terms, shared by every Qt front end of the
// gauge. Each value stands for the gauge's own of the same order. Unscoped,
// with distinct names, so that uic writes them as Orbimeter::Value.
#include <QObject>

#include "orbimeter/OrbimeterExport.h"

namespace Orbimeter {
Q_NAMESPACE_EXPORT(ORBIMETER_EXPORT)

// How a frame edge is cut: none, sunk into the surface, raised above it, or
// a gap of its width.
enum BevelCut { BevelNone, BevelLowered, BevelRaised, BevelSpace };
Q_ENUM_NS(BevelCut)

enum BorderStyle { NoBorder, SingleBorder };
Q_ENUM_NS(BorderStyle)

// Where the caption stands on the dial.
enum CaptionLayout { CaptionAboveCenter, CaptionBelowCenter, CaptionBottom, CaptionCenter, CaptionTop };
Q_ENUM_NS(CaptionLayout)

// Where the dial's centre sits: the middle, the middle of a side (half a
// circle at most) or a bottom corner (a quarter at most).
enum ScaleAlignment { AlignCenter, AlignLeft, AlignLeftBottom, AlignRight, AlignRightBottom };
Q_ENUM_NS(ScaleAlignment)

enum ScaleDirection { Clockwise, CounterClockwise };
Q_ENUM_NS(ScaleDirection)

enum TickShape { TickLine, TickCircle };
Q_ENUM_NS(TickShape)

enum NeedleShape { NeedleArrow, NeedleStraight };
Q_ENUM_NS(NeedleShape)

// How a needle follows its value: at once; critically damped, settling in
// its settle time; or with a volume indicator's ballistics.
enum NeedleMotion { MotionNone, MotionDamped, MotionBallistics };
Q_ENUM_NS(NeedleMotion)

// A mark at the highest, or lowest, point a needle reached.
enum PeakMarker { NoPeakMarker, PeakHighest, PeakLowest };
Q_ENUM_NS(PeakMarker)

}  // namespace Orbimeter
