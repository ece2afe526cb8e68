#pragma once

#include "core/base/string.h"

#include <optional>

// The steps by which an installation registers a printer with the tray-icon program.

// The printer's "TrayIconEnable"; nothing when it has no target key with that value.
std::optional<DWORD> GetTrayIconInfo(LPCWSTR printerName);

// Finds or makes the printer's key in the local target list, and resets its basic values. Its path; empty on failure.
CString CreateMonitoringReg(LPCWSTR printerName);

// Has the tray-icon program started for the printer at every logon. The port stands in for an empty printer name.
void RegStartupEntry(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR portName, LPCWSTR modelId);

// Gives the installer up to three seconds to write the driver's ordering key.
void CheckInkOrderReg(LPCWSTR driverName);

// Starts the tray-icon program for the printer; with `iconEnable` 0 it is told to remove the icon.
bool ExecuteIcon(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId, DWORD iconEnable, bool install);

// Values of the driver key, found through the printer or else through the driver. Empty when not defined.
CString GetIconPath(LPCWSTR driverName, LPCWSTR printerName);
CString GetModelID(LPCWSTR driverName, LPCWSTR printerName);
