/*
 * Draws the meter as a flat bar and reports where the ink surface lies. DrawMeterBar narrows the
 * client area to a box and lets DrawGrayBar or DrawInkBar fill it, depending on the code. Both
 * measure the level upwards from the bottom, and the returned shape gives the caller what it needs
 * to place signs on top.
 */
#include "ui/framework/gdi.h"
#include "ui/status/ink_meter_paint.h"

#include <algorithm>

namespace
{
constexpr int LEFT_MARGIN = 3;
constexpr int RIGHT_MARGIN = 4;
constexpr int BEVEL_WIDTH = 4;
constexpr int LOWEST_SHADED_BAR = 3;

// A shaded bar's five shades. Each is the one before it brightened by its step and clamped to a channel's range, so
// the clamping carries from one step to the next.
constexpr int DIM_CORNER_STEP = -18; // from the ink colour
constexpr int LIGHT_EDGE_STEP = 84;
constexpr int DARK_EDGE_STEP = -114;
constexpr int LIGHT_CORNER_STEP = 123;
constexpr int DARK_CORNER_STEP = -158;

// Applies mix to red, green and blue in turn. The result must stay within 0 to 255, because RGB
// keeps only the low byte of each channel.
template <typename Channel>
COLORREF MixChannels(COLORREF first, COLORREF second, Channel mix)
{
    return RGB(mix(GetRValue(first), GetRValue(second)), mix(GetGValue(first), GetGValue(second)),
               mix(GetBValue(first), GetBValue(second)));
}

COLORREF Brighten(COLORREF color, int amount)
{
    return MixChannels(color, color, [=](int channel, int) { return std::clamp(channel + amount, 0, 255); });
}

// From the shadow colour at the edge to the face colour inside.
void DrawBevel(HDC dc, const RECT& box)
{
    // Each ring fills its whole inside and the next covers all but its edge. With a shadow of 160
    // and a face of 240 the rings are 160, 180, 200, 220 and 240. The second condition stops a
    // small box before the inset turns it inside out.
    for (int ring = 0; ring <= BEVEL_WIDTH && 2 * ring < std::min(Width(box), Height(box)); ++ring)
    {
        const auto blend = [=](int outer, int inner) { return outer + (inner - outer) * ring / BEVEL_WIDTH; };
        FillSolidRect(dc, Inset(box, ring),
                      MixChannels(GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNFACE), blend));
    }
}

// Lit from the top left.
void DrawShadedBar(HDC dc, const RECT& bar, COLORREF color)
{
    // The order is fixed, since each shade builds on the last. A channel of 200 gives 182, 255
    // (clamped from 266), 141, 255 (clamped from 264) and 97.
    const COLORREF dimCorner = Brighten(color, DIM_CORNER_STEP);
    const COLORREF lightEdge = Brighten(dimCorner, LIGHT_EDGE_STEP);
    const COLORREF darkEdge = Brighten(lightEdge, DARK_EDGE_STEP);
    const COLORREF lightCorner = Brighten(darkEdge, LIGHT_CORNER_STEP);
    const COLORREF darkCorner = Brighten(lightCorner, DARK_CORNER_STEP);
    // A RECT excludes its right and bottom edge, so the last pixels lie one before them.
    const int right = bar.right - 1;
    const int bottom = bar.bottom - 1;

    FillSolidRect(dc, bar, color);
    DrawLines(dc, lightEdge, {{bar.left, bar.top}, {bar.left, bar.bottom}});
    DrawLines(dc, darkEdge, {{right, bar.top}, {right, bar.bottom}});
    // A bar one or two pixels high keeps only its side edges; top and bottom lines would cover its
    // colour.
    if (Height(bar) < LOWEST_SHADED_BAR)
        return;
    DrawLines(dc, lightEdge, {{bar.left, bar.top}, {right, bar.top}});
    DrawLines(dc, darkEdge, {{bar.left, bottom}, {right, bottom}});
    // Corners come after the lines, which would otherwise paint over them.
    SetPixelV(dc, bar.left, bar.top, lightCorner);
    SetPixelV(dc, right, bottom, darkCorner);
    SetPixelV(dc, right, bar.top, dimCorner);
    SetPixelV(dc, bar.left, bottom, dimCorner);
}

void DrawGrayBar(HDC dc, const InkMeterData& meter, const RECT& box)
{
    constexpr COLORREF EMPTY_GRAY = RGB(165, 165, 165);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    RECT bar = Inset(box, 1);
    // The fill is at least one row plus one extra, and never starts above the box's inside. With
    // 50 rows, level 40 fills 21, level 0 fills 2, and level 100 is held to 50.
    bar.top = std::max(bar.top, bar.bottom - 1 - std::max(meter.Level() * Height(bar) / 100, 1));
    // A disabled meter gets the face colour throughout, so no level stands out.
    FillSolidRect(dc, box, meter.enabled ? EMPTY_GRAY : face);
    FrameSolidRect(dc, box, GetSysColor(COLOR_BTNSHADOW));
    FillSolidRect(dc, bar, face);
}

void DrawInkBar(HDC dc, const InkMeterData& meter, const RECT& box)
{
    DrawBevel(dc, box);
    // The bevel shows four pixels wide on the left but only one on the other sides. A disabled
    // meter stops at this empty frame.
    RECT bar = {box.left + BEVEL_WIDTH, box.top + 1, box.right - 1, box.bottom - 1};
    if (!meter.enabled)
        return;
    if (meter.code == METER_BAR_CHECKERED)
    {
        FillCheckered(dc, bar, RGB_BLACK, RGB_WHITE);
        return;
    }

    // Even an empty bar shows a line of its colour, once it has had a level.
    const int lowest = meter.code == METER_BAR_SETUP ? 0 : 1;
    // The division rounds down: with 60 rows, level 50 fills 30, while level 1 gives 0 and is
    // raised to the lowest value.
    bar.top = bar.bottom - std::max(meter.Level() * Height(bar) / 100, lowest);
    DrawShadedBar(dc, bar, InkColorOfKind(meter.Kind()));
}
} // namespace

MeterShape DrawMeterBar(HDC dc, const InkMeterData& meter, const RECT& client)
{
    RECT box = client;
    // A client area of seven pixels or less keeps its full width, as the margins would leave
    // nothing to draw in.
    if (Width(box) > LEFT_MARGIN + RIGHT_MARGIN)
    {
        box.left += LEFT_MARGIN;
        box.right -= RIGHT_MARGIN;
    }
    if (meter.code == METER_BAR_GRAYED)
        DrawGrayBar(dc, meter, box);
    else
        DrawInkBar(dc, meter, box);
    // The surface is measured down from the box's top: top 0, height 80 and level 25 give 60. The
    // face is the whole client area, margins included.
    return {.face = client, .surfaceY = box.top + (100 - meter.Level()) * Height(box) / 100};
}
