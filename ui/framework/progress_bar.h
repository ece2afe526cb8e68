#pragma once

#include "ui/framework/window_subclass.h"
#include "ui/framework/wnd_object.h"

#include <windows.h>

// A flat bar that paints itself into a static control. A range without room shows an empty bar.
class CProgressBar : public CWndObject, private CWindowSubclass
{
public:
    enum Orientation
    {
        LEFT_TO_RIGHT,
        TOP_TO_BOTTOM,
        RIGHT_TO_LEFT,
        BOTTOM_TO_TOP,
    };

    explicit CProgressBar(Orientation orientation = LEFT_TO_RIGHT) : m_orientation(orientation) {}

    // Null keeps the stored window.
    void Attach(HWND window);

    void SetRange(int minimum, int maximum, bool redraw = true);
    void SetPos(int position, bool redraw = true);
    void SetBarColor(COLORREF color, bool redraw = true);
    void SetBkColor(COLORREF color, bool redraw = true);
    void Invalidate(bool erase) const;

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) const;
    void OnSize() const { Invalidate(false); }
    void Changed(bool redraw) const;
    RECT BarRect(const RECT& client) const;

    Orientation m_orientation;
    int m_iPosition = 0;
    int m_iMinimum = 0;
    int m_iMaximum = 100;
    COLORREF m_crBar = GetSysColor(COLOR_WINDOWTEXT);
    COLORREF m_crBack = GetSysColor(COLOR_WINDOW);
};
