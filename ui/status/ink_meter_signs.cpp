/*
 * Puts the warning or error icon, and for some styles the level as a percentage, on a meter that
 * is already drawn. DrawMeterSigns measures the icon's bitmaps, hands their sizes and the meter's
 * outline to PlaceMeterSigns, and paints what that has chosen. The outline must come from drawing
 * the same meter in the same client area, because icon and text are placed against its edges.
 */
#include "core/base/string.h"
#include "ui/framework/gdi.h"
#include "ui/framework/resource_data.h"
#include "ui/status/ink_meter_layout.h"
#include "ui/status/ink_meter_paint.h"
#include "ui/status/ink_meter_resource_ids.h"

#include <array>

namespace
{
constexpr int LARGEST_PERCENT_POINTS = 9;

// A missing size is 0 by 0.
std::array<MeterIconSize, METER_ICON_SIZE_COUNT> MeasureIcons(HMODULE module, UINT firstId)
{
    std::array<MeterIconSize, METER_ICON_SIZE_COUNT> sizes;
    for (size_t i = 0; i < sizes.size(); ++i)
        if (const std::optional<Dib> dib = LoadBitmapResource(module, firstId + i * METER_ICON_SIZE_STEP))
            sizes[i] = {dib->width, dib->height};
    return sizes;
}

// The mask goes first: MERGEPAINT ORs its inverse into the background, so black mask pixels turn
// white and white ones leave the background alone. SRCAND then lets the icon show on the whitened
// pixels; around them the icon has to be white to keep the background. The text and background
// colours matter when a bitmap is monochrome, since BitBlt maps its bits 0 and 1 to them.
void DrawIconBitmap(HDC dc, HMODULE module, UINT id, POINT place, int size)
{
    const auto blit = [&](UINT bitmapId, DWORD operation) {
        if (UniqueBitmap bitmap{LoadBitmapW(module, MAKEINTRESOURCEW(bitmapId))})
            BitBlt(dc, place.x, place.y, size, size, CMemoryDC(dc, std::move(bitmap)), 0, 0, operation);
    };
    SetTextColor(dc, RGB_BLACK);
    SetBkColor(dc, RGB_WHITE);
    blit(id + METER_ICON_MASK_OFFSET, MERGEPAINT);
    blit(id, SRCAND);
}

// The largest that fits, or one of a single point.
UniqueFont FontToFit(HDC dc, LPCWSTR text, SIZE room)
{
    // Tries 9 points, then 8 and so on. One point is accepted whatever the room, which ends the
    // loop. A failed measurement counts as 0 by 0, so the size being tried is taken.
    for (int points = LARGEST_PERCENT_POINTS;; --points)
    {
        UniqueFont font(CreateFontW(FontHeightForPoints(dc, points), 0, 0, 0, FW_REGULAR, FALSE, FALSE, FALSE,
                                    ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                    VARIABLE_PITCH | FF_SWISS, L"Arial"));
        const SIZE extent = MeasureText(dc, font.get(), text).value_or(SIZE{});
        if (points == 1 || (extent.cx <= room.cx && extent.cy <= room.cy))
            return font;
    }
}

void DrawPercent(HDC dc, int level, const RECT& client, const MeterShape& shape, const MeterSigns& signs)
{
    constexpr int TANK_STRIP_LEFT = 7;
    RECT strip = {client.left, *signs.stripTop, client.right, *signs.stripTop + PERCENT_STRIP_HEIGHT};
    if (signs.stripInTank)
    {
        // With the client area at 0, a tank's outline is in column 5 and its inner shadow in
        // column 6, so 7 leaves both visible.
        strip.left = TANK_STRIP_LEFT;
        // The right side of a RECT is exclusive; the 1 takes in the column where the front meets
        // the side.
        strip.right = shape.face.right - shape.depth + 1;
    }

    const CString text = FormatString(L"%d%%", level);
    const UniqueFont font = FontToFit(dc, text, SizeOf(strip));
    const CSelectObject useFont(dc, font.get());
    FillSolidRect(dc, strip, signs.stripInTank ? RGB_WHITE : GetSysColor(COLOR_BTNFACE));
    SetTextColor(dc, signs.stripInTank ? RGB_BLACK : GetSysColor(COLOR_WINDOWTEXT));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text, text.GetLength(), &strip, DT_CENTER);
}

// Only the short tank and the bar have the icon where the layout puts it; the others keep it under the cap.
int IconTop(const InkMeterData& meter, const MeterShape& shape, const MeterSigns& signs)
{
    if (meter.Style() == MeterStyle::ShortTank || meter.Style() == MeterStyle::Bar)
        return signs.iconTop;
    // Two pixels below the cap, or 17 when the percentage strip comes first.
    return shape.face.top + 2 + (meter.HasPercentText() && meter.showPercent ? PERCENT_STRIP_HEIGHT : 0);
}
} // namespace

void DrawMeterSigns(HDC dc, const InkMeterData& meter, const RECT& client, const MeterShape& shape)
{
    if (meter.Icon() == MeterIcon::None)
        return;

    const bool warning = meter.Icon() == MeterIcon::Warning;
    const MeterSpace space = {
        .clientHeight = Height(client),
        .faceTop = shape.face.top,
        .faceRight = shape.face.right,
        .faceBottom = shape.face.bottom,
        .depth = shape.depth,
        .surfaceY = shape.surfaceY,
        .freeHeight = shape.freeHeight,
        .bottomAlign = meter.bottomAlign,
        .showPercent = meter.showPercent,
        .warning = warning && !meter.IsGrayed(),
        .iconByFlags = meter.IsGrayed(),
    };
    const UINT firstId = warning ? IDB_METER_WARNING : IDB_METER_ERROR;
    const std::optional<MeterSigns> signs = PlaceMeterSigns(space, MeasureIcons(meter.module, firstId));
    if (!signs)
        return;

    // The ids interleave both icons and their masks: the third size of the warning icon is 15000 +
    // 2 * 4 = 15008, with its mask at 15010.
    DrawIconBitmap(dc, meter.module, firstId + signs->sizeIndex * METER_ICON_SIZE_STEP,
                   {shape.face.right - signs->iconSize, IconTop(meter, shape, *signs)}, signs->iconSize);
    if (signs->stripTop && meter.HasPercentText())
        DrawPercent(dc, meter.Level(), client, shape, *signs);
}
