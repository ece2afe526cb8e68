#pragma once

#include "core/base/handles.h"
#include "ui/framework/dib.h"

#include <windows.h>
#include <initializer_list>
#include <optional>
#include <span>

constexpr int POINTS_PER_INCH = 72;
constexpr COLORREF RGB_BLACK = RGB(0, 0, 0);
constexpr COLORREF RGB_WHITE = RGB(255, 255, 255);

inline int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

inline int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

inline SIZE SizeOf(const RECT& rect)
{
    return {Width(rect), Height(rect)};
}

// The rectangle moved in by that many pixels on every side.
inline RECT Inset(const RECT& rect, int pixels)
{
    return {rect.left + pixels, rect.top + pixels, rect.right - pixels, rect.bottom - pixels};
}

inline RECT ClientRectOf(HWND window)
{
    RECT client = {};
    GetClientRect(window, &client);
    return client;
}

// A device context for as long as the object lives. It converts to its handle.
class CScopedDC
{
public:
    CScopedDC(const CScopedDC&) = delete;
    CScopedDC& operator=(const CScopedDC&) = delete;
    operator HDC() const { return m_hDC; }

protected:
    CScopedDC() = default;
    ~CScopedDC() = default;

    HDC m_hDC = nullptr;
};

// Of a window's client area, or of the screen for null.
class CClientDC : public CScopedDC
{
public:
    explicit CClientDC(HWND window) : m_hWnd(window) { m_hDC = GetDC(window); }
    ~CClientDC() { ReleaseDC(m_hWnd, m_hDC); }

private:
    HWND m_hWnd;
};

// For WM_PAINT.
class CPaintDC : public CScopedDC
{
public:
    explicit CPaintDC(HWND window) : m_hWnd(window) { m_hDC = BeginPaint(window, &m_paint); }
    ~CPaintDC() { EndPaint(m_hWnd, &m_paint); }

private:
    HWND m_hWnd;
    PAINTSTRUCT m_paint = {};
};

// Draws into, or from, a bitmap that it owns.
class CMemoryDC : public CScopedDC
{
public:
    CMemoryDC(HDC compatibleWith, UniqueBitmap bitmap);
    CMemoryDC(HDC compatibleWith, SIZE size);
    ~CMemoryDC() { DeleteDC(m_hDC); }

private:
    UniqueBitmap m_bitmap;
};

// Keeps a font, pen or brush selected. Null selects nothing.
class CSelectObject
{
public:
    CSelectObject(HDC dc, HGDIOBJ object) : m_hDC(dc), m_hPrevious(object ? SelectObject(dc, object) : nullptr) {}
    CSelectObject(const CSelectObject&) = delete;
    CSelectObject& operator=(const CSelectObject&) = delete;
    ~CSelectObject();

private:
    HDC m_hDC;
    HGDIOBJ m_hPrevious;
};

// Keeps a palette selected and realised. Null selects nothing.
class CSelectPalette
{
public:
    CSelectPalette(HDC dc, HPALETTE palette);
    CSelectPalette(const CSelectPalette&) = delete;
    CSelectPalette& operator=(const CSelectPalette&) = delete;
    ~CSelectPalette();

private:
    HDC m_hDC;
    HPALETTE m_hPrevious = nullptr;
};

constexpr size_t MAX_PALETTE_COLORS = 256;
UniquePalette MakePalette(std::span<const PALETTEENTRY> colors);
// Of a bitmap's colour table; null when it has none.
UniquePalette MakePalette(const Dib& dib);

// The height, as CreateFont takes it, of a font of that point size.
int FontHeightForPoints(HDC dc, int points);

void FillSolidRect(HDC dc, const RECT& rect, COLORREF color);
void FrameSolidRect(HDC dc, const RECT& rect, COLORREF color);

// Alternating pixels of two colours.
void FillCheckered(HDC dc, const RECT& rect, COLORREF first, COLORREF second);

// One-pixel lines from point to point. As always in GDI, the last point is left out.
void DrawLines(HDC dc, COLORREF color, std::initializer_list<POINT> points);

// Copies the top left of `source` to the top left of `target`, except for the pixels of the key colour.
void CopyTransparent(HDC target, HDC source, SIZE size, COLORREF key);

// The extent of one line in that font, or in the context's own for null.
std::optional<SIZE> MeasureText(HDC dc, HFONT font, LPCWSTR text);
