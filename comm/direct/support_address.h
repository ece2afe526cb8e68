#pragma once

// The web addresses of a printer's support and ordering pages: from the driver's registry keys, or from its URL
// redirect module. The two categories that report the ink levels block while the printer is asked.

#include "core/base/string.h"
#include "core/driver/url_redirect_api.h"

struct SupportAddressRequest
{
    LPCWSTR printer;
    LPCWSTR driver;
    LPCWSTR port;
    LPCWSTR model;
    DWORD category;               // a UrlCategory, or another that the module knows; only the low byte counts
    LPCWSTR additional = nullptr; // for the address's query
};

// Both store the names in the base information, and return a WMX_URL_ result of the public header. `size` counts bytes,
// the terminator included, and receives the address's size whenever there is an address.

// The work of PrGetGoKolveUrl. A null buffer is too small.
int CopySupportAddress(const SupportAddressRequest& request, LPWSTR buffer, int& size);

// The work of PrGetGoKolveUrl2. `url` is empty without an address.
int GetSupportAddress(const SupportAddressRequest& request, CString& url, int* size = nullptr);
