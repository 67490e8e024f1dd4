// SPDX-License-Identifier: MIT
#pragma once
// Messages that controls receive through Perform and WndProc, with the
// classic numbers, and the window creation parameters. Free of Qt.
#include <cstdint>
#include <string>

#include "toolkit/core/api.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

struct ORBIMETER_API TMessage {
  std::uint32_t Msg = 0;
  std::intptr_t WParam = 0;
  std::intptr_t LParam = 0;
  std::intptr_t Result = 0;
};

// Window messages.
constexpr std::uint32_t WM_MOVE = 0x0003;
constexpr std::uint32_t WM_SIZE = 0x0005;
constexpr std::uint32_t WM_PAINT = 0x000F;
constexpr std::uint32_t WM_ERASEBKGND = 0x0014;
constexpr std::uint32_t WM_WINDOWPOSCHANGED = 0x0047;
constexpr std::uint32_t WM_MOUSEMOVE = 0x0200;
constexpr std::uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr std::uint32_t WM_LBUTTONUP = 0x0202;
constexpr std::uint32_t WM_LBUTTONDBLCLK = 0x0203;
constexpr std::uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr std::uint32_t WM_RBUTTONUP = 0x0205;
constexpr std::uint32_t WM_RBUTTONDBLCLK = 0x0206;
constexpr std::uint32_t WM_MBUTTONDOWN = 0x0207;
constexpr std::uint32_t WM_MBUTTONUP = 0x0208;
constexpr std::uint32_t WM_MBUTTONDBLCLK = 0x0209;

// Control messages.
constexpr std::uint32_t CM_BASE = 0xB000;
constexpr std::uint32_t CM_PARENTFONTCHANGED = CM_BASE + 0x08;
constexpr std::uint32_t CM_PARENTCOLORCHANGED = CM_BASE + 0x09;
constexpr std::uint32_t CM_VISIBLECHANGED = CM_BASE + 0x0B;
constexpr std::uint32_t CM_ENABLEDCHANGED = CM_BASE + 0x0C;
constexpr std::uint32_t CM_COLORCHANGED = CM_BASE + 0x0D;
constexpr std::uint32_t CM_FONTCHANGED = CM_BASE + 0x0E;
constexpr std::uint32_t CM_CURSORCHANGED = CM_BASE + 0x0F;
constexpr std::uint32_t CM_CTL3DCHANGED = CM_BASE + 0x10;
constexpr std::uint32_t CM_PARENTCTL3DCHANGED = CM_BASE + 0x11;
constexpr std::uint32_t CM_TEXTCHANGED = CM_BASE + 0x12;
constexpr std::uint32_t CM_MOUSEENTER = CM_BASE + 0x13;
constexpr std::uint32_t CM_MOUSELEAVE = CM_BASE + 0x14;
// The control's system colours changed (SetSystemColors).
constexpr std::uint32_t CM_SYSCOLORCHANGE = CM_BASE + 0x17;
constexpr std::uint32_t CM_SHOWHINTCHANGED = CM_BASE + 0x22;
constexpr std::uint32_t CM_PARENTSHOWHINTCHANGED = CM_BASE + 0x23;
constexpr std::uint32_t CM_RECREATEWND = CM_BASE + 0x33;
// The focus came to the control, or left it, within its form.
constexpr std::uint32_t CM_ENTER = CM_BASE + 0x1A;
constexpr std::uint32_t CM_EXIT = CM_BASE + 0x1B;
// Alt and a key that no widget took: WParam is the key's character (upper
// case); a control whose access key it is acts on it and answers 1.
constexpr std::uint32_t CM_DIALOGCHAR = CM_BASE + 0x06;

// Key state in the WParam of mouse messages.
constexpr std::uint32_t MK_LBUTTON = 0x0001;
constexpr std::uint32_t MK_RBUTTON = 0x0002;
constexpr std::uint32_t MK_SHIFT = 0x0004;
constexpr std::uint32_t MK_CONTROL = 0x0008;
constexpr std::uint32_t MK_MBUTTON = 0x0010;
// Not a classic bit: Alt rides along so that mouse events can report it.
constexpr std::uint32_t MK_ALT = 0x0100;

// The LParam of mouse messages: x in the low 16 bits, y in the next 16,
// both signed, in the control's client coordinates.
constexpr std::intptr_t MakeMouseLParam(std::int32_t x, std::int32_t y) {
  auto clamp16 = [](std::int32_t v) { return v < -32768 ? -32768 : (v > 32767 ? 32767 : v); };
  return static_cast<std::intptr_t>((static_cast<std::uint32_t>(clamp16(y)) & 0xFFFFu) << 16 |
                                    (static_cast<std::uint32_t>(clamp16(x)) & 0xFFFFu));
}
constexpr std::int32_t MouseX(std::intptr_t lParam) { return static_cast<std::int16_t>(lParam & 0xFFFF); }
constexpr std::int32_t MouseY(std::intptr_t lParam) { return static_cast<std::int16_t>((lParam >> 16) & 0xFFFF); }

// WM_WINDOWPOSCHANGED carries a pointer to this in LParam. X and Y are the
// position in the parent's client area; the flags say what did not change
// (and SWP_FRAMECHANGED that the client area moved inside the bounds).
struct ORBIMETER_API TWindowPos {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Cx = 0;
  std::int32_t Cy = 0;
  std::uint32_t Flags = 0;
};
constexpr std::uint32_t SWP_NOSIZE = 0x0001;
constexpr std::uint32_t SWP_NOMOVE = 0x0002;
// The frame around the client area changed (RecreateWnd with new styles).
constexpr std::uint32_t SWP_FRAMECHANGED = 0x0020;

// Window styles.
constexpr std::uint32_t WS_CHILD = 0x40000000;
constexpr std::uint32_t WS_VISIBLE = 0x10000000;
constexpr std::uint32_t WS_CLIPSIBLINGS = 0x04000000;
constexpr std::uint32_t WS_CLIPCHILDREN = 0x02000000;
constexpr std::uint32_t WS_BORDER = 0x00800000;
constexpr std::uint32_t WS_EX_CLIENTEDGE = 0x00000200;

// Window class styles.
constexpr std::uint32_t CS_VREDRAW = 0x0001;
constexpr std::uint32_t CS_HREDRAW = 0x0002;
constexpr std::uint32_t CS_DBLCLKS = 0x0008;

// What a windowed control asks of its window when it is created.
struct ORBIMETER_API TCreateParams {
  std::string Caption;
  std::uint32_t Style = 0;
  std::uint32_t ExStyle = 0;
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::uint32_t WindowClassStyle = 0;
  std::string WinClassName;
};

// The width of the frame that Style and ExStyle put around the client area:
// one pixel for WS_BORDER, two for WS_EX_CLIENTEDGE, three for both.
constexpr std::int32_t NonClientExtent(std::uint32_t style, std::uint32_t exStyle) {
  return ((style & WS_BORDER) ? 1 : 0) + ((exStyle & WS_EX_CLIENTEDGE) ? 2 : 0);
}

}  // namespace orbimeter
#pragma GCC visibility pop
