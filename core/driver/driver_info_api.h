#pragma once

#include <windows.h>

// The interfaces of the driver-settings module (KODM_) and the driver-information module (KODI2_). A module counts
// only when it exports every listed name, although few of them are called.

inline constexpr const char* KODM_EXPORTS[] = {
    "KODM_OpenW",    "KODM_GetDriverInfo", "KODM_GetCommandLevel", "KODM_GetRange",
    "KODM_GetData",  "KODM_SetData",       "KODM_CreateDC",        "KODM_ResetDC",
    "KODM_DeleteDC", "KODM_GetDevMode",    "KODM_UpdateDevMode",   "KODM_Close",
};

using KODM_CloseFn = int WINAPI(HANDLE handle);
using KODM_DeleteDCFn = int WINAPI(HANDLE handle, HDC dc);

inline constexpr const char* KODI2_EXPORTS[] = {
    "KODI2_OpenW",
    "KODI2_Close",
    "KODI2_GetDriverInfo",
    "KODI2_GetSupportFunction",
    "KODI2_GetFunctionInfo",
    "KODI2_GetRange",
    "KODI2_GetData",
    "KODI2_SetData",
    "KODI2_GetAttributeValue",
    "KODI2_GetRscStringW",
    "KODI2_GetDevModeW",
    "KODI2_SetDevModeW",
};

constexpr int KODI2_SUCCESS = 0;
constexpr int KODI2_ERROR = -1;

// The two selectors with which KODI2_GetRscStringW gives the names of paper sizes.
constexpr DWORD KODI2_RSC_KIND = 1;
constexpr DWORD KODI2_RSC_PAPER_SIZE = 9;

using KODI2_OpenWFn = int WINAPI(LPCWSTR printer, LPCWSTR port, DWORD reserved, HANDLE* handle);
using KODI2_CloseFn = int WINAPI(HANDLE handle);
// Without a buffer `size` receives the text's length in characters.
using KODI2_GetRscStringWFn = int WINAPI(HANDLE handle, DWORD kind, DWORD group, DWORD number, LPWSTR text,
                                         DWORD* size);
