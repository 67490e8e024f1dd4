#pragma once
// Writing a file so that it appears complete or not at all.
#include <cstdint>
#include <span>
#include <string>

// Writes Data to a new temporary file in Path's directory and renames it to
// Path once every byte is on disk. On failure the temporary file is removed,
// Path is left as it was, and std::runtime_error says why in one line.
void WriteFileAtomically(const std::string& Path, std::span<const std::uint8_t> Data);
