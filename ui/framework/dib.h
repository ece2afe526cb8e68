#pragma once

#include "core/base/bytes.h"

#include <cstdint>
#include <optional>

// A device-independent bitmap as a bitmap resource holds it. The spans point into the bytes that were parsed.
struct Dib
{
    int32_t width = 0;
    int32_t height = 0; // positive also when the rows run from the top down
    uint16_t bitCount = 0;
    uint32_t colorCount = 0;
    uint32_t colorEntrySize = 0; // blue, green, red and, except after the old short header, a spare byte
    ByteSpan info;               // the header with its masks and colour table
    ByteSpan colorTable;
    ByteSpan bits;
};

// Nothing when the header makes no sense, or when header, colour table or bits pass the end of the bytes.
std::optional<Dib> ParseDib(ByteSpan bytes);
