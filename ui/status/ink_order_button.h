#pragma once

#include "ui/framework/icon_button.h"

#include <windows.h>

constexpr COLORREF INK_ORDER_COLOR = RGB(255, 204, 0);

// The highlighted button that leads to the ink shop. It shows only where the driver has one.
class CInkOrderButton : public CIconButton
{
public:
    void Initialize(HWND button);

    // Takes effect with the next ShowIfOffered.
    void SetOffered(bool offered) { m_bOffered = offered; }
    void ShowIfOffered(bool show) const { Show(show && m_bOffered); }

private:
    bool m_bOffered = false;
};
