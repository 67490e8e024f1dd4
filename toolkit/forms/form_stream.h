// SPDX-License-Identifier: MIT
#pragma once
// Form files: components stored as text through their published properties
// (see published.h for how a class declares them).
//
//   object Form1: TForm1
//     Caption = 'Gauges'
//     object Gauge1: TOrbimeter
//       Font.Style = [fsBold]
//       Needles = <
//         item
//           Color = clWhite
//         end>
//       OnPaint = Gauge1Paint
//     end
//   end
//
// Reading creates each component by its registered class name, owned by the
// root, with csLoading and csReading set while its properties are set through
// their setters in file order; a collection is cleared, then filled item by
// item; an event is bound to the root's method of that name. A list of
// strings reads as `Lines = ( ... )` and, as classic tools write it, as
// `Lines.Strings = ( ... )`. At the end each reference to a component
// (`ActiveControl = Edit1`) is set to the root's component of that name,
// then csReading is cleared and Loaded runs on every component read, root
// first.
// A malformed file raises EReadError("Line N: reason") and leaves nothing
// behind: what the reader created is destroyed again.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace orbimeter {

class TComponent;

// Bounds that keep a hostile file from costing more than a real one could.
struct TReadLimits {
  int MaxDepth = 64;                       // objects, collections and paths nested
  std::size_t MaxTokenBytes = 16u << 20;   // one string or identifier
  std::size_t MaxBinaryBytes = 64u << 20;  // one { hex } value
  std::size_t MaxComponents = 10000;
  std::size_t MaxItems = 100000;  // collection items and list entries, in all
  // Items of one collection. Far above any real form (no gauge has a
  // thousand zones or needles), and low enough that collections whose items
  // re-sort themselves as they are read stay cheap.
  std::size_t MaxCollectionItems = 1000;
};

// Reads a form whose root is created from its class name; the caller owns it.
std::unique_ptr<TComponent> ReadComponentFromText(std::string_view Text, const TReadLimits& Limits = {});
// The same with the root owned by Owner, which must not be null. On error
// the new root is taken from Owner again and destroyed.
TComponent* ReadComponentFromText(std::string_view Text, TComponent* Owner, const TReadLimits& Limits = {});
// Reads into an existing Root, as a form reads its own stored layout: the
// file's root class must be Root's class or a registered ancestor of it.
// Call it from the most derived constructor (or later): before that, Root's
// dynamic class is a base class, whose handlers and members are not the
// form's. On error the components created are destroyed and the members
// bound to them cleared; properties already set on Root stay set.
void ReadComponentResource(TComponent* Root, std::string_view Text, const TReadLimits& Limits = {});

// Root and its children as text. A class that is not registered, or a value
// that the text cannot hold, raises EInvalidOperation.
std::string WriteComponentToText(TComponent* Root);

}  // namespace orbimeter
