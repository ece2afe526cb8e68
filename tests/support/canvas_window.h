#pragma once

#include "core/base/handles.h"
#include "tests/support/window_driver.h"

#include <windows.h>

#include <vector>

namespace test
{

struct Notification
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;

    bool operator==(const Notification&) const = default;
};

// A plain visible window on the test's own thread, as the parent of controls under test.
class CanvasWindow
{
public:
    CanvasWindow(int width, int height);

    HWND Handle() const { return m_window.get(); }

    // The class is the system's or one of this module.
    HWND Add(LPCSTR className, RECT place, DWORD style = 0, HMODULE module = nullptr) const;

    // Paints what is due, then reads a pixel of the control.
    COLORREF Pixel(HWND control, int x, int y) const;
    void Screenshot(LPCWSTR name) const;

    // Every WM_COMMAND and WM_HSCROLL since the last call.
    std::vector<Notification> TakeNotifications() { return std::exchange(m_notifications, {}); }

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint() const;

    std::vector<Notification> m_notifications;
    Unique<HWND, DestroyWindow> m_window;
};

} // namespace test
