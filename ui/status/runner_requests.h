#pragma once

#include <windows.h>

class CTraceScope;

// For the status window, the driver's runner program may be asked to show a dialog of this library in a
// process of its own. A failure is only traced.

// The first promotion, for a user who has not answered it yet. Marks the printer's first view on the way.
void RequestFirstPromotion(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId, LPCWSTR profileFile,
                           const CTraceScope& trace);

// The offer of a tray icon, when the printer is to have one but nothing starts it at logon.
void RequestEntryIconDialog(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId, const CTraceScope& trace);

// The print notification, unless the printer's is open already.
void RequestPrintNotifyDialog(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId, const CTraceScope& trace);
