#pragma once

#include "core/base/window_functions.h"

#include <windows.h>

// Runs a template in Windows' own modal loop, without the dialog framework's font, centring and unwinding. From
// WM_INITDIALOG on, the messages go to the object's DialogProc(window, message, wParam, lParam).
template <typename Dialog>
INT_PTR RunPlainDialog(HMODULE module, UINT templateId, HWND parent, Dialog& dialog)
{
    struct Binding
    {
        static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
        {
            if (message == WM_INITDIALOG)
                WrapSetWindowLong(window, DWL_USER, lParam);
            auto* bound = reinterpret_cast<Dialog*>(WrapGetWindowLong(window, DWL_USER));
            try
            {
                return bound ? bound->DialogProc(window, message, wParam, lParam) : FALSE;
            }
            catch (...)
            {
                // What it shows, or has stored, is incomplete.
                EndDialog(window, IDABORT);
                return FALSE;
            }
        }
    };
    return WrapDialogBoxParam(module, templateId, parent, Binding::Procedure, reinterpret_cast<LPARAM>(&dialog));
}
