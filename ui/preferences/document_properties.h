#pragma once

#include <windows.h>

// Shows the driver's document properties for a printer of the calling program, and stores what the user confirms as
// the printer's defaults. True when that was stored.
bool CallDocumentProperties(LPCWSTR printerName);
