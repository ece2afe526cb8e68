#pragma once

#include "ui/framework/control_style.h"
#include "ui/framework/window_subclass.h"

#include <windows.h>

// A static control as a link: it takes the size of its text and reports a click to its parent as WM_COMMAND.
class CLinkLabel : public CControlStyle, private CWindowSubclass
{
public:
    // Null keeps the stored window.
    void Attach(HWND window);

    // The greatest width in pixels. Set it before the first text.
    void SetMaxSize(int pixels) { m_nMaxSize = pixels; }
    void SetCommandId(UINT id) { m_uCommandId = id; }

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSetText(LPCWSTR text);
    void OnPaint();

    int m_nMaxSize = 0;
    UINT m_uCommandId = 0;
};
