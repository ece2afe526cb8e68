#pragma once

#include "core/base/string.h"
#include "core/config/ordering_settings.h"

// The driver's resident program, as the caller of this library.

// Whether the driver names the calling program as the one that its monitoring belongs to.
bool IsMyTargetPrinter(LPCWSTR name, ParamType nameType);

// Starts the calling program once more for each printer of the driver, to order ink. "MENU" is the only mode.
// False for another one, and when the printers cannot be listed.
bool ExecuteInkOrderWithSameDrivers(LPCWSTR driverName, LPCWSTR modelId, LPCWSTR mode);

// ExecuteProgram, with the command line in the trace.
bool Execute(LPCWSTR program, LPCWSTR arguments);
