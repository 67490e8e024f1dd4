// SPDX-License-Identifier: MIT
#pragma once
// Message boxes: a modal box with an icon, a caption, a text and buttons,
// chosen by the classic MB_* flags and answered with an ID* value.
#include <cstdint>
#include <string>

namespace orbimeter {

// Buttons (the low four bits).
constexpr std::uint32_t MB_OK = 0x00, MB_OKCANCEL = 0x01, MB_YESNOCANCEL = 0x03, MB_YESNO = 0x04;
// Icons.
constexpr std::uint32_t MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10, MB_ICONHAND = 0x10, MB_ICONQUESTION = 0x20,
                        MB_ICONWARNING = 0x30, MB_ICONEXCLAMATION = 0x30, MB_ICONINFORMATION = 0x40,
                        MB_ICONASTERISK = 0x40;

// The button that closed a box; a box closed otherwise answers its cancel
// button, or IDOK when it has only OK.
constexpr int IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7;

// Shows a modal box over the active window and returns the button chosen.
// A carriage return, alone or before a line feed, breaks the line.
int MessageBox(const std::string& Text, const std::string& Caption, std::uint32_t Flags);

}  // namespace orbimeter
