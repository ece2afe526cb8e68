#pragma once

#include "ui/status/ink_meter_state.h"

#include <windows.h>

// The outline of a meter's drawing, in client coordinates.
struct MeterShape
{
    RECT face = {}; // front and side of a tank, below its cap; the whole client area for a bar
    int depth = 0;
    int surfaceY = 0;
    int freeHeight = 0;
};

// Each draws one style on the background that is already there.
MeterShape DrawMeterTank(HDC dc, const InkMeterData& meter, const RECT& client);
MeterShape DrawMeterBar(HDC dc, const InkMeterData& meter, const RECT& client);

// Adds the warning or error icon and the percentage, as far as the meter has them and there is room.
void DrawMeterSigns(HDC dc, const InkMeterData& meter, const RECT& client, const MeterShape& shape);

// The colour of a tank or bar of that kind; black for an unknown one.
constexpr COLORREF InkColorOfKind(int kind)
{
    constexpr COLORREF COLORS[] = {
        RGB(0, 0, 0),       // black
        RGB(0, 255, 255),   // cyan
        RGB(255, 0, 255),   // magenta
        RGB(255, 255, 0),   // yellow
        RGB(128, 255, 255), // light cyan
        RGB(255, 128, 255), // light magenta
        RGB(128, 128, 0),   // dark yellow
        RGB(128, 128, 128), // grey
        RGB(255, 0, 80),    // red
        RGB(80, 0, 255),    // blue
        RGB(192, 192, 192), // light grey
        RGB(196, 196, 196), // silver
        RGB(255, 150, 0),   // orange
        RGB(60, 255, 0),    // green
        RGB(187, 167, 85),  // maintenance box
    };
    const bool known = kind >= METER_KIND_BLACK && kind <= METER_KIND_MAINTENANCE_BOX;
    return COLORS[known ? kind - METER_KIND_BLACK : 0];
}
