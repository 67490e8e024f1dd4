// SPDX-License-Identifier: MIT
#pragma once
// Inside the toolkit only: declarations that the controls' form-file
// declarations share (published.h explains the declarations themselves).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/controls/controls.h"
#include "toolkit/core/string_list.h"
#include "toolkit/forms/published.h"

namespace orbimeter {

inline constexpr std::string_view kAlignmentNames[] = {"taLeftJustify", "taRightJustify", "taCenter"};

// The place in the tab order is always stored (a control on a parent has
// one); TabStop's default is the class's own.
template <class T>
TClassDecl<T>& TabProps(TClassDecl<T>& decl, bool tabStop = true) {
  return decl.Integer("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, -1)
      .Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, tabStop);
}

template <class T>
TClassDecl<T>& FocusEvents(TClassDecl<T>& decl) {
  return decl.Event("OnEnter", &TWinControl::OnEnter).Event("OnExit", &TWinControl::OnExit);
}

template <class T>
TClassDecl<T>& MouseEvents(TClassDecl<T>& decl) {
  return decl.Publish("OnMouseDown")
      .Publish("OnMouseEnter")
      .Publish("OnMouseLeave")
      .Publish("OnMouseMove")
      .Publish("OnMouseUp");
}

template <class T>
TClassDecl<T>& HintProps(TClassDecl<T>& decl) {
  return decl.Publish("ParentShowHint").Publish("ShowHint");
}

// A list of strings owned by the control, stored as a whole.
template <class T>
TClassDecl<T>& StringsProp(TClassDecl<T>& decl, std::string name, TStringList* (T::*list)() const) {
  return decl.Strings(
      std::move(name), [list](T& c) { return (c.*list)()->Lines(); },
      [list](T& c, const std::vector<std::string>& lines) { (c.*list)()->SetLines(lines); });
}

}  // namespace orbimeter
