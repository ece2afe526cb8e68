#pragma once

#include <windows.h>

// The interface of the driver's usage-log library, which keeps one file of counters per printer and window kind.

constexpr int AL_SUCCESS = 1;
constexpr int AL_ERROR_NOT_AVAILABLE = 0;
constexpr int AL_ERROR_FILE_NOT_EXIST = -1;
constexpr int AL_ERROR_TIMEOUT = -2;
constexpr int AL_ERROR_DIR_NOT_EXIST = -3;
constexpr int AL_ERROR_WRONG_VERSION_LATE = -4; // the file is of a later version than the caller's
constexpr int AL_ERROR_WRONG_VERSION_OLD = -5;
constexpr int AL_ERROR_BUFFER = -7; // no buffer, or too small a one; the size receives what is needed

// Characters in the buffer into which ReadLog writes the file's version.
constexpr size_t AL_VERSION_CAPACITY = 16;

using GetExtEscapeDeviceIDFn = int WINAPI(LPCWSTR printer, LPWSTR model, DWORD* size);
using ReadLogFn = int WINAPI(LPCWSTR model, LPCWSTR file, DWORD* count, DWORD* counters, LPWSTR version, DWORD timeout);
using IncrementMultiLogFn = int WINAPI(LPCWSTR model, LPCWSTR file, DWORD count, const DWORD* counters, LPCWSTR version,
                                       DWORD timeout);
// `counters` is the whole array, of which `count` words from `first` on are stored.
using SetMultiLogValueFn = int WINAPI(LPCWSTR model, LPCWSTR file, DWORD first, DWORD count, const DWORD* counters,
                                      LPCWSTR version, DWORD timeout);
using CreateLogFileFn = int WINAPI(LPCWSTR model, LPCWSTR file, DWORD count, const DWORD* counters, LPCWSTR version,
                                   DWORD timeout, DWORD reserved);
