#pragma once

#include "core/base/string.h"

#include <windows.h>

// For a shared printer that the spooler names "\\CSR|server\...": "\\server\" and the name under which the server
// publishes it. Empty for any other printer, or when that name cannot be read.
CString GetDsPrinterName(HANDLE printer, LPCWSTR printerName);
