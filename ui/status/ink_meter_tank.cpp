/*
 * Draws an ink tank as a box in slight perspective, with a scale on its left, and returns its
 * outline for the icon and percentage that go on top. The painter's constructor works out the
 * whole geometry from the client area and the meter; the drawing methods just read it. Draw paints
 * from back to front, since later parts cover the borders of earlier ones. Cartridges get one
 * column for each ink, the other styles a single one, and both go through DrawColumn, which
 * handles the enabled, disabled and greyed looks.
 */
#include "ui/framework/gdi.h"
#include "ui/status/ink_meter_paint.h"

#include <algorithm>

namespace
{
constexpr int SCALE_WIDTH = 5;
constexpr int SCALE_STEP_PERCENT = 25;
constexpr int TICK_LENGTH = 3;
constexpr COLORREF SILVER = InkColorOfKind(METER_KIND_LIGHT_GRAY);

// Entries of inks that a cartridge does not use stay 0, and DrawSegments takes the first 0 as the
// end of the list. No ink kind may therefore have the value 0.
struct CartridgeLayout
{
    InkMeterCartridge kind;
    int sharePercent; // of the front, for each segment; the last one ends with the front
    InkMeterKind inks[6];
};

constexpr CartridgeLayout CARTRIDGES[] = {
    {METER_CARTRIDGE_C_LC, 50, {METER_KIND_CYAN, METER_KIND_LIGHT_CYAN}},
    {METER_CARTRIDGE_M_LM, 50, {METER_KIND_MAGENTA, METER_KIND_LIGHT_MAGENTA}},
    {METER_CARTRIDGE_C_M_Y, 34, {METER_KIND_CYAN, METER_KIND_MAGENTA, METER_KIND_YELLOW}},
    {METER_CARTRIDGE_C_Y_K_M, 25, {METER_KIND_CYAN, METER_KIND_YELLOW, METER_KIND_BLACK, METER_KIND_MAGENTA}},
    {METER_CARTRIDGE_C_LC_M_LM_Y,
     20,
     {METER_KIND_CYAN, METER_KIND_LIGHT_CYAN, METER_KIND_MAGENTA, METER_KIND_LIGHT_MAGENTA, METER_KIND_YELLOW}},
    {METER_CARTRIDGE_C_LC_M_LM_DY_Y,
     17,
     {METER_KIND_CYAN, METER_KIND_LIGHT_CYAN, METER_KIND_MAGENTA, METER_KIND_LIGHT_MAGENTA, METER_KIND_DARK_YELLOW,
      METER_KIND_YELLOW}},
    {METER_CARTRIDGE_K_M_C_Y, 25, {METER_KIND_BLACK, METER_KIND_MAGENTA, METER_KIND_CYAN, METER_KIND_YELLOW}},
};

// Greying mixes the dull inks with white and the bright ones with black.
COLORREF DitherPartner(int kind)
{
    const bool dull = kind == METER_KIND_BLACK || kind == METER_KIND_DARK_YELLOW || kind == METER_KIND_GRAY ||
                      kind == METER_KIND_LIGHT_GRAY;
    return dull ? RGB_WHITE : RGB_BLACK;
}

void FillPolygon(HDC dc, COLORREF color, std::initializer_list<POINT> corners)
{
    const UniquePen pen(CreatePen(PS_SOLID, 1, color));
    const UniqueBrush brush(CreateSolidBrush(color));
    const CSelectObject usePen(dc, pen.get());
    const CSelectObject useBrush(dc, brush.get());
    Polygon(dc, corners.begin(), static_cast<int>(corners.size()));
}

// A box seen from the front and a little from the right: the scale, a cap, the front with the ink, and the side.
class CTankPainter
{
public:
    CTankPainter(HDC dc, const InkMeterData& meter, RECT area);

    const MeterShape& Shape() const { return m_shape; }
    void Draw() const;

private:
    COLORREF FrameColor() const;
    void DrawScale() const;
    void DrawCap() const;
    void DrawInk() const;
    void DrawSegments() const;
    void DrawColumn(int left, int right, int kind, COLORREF color) const;
    void DrawGradient(const RECT& ink) const;
    void DrawSide() const;
    void DrawEdges() const;

