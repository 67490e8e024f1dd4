// SPDX-License-Identifier: MIT
#pragma once
// How many enumerators an enumeration has, said once beside it, so that
// the tables and checks that follow the enumeration (its names in forms, a
// radio group's items) are held against it when compiled:
//
//   enum TTickShape : std::uint8_t { tsLine, tsCircle };
//   template <> inline constexpr std::size_t kEnumCount<TTickShape> = tsCircle + 1;
//
//   constexpr auto kTickShapeNames = EnumNames<TTickShape>("tsLine", "tsCircle");
#include <array>
#include <cstddef>
#include <string_view>

// Installed: the gauge's enumerations say their counts with it.
#pragma GCC visibility push(default)
namespace orbimeter {

// Zero for an enumeration that has not said.
template <class E>
inline constexpr std::size_t kEnumCount = 0;

// The enumerators' names in their order: one for each, or it does not compile.
template <class E, class... Names>
constexpr std::array<std::string_view, sizeof...(Names)> EnumNames(Names... names) {
  static_assert(kEnumCount<E> > 0, "the enumeration says its count beside it");
  static_assert(sizeof...(Names) == kEnumCount<E>, "one name for each enumerator");
  return {std::string_view(names)...};
}

// Whether value is one of E's enumerators.
template <class E>
constexpr bool IsEnumerator(E value) {
  return static_cast<std::size_t>(value) < kEnumCount<E>;
}

}  // namespace orbimeter
#pragma GCC visibility pop
