#pragma once

#include "core/base/string.h"

#include <windows.h>

// The root of dialogs, views and controls: a window handle that the object does not own.
// Without a window every operation does nothing and gives false, an empty text or an empty rectangle.
class CWndObject
{
public:
    CWndObject() = default;
    explicit CWndObject(HWND window) : m_hWnd(window) {}
    virtual ~CWndObject() = default;

    HWND GetHwnd() const { return m_hWnd; }
    void SetHwnd(HWND window) { m_hWnd = window; }

    // The control with that id, without a window when there is none: Item(IDOK).EnableWindow(false).
    CWndObject Item(int id) const;

    bool SetWindowText(LPCWSTR text) const;
    CString GetWindowText() const;
    // Sets a string of that module, or of the default one, as the text. False when the string is missing.
    bool SetResourceText(UINT id, HMODULE module = nullptr) const;

    // Both give what their Windows namesakes give: whether the window was visible, or disabled, before.
    bool ShowWindow(int command) const;
    bool EnableWindow(bool enable) const;

    void Show(bool show) const { ShowWindow(show ? SW_SHOW : SW_HIDE); }

    // Of a check box or radio button.
    void SetCheck(bool checked) const;
    bool IsChecked() const;

    // The window's rectangle in its parent's client coordinates (the screen's for a top-level window).
    RECT GetRectInParent() const;

    // Centres the window on an area of the primary screen's size at the foreground window's monitor.
    void CenterWindow(UINT extraFlags = 0) const;

    // Makes the window the foreground window. When Windows refuses, puts it on top of the others instead.
    void BringToForeground(UINT extraFlags = SWP_SHOWWINDOW) const;

protected:
    HWND m_hWnd = nullptr;
};
