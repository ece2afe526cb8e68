#pragma once

#include "core/base/handles.h"
#include "core/base/string.h"

#include <windows.h>

// The description of a control's own font, and the font once it has been made.
struct ControlFont
{
    // Gives the control `font`. Without one it gets the described font, made at the first call for the resolution
    // of `measuredOn`. False without a control.
    bool Apply(HWND control, HFONT font, HWND measuredOn);

    CString faceName = L"MS Shell Dlg 2";
    int pointSize = 8;
    int weight = FW_DONTCARE;
    bool underline = false;
    UniqueFont handle;
};
