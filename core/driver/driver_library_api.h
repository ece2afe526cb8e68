#pragma once

#include <windows.h>

// What this library calls in the driver library, the "PrnDll" of the profile file.

// Writes a newly registered printer's defaults; 0 on success. It may call back into this library.
using DriverSetRegDefaultValueFn = int WINAPI(LPCWSTR printer, LPCWSTR driver, LPCWSTR port, LPCWSTR model,
                                              LPCWSTR profileFile, DWORD reserved1, DWORD reserved2);

constexpr int SERIAL_ID_BUFFER_TOO_SMALL = -59; // the size receives what is needed
constexpr int SERIAL_ID_NOT_CACHED = -65;

// Gives the printer's serial number, from the cache or from the printer; negative on failure.
using DriverGetSerialID2Fn = int __cdecl(LPCWSTR printer, BYTE* serial, DWORD* size, BYTE* kind, BOOL useCache);
