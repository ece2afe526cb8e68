#pragma once

#include <windows.h>

// The interface of the driver's URL redirect module.

// The pages that this library knows by name. Callers may ask for others.
enum UrlCategory : DWORD
{
    UL_CT_BUYINK = 2,
    UL_CT_ELINK = 6,
    UL_CT_SMART = 7,
    UL_CT_SINTRO = 11,
    UL_CT_WPERRMSG = 29,
    UL_CT_INKPAD = UL_CT_WPERRMSG,
    UL_CT_MAIL = 38,
    UL_CT_WPBANNER = 65,
};

// UL_GetURL2W takes the printer's name and UL_GetURLW the model's. Returns the length of the address in characters,
// without the terminator; 0 or less when there is none.
using UL_GetURLFn = int WINAPI(DWORD category, LPCWSTR name, LPCWSTR additional, LPWSTR* url);

// Releases an address. A module without this function allocates with GlobalAlloc.
using UL_freeWFn = void WINAPI(LPWSTR url);
