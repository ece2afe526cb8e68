/*
 * Hosts controls under test in a bare dialog. The constructor stores the object in the dialog's
 * window data, where DialogProc finds it to record notifications. Pixels and screenshots are taken
 * only after due paint messages have been dispatched.
 */
#include "tests/support/canvas_window.h"

#include "ui/framework/gdi.h"

namespace test
{

CanvasWindow::CanvasWindow(int width, int height)
{
    // Windows wants a template aligned to a DWORD and followed by menu, class and title; three
    // zero words stand for none, the standard dialog class and no title.
    alignas(DWORD) const struct
    {
        DLGTEMPLATE dialog;
        WORD menuClassAndTitle[3];
    } empty = {{.style = WS_POPUP}, {}};
    m_window.reset(CreateDialogIndirectW(nullptr, &empty.dialog, nullptr, DialogProc));
    // Messages that arrive during creation come before this and find a null pointer, so DialogProc
    // doesn't record them.
    SetWindowLongW(Handle(), DWL_USER, reinterpret_cast<LONG>(this));
    SetWindowPos(Handle(), HWND_TOP, 0, 0, width, height, SWP_SHOWWINDOW);
}

HWND CanvasWindow::Add(LPCSTR className, RECT place, DWORD style, HMODULE module) const
{
    return CreateWindowA(className, "", WS_CHILD | WS_VISIBLE | style, place.left, place.top, Width(place),
                         Height(place), Handle(), nullptr, module, nullptr);
}

COLORREF CanvasWindow::Pixel(HWND control, int x, int y) const
{
    Paint();
    return Window(control).Pixel(x, y);
}

void CanvasWindow::Screenshot(LPCWSTR name) const
{
    Paint();
    Window(Handle()).Screenshot(name);
}

// Through the queue, as in a running program: painting one control may invalidate another.
void CanvasWindow::Paint() const
{
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE))
        DispatchMessageW(&message);
}

INT_PTR CALLBACK CanvasWindow::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* canvas = reinterpret_cast<CanvasWindow*>(GetWindowLongW(window, DWL_USER));
    if (canvas && (message == WM_COMMAND || message == WM_HSCROLL))
        canvas->m_notifications.push_back({message, wParam, lParam});
    // FALSE leaves the message, recorded or not, to the default dialog handling.
    return FALSE;
}

} // namespace test
