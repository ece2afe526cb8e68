#include "ui/framework/progress_bar.h"

#include "ui/framework/gdi.h"

#include <algorithm>
#include <cstdint>

void CProgressBar::Attach(HWND window)
{
    if (window)
        m_hWnd = window;
    Subclass(m_hWnd);
}

void CProgressBar::SetRange(int minimum, int maximum, bool redraw)
{
    m_iMinimum = minimum;
    m_iMaximum = maximum;
    Changed(redraw);
}

void CProgressBar::SetPos(int position, bool redraw)
{
    m_iPosition = position;
    Changed(redraw);
}

void CProgressBar::SetBarColor(COLORREF color, bool redraw)
{
    m_crBar = color;
    Changed(redraw);
}

void CProgressBar::SetBkColor(COLORREF color, bool redraw)
{
    m_crBack = color;
    Changed(redraw);
}

void CProgressBar::Invalidate(bool erase) const
{
    if (m_hWnd)
        InvalidateRect(m_hWnd, nullptr, erase);
}

void CProgressBar::Changed(bool redraw) const
{
    if (redraw)
        Invalidate(false);
}

LRESULT CProgressBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SIZE)
        OnSize();
    else if (message == WM_PAINT)
        Paint(CPaintDC(m_hWnd));
    else
        CallPreviousProc(message, wParam, lParam);
    return 0;
}

void CProgressBar::Paint(HDC dc) const
{
    const RECT client = ClientRectOf(m_hWnd);
    const RECT bar = BarRect(client);
    RECT rest = {};
    SubtractRect(&rest, &client, &bar);
    FillSolidRect(dc, rest, m_crBack);
    FillSolidRect(dc, bar, m_crBar);
}

RECT CProgressBar::BarRect(const RECT& client) const
{
    const int64_t done = int64_t{std::min(m_iPosition, m_iMaximum)} - m_iMinimum;
    if (done <= 0)
        return {};

    const bool horizontal = m_orientation == LEFT_TO_RIGHT || m_orientation == RIGHT_TO_LEFT;
    const int lastPixel = (horizontal ? Width(client) : Height(client)) - 1;
    const int length = static_cast<int>(done * lastPixel / (int64_t{m_iMaximum} - m_iMinimum)) + 1;

    RECT bar = client;
    switch (m_orientation)
    {
    case LEFT_TO_RIGHT:
        bar.right = client.left + length;
        break;
    case TOP_TO_BOTTOM:
        bar.bottom = client.top + length;
        break;
    case RIGHT_TO_LEFT:
        bar.left = client.right - length;
        break;
    case BOTTOM_TO_TOP:
        bar.top = client.bottom - length;
        break;
    }
    return bar;
}
