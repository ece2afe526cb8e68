#pragma once

#include "core/base/string.h"

#include <windows.h>

#include <optional>

// What the spooler and the driver know of a printer. A text is empty on failure.

CString GetPrinterDriverName(LPCWSTR printer);
CString GetPrinterDriverNameByHandle(HANDLE handle);

struct PrinterDriverAndPort
{
    CString driver;
    CString port;
};

// Nothing when neither name is known.
std::optional<PrinterDriverAndPort> GetPrinterDriverAndPort(LPCWSTR printer);

// The driver information file, which the spooler calls the driver's data file.
CString GetDriverDataFile(LPCWSTR printer);

// The model identifier that the driver defines. Without `driver` the printer's own is taken.
CString GetPrivateModelID(LPCWSTR printer, LPCWSTR driver = nullptr);
CString GetPrivateModelIDByHandle(HANDLE handle, LPCWSTR printer, LPCWSTR driver = nullptr);
