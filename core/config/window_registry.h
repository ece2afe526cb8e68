#pragma once

#include "core/base/handles.h"
#include "core/base/string.h"

#include <windows.h>

// A table in shared memory that lets only one window of each kind open per printer, across a user's processes.

enum WindowKind : int
{
    WINDOW_KIND_PREFERENCES = 0,
    WINDOW_KIND_POPUP = 1,
    WINDOW_KIND_DETAIL = 2, // shares its place with WINDOW_KIND_POPUP
    WINDOW_KIND_PROGRESS = 3,
    WINDOW_KIND_ZMODE = 5, // has a place in the V7 table only
};

enum MultiExecuteResult : int
{
    MULTIEXEC_MAY_OPEN = 0, // the window is registered, or there is no table or no room to register it in
    MULTIEXEC_ALREADY_OPEN = 1,
    MULTIEXEC_ERROR = 2,
};

// Registers `window` for the printer (for the port, without a printer name) unless a living window has its place.
// `holder` receives that window; it is null otherwise, also when the kind has no place. `mapping` receives the handle
// that keeps the table alive, to be held for as long as the window lives.
MultiExecuteResult MultiExecuteCheck(LPCWSTR printer, LPCWSTR port, WindowKind kind, HWND window, HWND& holder,
                                     UniqueHandle& mapping);

// Gives the place up again. `mapping` stays open; a null one does nothing.
void ReleaseMapPrinter(HANDLE mapping, LPCWSTR printer, LPCWSTR port, WindowKind kind);

// The name of the table that the printer's driver asks for; empty when it names none.
CString GetPrinterMapFileName(LPCWSTR printer);

// The same, with the V5 table as the default.
CString GetMapFileName(LPCWSTR printer);
