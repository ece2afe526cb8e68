#pragma once

#include <windows.h>

inline HWND WrapCreateDialogParam(HINSTANCE module, UINT templateId, HWND parent, DLGPROC procedure, LPARAM parameter)
{
    return CreateDialogParamW(module, MAKEINTRESOURCEW(templateId), parent, procedure, parameter);
}

inline INT_PTR WrapDialogBoxParam(HINSTANCE module, UINT templateId, HWND owner, DLGPROC procedure, LPARAM parameter)
{
    return DialogBoxParamW(module, MAKEINTRESOURCEW(templateId), owner, procedure, parameter);
}

inline LONG WrapGetWindowLong(HWND window, int index)
{
    return GetWindowLongW(window, index);
}

inline LONG WrapSetWindowLong(HWND window, int index, LONG value)
{
    return SetWindowLongW(window, index, value);
}

inline LRESULT WrapCallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(procedure, window, message, wParam, lParam);
}

// Marks a window for FindWindowByProp: the property's value is the window's own handle.
inline bool WrapSetProp(HWND window, LPCWSTR property)
{
    return SetPropW(window, property, window);
}

// The window named by the property of the first top-level window, of any process, that carries it and whose caption
// is exactly the given one (null: any caption). Null when there is none.
HWND FindWindowByProp(LPCWSTR property, LPCWSTR caption);

// MessageBoxW, laid out from right to left when the text or the caption has such a character.
int MessageBoxRtl(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
