#include "ui/framework/window_subclass.h"

#include "core/base/window_functions.h"

void CWindowSubclass::Subclass(HWND window)
{
    Unsubclass();
    if (!window)
        return;
    m_hSubclassed = window;
    WrapSetWindowLong(window, GWL_USERDATA, reinterpret_cast<LONG>(this));
    m_pfnPrevious =
        reinterpret_cast<WNDPROC>(WrapSetWindowLong(window, GWL_WNDPROC, reinterpret_cast<LONG>(StaticWindowProc)));
}

LRESULT CWindowSubclass::CallPreviousProc(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return WrapCallWindowProc(m_pfnPrevious, m_hSubclassed, message, wParam, lParam);
}

LRESULT CALLBACK CWindowSubclass::StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<CWindowSubclass*>(WrapGetWindowLong(window, GWL_USERDATA));
    if (!self)
        return 0;
    if (message == WM_NCDESTROY)
    {
        self->Unsubclass();
        return WrapCallWindowProc(self->m_pfnPrevious, window, message, wParam, lParam);
    }
    try
    {
        return self->WindowProc(message, wParam, lParam);
    }
    catch (...)
    {
        return 0;
    }
}

void CWindowSubclass::Unsubclass()
{
    if (!m_hSubclassed)
        return;
    WrapSetWindowLong(m_hSubclassed, GWL_WNDPROC, reinterpret_cast<LONG>(m_pfnPrevious));
    WrapSetWindowLong(m_hSubclassed, GWL_USERDATA, 0);
    m_hSubclassed = nullptr;
}
