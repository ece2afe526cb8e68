#pragma once

#include "core/base/handles.h"
#include "ui/framework/control_font.h"
#include "ui/framework/wnd_object.h"

#include <windows.h>

// The font and colours of one dialog control, which is bound with SetHwnd.
class CControlStyle : public CWndObject
{
public:
    void SetPointSize(int points) { m_font.pointSize = points; }
    void SetFaceName(LPCWSTR faceName) { m_font.faceName = faceName; }
    void SetWeight(int weight) { m_font.weight = weight; }
    void SetUnderline(bool underline) { m_font.underline = underline; }
    void SetTextColor(COLORREF color) { m_crText = color; }
    void SetBkColor(COLORREF color);

    COLORREF GetTextColor() const { return m_crText; }
    COLORREF GetBkColor() const { return m_crBack; }
    HBRUSH GetBkBrush() const;

    // Gives the control `font`, or else the style's own, which is made once. False without a control.
    bool ApplyFont(HFONT font = nullptr);

    // The dialog's answer to WM_CTLCOLORSTATIC for this control: sets the colours and returns the brush.
    INT_PTR OnCtlColor(HDC dc) const;

protected:
    ControlFont m_font;

private:
    COLORREF m_crText = GetSysColor(COLOR_BTNTEXT);
    COLORREF m_crBack = GetSysColor(COLOR_BTNFACE);
    UniqueBrush m_backBrush;
};
