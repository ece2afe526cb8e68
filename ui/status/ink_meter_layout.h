#pragma once

#include <cstddef>
#include <optional>
#include <span>

// The height of the strip that holds a meter's percentage.
constexpr int PERCENT_STRIP_HEIGHT = 15;

// Where a meter has room for its icon and its percentage, in client coordinates.
struct MeterSpace
{
    int clientHeight = 0;
    int faceTop = 0;
    int faceRight = 0;
    int faceBottom = 0;
    int depth = 0;
    int surfaceY = 0;
    int freeHeight = 0; // what a short tank leaves of the full height
    bool bottomAlign = false;
    bool showPercent = false;
    bool warning = false;     // the code is a warning code
    bool iconByFlags = false; // the meter is greyed
};

struct MeterIconSize
{
    int width = 0;
    int height = 0;
};

struct MeterSigns
{
    size_t sizeIndex = 0;
    int iconSize = 0;
    int iconTop = 0;
    std::optional<int> stripTop; // nothing: no room for the text
    bool stripInTank = false;    // on the empty part of the tank, not across the whole meter
};

// Chooses among the icon's sizes, which come largest first, and places it, with the strip if possible.
// Nothing when even the icon alone has no room.
std::optional<MeterSigns> PlaceMeterSigns(const MeterSpace& space, std::span<const MeterIconSize> sizes);
