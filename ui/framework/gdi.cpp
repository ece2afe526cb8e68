#include "ui/framework/gdi.h"

#include <algorithm>
#include <utility>

CMemoryDC::CMemoryDC(HDC compatibleWith, UniqueBitmap bitmap) : m_bitmap(std::move(bitmap))
{
    m_hDC = CreateCompatibleDC(compatibleWith);
    SelectObject(m_hDC, m_bitmap.get());
}

CMemoryDC::CMemoryDC(HDC compatibleWith, SIZE size)
    : CMemoryDC(compatibleWith, UniqueBitmap(CreateCompatibleBitmap(compatibleWith, size.cx, size.cy)))
{
}

CSelectObject::~CSelectObject()
{
    if (m_hPrevious)
        SelectObject(m_hDC, m_hPrevious);
}

CSelectPalette::CSelectPalette(HDC dc, HPALETTE palette) : m_hDC(dc)
{
    if (!palette)
        return;
    m_hPrevious = SelectPalette(dc, palette, FALSE);
    RealizePalette(dc);
}

CSelectPalette::~CSelectPalette()
{
    if (m_hPrevious)
        SelectPalette(m_hDC, m_hPrevious, FALSE);
}

UniquePalette MakePalette(std::span<const PALETTEENTRY> colors)
{
    constexpr WORD PALETTE_VERSION = 0x300;
    struct
    {
        WORD version;
        WORD count;
        PALETTEENTRY entries[MAX_PALETTE_COLORS];
    } palette = {PALETTE_VERSION, static_cast<WORD>(std::min(colors.size(), MAX_PALETTE_COLORS)), {}};
    std::copy_n(colors.begin(), palette.count, palette.entries);
    return UniquePalette(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)));
}

UniquePalette MakePalette(const Dib& dib)
{
    std::vector<PALETTEENTRY> colors;
    for (size_t i = 0; i < std::min<size_t>(dib.colorCount, MAX_PALETTE_COLORS); ++i)
    {
        const auto* color = reinterpret_cast<const RGBTRIPLE*>(&dib.colorTable[i * dib.colorEntrySize]);
        colors.push_back({color->rgbtRed, color->rgbtGreen, color->rgbtBlue, 0});
    }
    return colors.empty() ? UniquePalette() : MakePalette(colors);
}

int FontHeightForPoints(HDC dc, int points)
{
    return -MulDiv(points, GetDeviceCaps(dc, LOGPIXELSY), POINTS_PER_INCH);
}

void FillSolidRect(HDC dc, const RECT& rect, COLORREF color)
{
    const UniqueBrush brush(CreateSolidBrush(color));
    FillRect(dc, &rect, brush.get());
}

void FrameSolidRect(HDC dc, const RECT& rect, COLORREF color)
{
    const UniqueBrush brush(CreateSolidBrush(color));
    FrameRect(dc, &rect, brush.get());
}

void FillCheckered(HDC dc, const RECT& rect, COLORREF first, COLORREF second)
{
    constexpr int EDGE = 8;
    constexpr WORD ROWS[EDGE] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    const UniqueBitmap pattern(CreateBitmap(EDGE, EDGE, 1, 1, ROWS));
    const UniqueBrush brush(CreatePatternBrush(pattern.get()));

    // A one-bit brush paints in the text and background colours.
    const COLORREF text = SetTextColor(dc, first);
    const COLORREF background = SetBkColor(dc, second);
    FillRect(dc, &rect, brush.get());
    SetTextColor(dc, text);
    SetBkColor(dc, background);
}

void DrawLines(HDC dc, COLORREF color, std::initializer_list<POINT> points)
{
    const UniquePen pen(CreatePen(PS_SOLID, 1, color));
    const CSelectObject usePen(dc, pen.get());
    Polyline(dc, points.begin(), static_cast<int>(points.size()));
}

void CopyTransparent(HDC target, HDC source, SIZE size, COLORREF key)
{
    constexpr DWORD KEEP_TARGET = 0x00AA0029;

    // Copied to one bit per pixel, the source's background colour turns to 1 and everything else to 0.
    const UniqueBitmap mask(CreateBitmap(size.cx, size.cy, 1, 1, nullptr));
    const UniqueDC maskDc(CreateCompatibleDC(target));
    {
        const CSelectObject useMask(maskDc.get(), mask.get());
        SetBkColor(source, key);
        BitBlt(maskDc.get(), 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
    }
    MaskBlt(target, 0, 0, size.cx, size.cy, source, 0, 0, mask.get(), 0, 0, MAKEROP4(KEEP_TARGET, SRCCOPY));
}

std::optional<SIZE> MeasureText(HDC dc, HFONT font, LPCWSTR text)
{
    const CSelectObject useFont(dc, font);
    SIZE extent = {};
    if (!GetTextExtentPoint32W(dc, text ? text : L"", lstrlenW(text), &extent))
        return std::nullopt;
    return extent;
}
