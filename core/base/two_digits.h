#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The number that the first two characters spell in base 10 or 16. Nothing for a bad digit or another base.
std::optional<uint8_t> ParseTwoDigits(std::wstring_view text, int base);
