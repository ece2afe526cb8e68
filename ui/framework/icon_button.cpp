#include "ui/framework/icon_button.h"

#include "core/app/app.h"
#include "ui/framework/gdi.h"

namespace
{
constexpr int PRESSED_TEXT_SHIFT = 2;
constexpr int FOCUS_INSET = 4;

void DrawFrame(HDC dc, const RECT& whole, UINT state)
{
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW);
    const auto [left, top, right, bottom] = whole;

    FrameSolidRect(dc, {left, top, right - 1, bottom - 1}, shadow);
    FrameSolidRect(dc, whole, light);
    DrawLines(dc, dark, {{right - 1, top}, {right - 1, bottom}});
    DrawLines(dc, dark, {{left, bottom - 1}, {right, bottom - 1}});

    if (state & ODS_SELECTED)
    {
        FrameSolidRect(dc, whole, dark);
        FrameSolidRect(dc, Inset(whole, 1), shadow);
    }
    else if (state & ODS_FOCUS)
    {
        FrameSolidRect(dc, {left, top, right - 2, bottom - 2}, shadow);
        FrameSolidRect(dc, {left + 1, top + 1, right, bottom}, light);
        FrameSolidRect(dc, whole, dark);
        FrameSolidRect(dc, {left, top, right - 1, bottom - 1}, dark);
    }
}
} // namespace

void CIconButton::Attach(HWND window)
{
    if (window)
        m_hWnd = window;
    Subclass(m_hWnd);
}

void CIconButton::LoadText(UINT stringId)
{
    SetCaption(LoadResourceString(stringId, GetResourceModule()));
}

void CIconButton::SetCaption(const CString& caption)
{
    m_csText = caption;
    SetWindowText(caption);
}

void CIconButton::SetFaceBrush(COLORREF color)
{
    if (!m_faceBrush)
        m_faceBrush.reset(CreateSolidBrush(color));
}

void CIconButton::DrawItem(const DRAWITEMSTRUCT& item) const
{
    const RECT face = Inset(item.rcItem, 1);
    SetBkMode(item.hDC, TRANSPARENT);
    FillRect(item.hDC, &face, m_faceBrush ? m_faceBrush.get() : GetSysColorBrush(COLOR_BTNFACE));
    DrawFrame(item.hDC, item.rcItem, item.itemState);

    // After a mere change of focus the caption comes back with the repaint that WindowProc asks for.
    if (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT))
        DrawCaption(item);
    if (item.itemState & ODS_FOCUS)
    {
        const RECT focus = Inset(item.rcItem, FOCUS_INSET);
        DrawFocusRect(item.hDC, &focus);
    }
}

void CIconButton::DrawCaption(const DRAWITEMSTRUCT& item) const
{
    const CSelectObject useFont(item.hDC, m_font.handle.get());
    RECT place = item.rcItem;
    if (item.itemState & ODS_SELECTED)
        OffsetRect(&place, PRESSED_TEXT_SHIFT, PRESSED_TEXT_SHIFT);
    DrawTextW(item.hDC, m_csText, m_csText.GetLength(), &place, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

LRESULT CIconButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS)
        InvalidateRect(m_hWnd, nullptr, FALSE);
    return CallPreviousProc(message, wParam, lParam);
}
