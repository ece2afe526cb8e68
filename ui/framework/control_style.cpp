#include "ui/framework/control_style.h"

void CControlStyle::SetBkColor(COLORREF color)
{
    m_crBack = color;
    m_backBrush.reset(CreateSolidBrush(color));
}

HBRUSH CControlStyle::GetBkBrush() const
{
    return m_backBrush ? m_backBrush.get() : GetSysColorBrush(COLOR_BTNFACE);
}

bool CControlStyle::ApplyFont(HFONT font)
{
    return m_font.Apply(m_hWnd, font, GetParent(m_hWnd));
}

INT_PTR CControlStyle::OnCtlColor(HDC dc) const
{
    ::SetTextColor(dc, m_crText);
    ::SetBkColor(dc, m_crBack);
    return reinterpret_cast<INT_PTR>(GetBkBrush());
}
