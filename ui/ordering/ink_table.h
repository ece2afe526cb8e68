#pragma once

#include "core/base/bytes.h"

#include <optional>
#include <string_view>

// What a colour code such as "LC" stands for in the package pop-up.
struct PackageColor
{
    uint16_t index;    // in the ink table
    uint16_t bitmapId; // for a driver without one
};

// Nothing for a code that is not known in exactly this letter case.
std::optional<PackageColor> FindPackageColor(std::wstring_view code);

struct InkTableRow
{
    uint16_t wInkNo;
    uint16_t wBmpId;
    uint16_t wStrId;
};

struct InkTableChoice
{
    bool found;
    int rowNumber;
    InkTableRow row;
};

// The row of that colour index, or else the first row, even when that is the one that ends the table. Nothing when the
// table has no whole row.
std::optional<InkTableChoice> SelectInkTableRow(ByteSpan table, uint16_t colorIndex);
