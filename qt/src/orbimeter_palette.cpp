// SPDX-License-Identifier: MIT
#include "orbimeter_palette.h"

#include <utility>

#include "gauge/orbimeter.h"

using namespace orbimeter;

namespace {

// RGB puts red in the low byte, so a QColor of 255, 128, 0 becomes 0x0080FF. Alpha is dropped.
std::uint32_t ColorRefOf(const QColor& color) {
  return static_cast<std::uint32_t>(RGB(color.red(), color.green(), color.blue()));
}

}  // namespace

TSystemColorTable OrbimeterPalette::SystemColors(const QPalette& palette, QPalette::ColorGroup group) {
  TSystemColorTable table = ClassicSystemColors();
  const auto set = [&](TColor systemColor, QPalette::ColorRole role) {
    // The low byte of a system colour constant is its index in the table.
    table[static_cast<std::size_t>(systemColor & 0xFF)] = ColorRefOf(palette.color(group, role));
  };
  // Several system colours share one role. clGrayText is not in the list because set reads its
  // roles from the group asked for, while grey text comes from the disabled group whichever group
  // that is.
  const std::pair<TColor, QPalette::ColorRole> roles[] = {
      {clScrollBar, QPalette::Button},
      {clMenu, QPalette::Window},
      {clWindow, QPalette::Base},
      {clWindowFrame, QPalette::Dark},
      {clMenuText, QPalette::WindowText},
      {clWindowText, QPalette::WindowText},
      {clCaptionText, QPalette::HighlightedText},
      {clActiveBorder, QPalette::Window},
      {clInactiveBorder, QPalette::Window},
      {clAppWorkSpace, QPalette::Dark},
      {clHighlight, QPalette::Highlight},
      {clHighlightText, QPalette::HighlightedText},
      {clBtnFace, QPalette::Window},
      {clBtnShadow, QPalette::Dark},
      {clBtnText, QPalette::ButtonText},
      {clInactiveCaptionText, QPalette::WindowText},
      {clBtnHighlight, QPalette::Light},
      {cl3DDkShadow, QPalette::Shadow},
      {cl3DLight, QPalette::Midlight},
      {clInfoText, QPalette::ToolTipText},
      {clInfoBk, QPalette::ToolTipBase},
      {clHotLight, QPalette::Link},
      {clMenuHighlight, QPalette::Highlight},
      {clMenuBar, QPalette::Window},
  };
  for (const auto& [systemColor, role] : roles) set(systemColor, role);
  // Grey text is what the palette writes disabled text in.
  table[clGrayText & 0xFF] = ColorRefOf(palette.color(QPalette::Disabled, QPalette::WindowText));
  return table;
}

// The setters get the constant clWindowText, not a shade taken from some palette, so nothing here
// has to be told which palette is in use.
void OrbimeterPalette::UseSystemColors(TCustomOrbimeter& gauge) {
  TScale* scale = gauge.Scale();
  scale->TicksMajor()->SetColor(clWindowText);
  scale->TicksMinor()->SetColor(clWindowText);
  // A gauge may hold no needle, and then there is no item 0 to colour.
  if (gauge.Needles()->Count() > 0) gauge.Needles()->Items(0)->SetColor(clWindowText);
}
