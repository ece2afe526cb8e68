#pragma once

#include "ui/framework/wnd_object.h"

#include <windows.h>
#include <memory>

// What a custom control paints where it has drawn nothing.
constexpr COLORREF CONTROL_BACKGROUND = RGB(0, 128, 128);

// The procedure of an ANSI window class whose windows each own a Control, kept in their first extra word from
// WM_CREATE to WM_DESTROY. Control is built from the window and has HandleMessage(message, wParam, lParam).
// A window whose object cannot be built is not created.
template <typename Control>
LRESULT CustomControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    constexpr int OBJECT_SLOT = 0;
    constexpr LRESULT REFUSE_CREATION = -1;
    try
    {
        if (message == WM_CREATE)
        {
            SetWindowLongA(window, OBJECT_SLOT, reinterpret_cast<LONG>(std::make_unique<Control>(window).release()));
            return 0;
        }
        if (message == WM_DESTROY)
        {
            const std::unique_ptr<Control> last(reinterpret_cast<Control*>(SetWindowLongA(window, OBJECT_SLOT, 0)));
            return 0;
        }
        auto* control = reinterpret_cast<Control*>(GetWindowLongA(window, OBJECT_SLOT));
        return control ? control->HandleMessage(message, wParam, lParam)
                       : DefWindowProcA(window, message, wParam, lParam);
    }
    catch (...)
    {
        return message == WM_CREATE ? REFUSE_CREATION : 0;
    }
}

// Has the parent repaint what lies under the control, and the control after it.
inline void InvalidateInParent(HWND control)
{
    const RECT place = CWndObject(control).GetRectInParent();
    if (const HWND parent = GetParent(control))
        RedrawWindow(parent, &place, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}
