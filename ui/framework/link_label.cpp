#include "ui/framework/link_label.h"

#include "ui/framework/gdi.h"

#include <algorithm>

void CLinkLabel::Attach(HWND window)
{
    if (window)
        m_hWnd = window;
    Subclass(m_hWnd);
}

LRESULT CLinkLabel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SETTEXT:
        OnSetText(reinterpret_cast<LPCWSTR>(lParam));
        DefWindowProcW(m_hWnd, message, wParam, lParam);
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_SETCURSOR:
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return 0;
    case WM_LBUTTONUP:
        SendMessageW(GetParent(m_hWnd), WM_COMMAND, m_uCommandId, lParam);
        return 0;
    default:
        // A static control's own procedure would let the mouse through to the parent.
        return DefWindowProcW(m_hWnd, message, wParam, lParam);
    }
}

void CLinkLabel::OnSetText(LPCWSTR text)
{
    const SIZE extent = MeasureText(CClientDC(m_hWnd), m_font.handle.get(), text).value_or(SIZE{});
    const RECT place = GetRectInParent();
    MoveWindow(m_hWnd, place.left, place.top, std::min<int>(extent.cx, m_nMaxSize), extent.cy, TRUE);
    InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CLinkLabel::OnPaint()
{
    const CPaintDC dc(m_hWnd);
    const CSelectObject useFont(dc, m_font.handle.get());
    const CString text = GetWindowText();
    OnCtlColor(dc);
    TextOutW(dc, 0, 0, text, text.GetLength());
}
