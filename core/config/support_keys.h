#pragma once

// The driver's support keys under HKEY_LOCAL_MACHINE, which have a subkey for each language. English comes first, then
// whichever has an answer. A text is empty when there is none.

#include "core/base/string.h"

// The support document on this computer, which exists.
CString FindSupportKeyFile(LPCWSTR driverName);

struct SupportUrl
{
    CString url;
    LPCWSTR source = nullptr; // where it was found, for the trace
};

// The support page: what the language module knows of the key, else what the key itself holds.
SupportUrl FindSupportUrl(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId);