    const HDC m_dc;
    const InkMeterData& m_meter;
    const COLORREF m_face = GetSysColor(COLOR_BTNFACE);
    const COLORREF m_shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF m_light = GetSysColor(COLOR_BTNHIGHLIGHT);
    MeterShape m_shape;
    RECT m_front; // the face without the side
    // Top of the cap, which moves down with a short tank that is aligned to the bottom.
    int m_capTop;
    int m_fillHeight;
    int m_surface; // the ink's, kept within the front
};

CTankPainter::CTankPainter(HDC dc, const InkMeterData& meter, RECT area) : m_dc(dc), m_meter(meter)
{
    // An area of 60 by 100 gives min(8, 10) + 1 = 9, and a cap of 13. The 1 keeps the depth from
    // being 0 in a tiny window.
    const int depth = std::min(Width(area) / 7, Height(area) / 10) + 1;
    const int capHeight = depth * 3 / 2;
    // Takes a quarter off both sides, so 60 becomes 30. The depth was computed before and still
    // follows the full width.
    if (meter.Style() == MeterStyle::SingleTank)
        InflateRect(&area, -Width(area) / 4, 0);

    const int fullHeight = Height(area) - capHeight - 2;
    const int percent = meter.Style() == MeterStyle::ShortTank ? std::clamp(meter.heightPercent, 0, 100) : 100;
    // Continuing the example, the full height is 100 - 13 - 2 = 85; a short tank of 50 percent
    // gets 42 and leaves 43 free.
    m_fillHeight = percent * fullHeight / 100;
    m_shape.freeHeight = fullHeight - m_fillHeight;
    // Moving the cap down by the free height puts the bottom of a short tank where that of a full
    // one would be.
    m_capTop = area.top + (meter.bottomAlign ? m_shape.freeHeight : 0);

    const int top = m_capTop + capHeight;
    m_shape.face = {area.left + SCALE_WIDTH, top, area.right - 2, top + m_fillHeight - 1};
    m_shape.depth = depth;
    // At level 40 the surface lies at 13 + 60 * 85 / 100 = 64.
    m_shape.surfaceY = top + (100 - meter.Level()) * m_fillHeight / 100;
    m_front = m_shape.face;
    m_front.right -= depth;
    // An empty tank has its surface at 13 + 85 = 98, one below the front's bottom of 97. Without
    // the limit the ink's rectangle would be upside down.
    m_surface = std::min<int>(m_shape.surfaceY, m_front.bottom);
}

void CTankPainter::Draw() const
{
    DrawScale();
    DrawCap();
    // A tank of almost no height has no room for ink or edges and keeps just its scale and cap.
    if (Height(m_front) < 2)
        return;
    if (m_meter.Style() == MeterStyle::Cartridge)
        DrawSegments();
    else
        DrawInk();
    DrawSide();
    // Last, because the columns and the side have painted over the places where the outlines run.
    DrawEdges();
}

COLORREF CTankPainter::FrameColor() const
{
    if (!m_meter.IsGrayed())
        return GetSysColor(COLOR_WINDOWTEXT);
    const bool plain = m_meter.opaque && (m_meter.backColour == RGB_WHITE || m_meter.backColour == RGB_BLACK);
    return plain ? SILVER : RGB_WHITE;
}

void CTankPainter::DrawScale() const
{
    // On an opaque black background the ticks are white, as the normal frame colour could vanish
    // there.
    const COLORREF color = m_meter.opaque && m_meter.backColour == RGB_BLACK ? RGB_WHITE : FrameColor();
    const int left = m_front.left - SCALE_WIDTH + 1;
    for (int percent = 0; percent <= 100; percent += SCALE_STEP_PERCENT)
    {
        const int y = m_front.top + percent * m_fillHeight / 100;
        DrawLines(m_dc, color, {{left, y}, {left + TICK_LENGTH, y}});
        // A light copy one pixel right and down gives a disabled scale the etched look of disabled
        // text.
        if (!m_meter.enabled)
            DrawLines(m_dc, m_light, {{left + 1, y + 1}, {left + TICK_LENGTH + 1, y + 1}});
    }
}

void CTankPainter::DrawCap() const
{
    const int depth = m_shape.depth;
    const int left = m_front.left;
    const int corner = m_front.right;
    const int back = m_shape.face.right;
    const int top = m_capTop;
    const int edge = top + depth;
    // At a depth of 9 the band is 5, so the cap reaches down to row 14 while the front begins at
    // row 13. The front is painted afterwards and covers the overlap.
    const int band = depth * 6 / 10;

    FillPolygon(
        m_dc, m_face,
        {{left, edge + band}, {left, edge}, {left + depth, top}, {back, top}, {corner, edge}, {corner, edge + band}});
    FillPolygon(m_dc, m_shadow, {{corner, edge}, {back, top}, {back, top + band}, {corner, edge + band}});
    DrawLines(m_dc, m_light, {{left, edge}, {corner, edge}, {back, top}});
    DrawLines(m_dc, m_light, {{corner, edge}, {corner, edge + band}});
    DrawLines(m_dc, FrameColor(),
              {{left, edge + band}, {left, edge}, {left + depth, top}, {back, top}, {back, top + band}});
}

void CTankPainter::DrawInk() const
{
    const int kind = m_meter.Kind();
    const bool single = m_meter.Style() == MeterStyle::SingleTank;
    const bool silver = m_meter.code == METER_SHORT_TANK_GRAYED && m_meter.silverBlack && kind == METER_KIND_BLACK;
    // A single tank is drawn black whatever its kind.
    DrawColumn(m_front.left, m_front.right, kind, single ? RGB_BLACK : silver ? SILVER : InkColorOfKind(kind));

    // Starts one row lower so that the line DrawColumn drew at the surface stays visible.
    if (kind == METER_KIND_LIGHT_GRAY && !single && m_meter.enabled && !m_meter.IsGrayed())
        DrawGradient({m_front.left, m_surface + 1, m_front.right, m_front.bottom});
}

void CTankPainter::DrawSegments() const
{
    // For an unknown cartridge no ink is drawn, but the side and edges still are.
    const auto* layout = std::ranges::find(CARTRIDGES, m_meter.Kind(), &CartridgeLayout::kind);
    if (layout == std::end(CARTRIDGES))
        return;

    const int count = static_cast<int>(std::ranges::find(layout->inks, InkMeterKind{}) - layout->inks);
    // One more than the front's width, so that the last column also fills the column of pixels at
    // the corner.
    const int width = Width(m_front) + 1;
    const auto boundary = [&](int index) {
        // Three shares of 34 percent make 102. With a width of 60 the boundaries are 20, 40 and
        // 61, and the limit brings the last back to 60.
        const int offset = std::min(layout->sharePercent * width * index / 100, width);
        return static_cast<int>(m_front.left) + offset;
    };
    for (int i = 0; i < count; ++i)
    {
        const int left = boundary(i);
        const int right = boundary(i + 1);
        DrawColumn(left, right, layout->inks[i], InkColorOfKind(layout->inks[i]));
        DrawLines(m_dc, m_light, {{right - 1, m_front.top}, {right - 1, m_front.bottom}});
        DrawLines(m_dc, m_shadow, {{left, m_front.top}, {left, m_front.bottom}});
        if (i > 0)
            SetPixelV(m_dc, left, m_front.bottom, FrameColor());
    }
}

// Paints the part above the surface and the ink below it between two x positions; the right one is
// exclusive. Greying replaces the plain colours by checkered ones, and a disabled column is a flat
// face colour without any level.
void CTankPainter::DrawColumn(int left, int right, int kind, COLORREF color) const
{
    const RECT empty = {left, m_front.top, right, m_surface};
    const RECT ink = {left, m_surface, right, m_front.bottom};
    if (!m_meter.enabled)
    {
        FillSolidRect(m_dc, {left, m_front.top, right, m_front.bottom}, m_face);
    }
    else if (m_meter.IsGrayed())
    {
        FillCheckered(m_dc, empty, RGB_BLACK, RGB_WHITE);
        FillCheckered(m_dc, ink, color, DitherPartner(kind));
    }
    else
    {
        FillSolidRect(m_dc, empty, RGB_WHITE);
        FillSolidRect(m_dc, ink, color);
    }
    // An empty tank gets no surface line, as it would fall on the bottom edge.
    if (m_surface < m_front.bottom)
        DrawLines(m_dc, m_face, {{left, m_surface}, {right, m_surface}});
}

// White at the bottom, light grey at the surface.
void CTankPainter::DrawGradient(const RECT& ink) const
{
    constexpr int DARKENING = 63;
    // With 50 rows the top one has 255 - 62 = 193. When there is no ink below the surface line the
    // loop does not run, so MulDiv never gets a height of 0.
    for (int row = 0; row < Height(ink); ++row)
    {
        const int grey = 255 - MulDiv(row, DARKENING, Height(ink));
        const int y = ink.bottom - 1 - row;
        DrawLines(m_dc, PALETTERGB(grey, grey, grey), {{ink.left, y}, {ink.right, y}});
    }
}

void CTankPainter::DrawSide() const
{
    const int depth = m_shape.depth;
    const int corner = m_front.right;
    const int back = m_shape.face.right;
    // Slants a band of the front backwards: its far edge is as many pixels higher as the side is
    // deep, which lines the ink on the side up with the ink on the front.
    const auto fillBetween = [&](int top, int bottom, COLORREF color) {
        FillPolygon(m_dc, color, {{corner, top}, {back, top - depth}, {back, bottom - depth}, {corner, bottom}});
    };
    fillBetween(m_front.top, m_surface, m_face);
    fillBetween(m_surface, m_front.bottom, m_meter.enabled ? m_shadow : m_face);
    for (int y : {static_cast<int>(m_front.top), m_surface, static_cast<int>(m_front.bottom)})
        DrawLines(m_dc, m_shadow, {{corner, y}, {back, y - depth}});
}

void CTankPainter::DrawEdges() const
{
    // The names follow the order of RECT's members, so corner is the right side of the front.
    const auto [left, top, corner, bottom] = m_front;
    const int back = m_shape.face.right;
    const int depth = m_shape.depth;

    DrawLines(m_dc, m_shadow, {{corner, top}, {left + 1, top}, {left + 1, bottom - 1}, {corner, bottom - 1}});
    DrawLines(m_dc, RGB_WHITE, {{corner, top}, {corner, m_surface}});
    DrawLines(m_dc, m_light, {{corner, m_surface}, {corner, bottom}});
    DrawLines(m_dc, FrameColor(), {{left, top}, {left, bottom}});
    DrawLines(m_dc, FrameColor(), {{back, top - depth}, {back, bottom - depth}, {corner, bottom}});
    SetPixelV(m_dc, left, bottom - 1, m_meter.backColour);
}
} // namespace

MeterShape DrawMeterTank(HDC dc, const InkMeterData& meter, const RECT& client)
{
    const CTankPainter painter(dc, meter, client);
    painter.Draw();
    return painter.Shape();
}
