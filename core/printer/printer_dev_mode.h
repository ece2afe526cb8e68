#pragma once

#include <windows.h>
#include <winspool.h>

// The levels of printer information that carry a device mode.
enum PrinterInfoLevel : DWORD
{
    PRINTER_LEVEL_PRINTER = 2,         // the whole record, whose device mode is the printer's present default
    PRINTER_LEVEL_GLOBAL_DEFAULTS = 8, // the default of every user
    PRINTER_LEVEL_USER_DEFAULTS = 9,   // the calling user's own default
};

// The device mode in a record that the spooler gave for the level. Null for no record, a record without one, or a
// level that has none.
DEVMODEW* DevModeOfRecord(DWORD level, const void* record);

// Stores the device mode as the printer's default at PRINTER_LEVEL_GLOBAL_DEFAULTS or PRINTER_LEVEL_USER_DEFAULTS.
// False for another level.
bool StoreDefaultDevMode(HANDLE printer, PrinterInfoLevel level, DEVMODEW* devMode);
