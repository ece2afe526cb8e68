#pragma once

#include "core/base/string.h"

// The printer's name out of a device string such as "name,driver,port".
CString SplitPrinterFriendlyName(const CString& source);

// The name under which the spooler lists the printer, which may also be given by a share name; else the fallback.
CString GetRealFriendlyName(const CString& printerName, const CString& fallback);
