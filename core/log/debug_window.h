#pragma once

#include <windows.h>

// A window that collects diagnostic listings. Nothing in the library sets it; a developer does, in a debugger.
extern HWND g_hDebugTextWnd;

// Adds to the text of that window, if there is one.
void AppendDebugWindowText(LPCWSTR text);
