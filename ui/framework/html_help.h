#pragma once

#include <windows.h>
#include <htmlhelp.h>

// Where the HTML Help control is registered, under HKEY_CLASSES_ROOT, and what it exports.
constexpr char HTML_HELP_SERVER_KEY[] = "CLSID\\{ADB880A6-D8FF-11CF-9377-00AA003B7A11}\\InprocServer32";
constexpr WORD HTML_HELP_ORDINAL = 15;
using HtmlHelpFn = HWND(WINAPI*)(HWND window, LPCWSTR file, UINT command, DWORD_PTR data);

// Gives an HH_ command to the system's HTML Help control, which is loaded at the first call and stays.
// Returns the help window, or null; always null once the control has failed to load.
HWND CallHtmlHelp(HWND window, LPCWSTR file, UINT command, DWORD_PTR data);
