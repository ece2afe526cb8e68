#pragma once

#include <windows.h>

// A base for objects that take over a control's window procedure, through its GWL_USERDATA slot.
// Object and window may go in either order.
class CWindowSubclass
{
public:
    CWindowSubclass(const CWindowSubclass&) = delete;
    CWindowSubclass& operator=(const CWindowSubclass&) = delete;

protected:
    CWindowSubclass() = default;
    ~CWindowSubclass() { Unsubclass(); }

    // Lets go of an earlier window first.
    void Subclass(HWND window);

    // An exception counts as 0.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    LRESULT CallPreviousProc(UINT message, WPARAM wParam, LPARAM lParam) const;

private:
    static LRESULT CALLBACK StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Unsubclass();

    HWND m_hSubclassed = nullptr;
    WNDPROC m_pfnPrevious = nullptr;
};
