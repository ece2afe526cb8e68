#pragma once

#include <windows.h>

// The interface of the driver's language module.

constexpr int LMW_SUCCESS = 1;
constexpr int LMW_ERROR = -1;
constexpr int LMW_ERROR_BUFFER = -6; // no buffer, or too small a one; the size receives what is needed

enum LmwInitKind : DWORD
{
    LMW_INIT_DRIVER = 1,  // LmwDriverInit
    LMW_INIT_PRINTER = 2, // LmwPrinterInit
};

constexpr LANGID LMW_USER_LANGUAGE = 0xFFFF;

struct LmwDriverInit
{
    LPCWSTR driverName;
    LPCWSTR dataFile;
    LANGID language;
    WORD padding;
};

struct LmwPrinterInit
{
    LmwDriverInit driver;
    DWORD reserved;
    LPCWSTR printerName;
    HANDLE printer;
};
static_assert(sizeof(LmwPrinterInit) == 24);

enum LmwInfoKind : DWORD
{
    LMW_INFO_VALUE = 1,    // in: one DWORD that selects the value
    LMW_INFO_INK_CODE = 2, // in: a colour key and its length in characters
    LMW_INFO_URL = 3,      // in: LmwUrlQuery
    LMW_INFO_RID = 6,
    LMW_INFO_REGION = 7,
};

// Selects the module's LANGID with LMW_INFO_VALUE.
constexpr DWORD LMW_VALUE_LANGUAGE_ID = 5;

// Names an address by the place it has in the registry, under HKEY_LOCAL_MACHINE.
struct LmwUrlQuery
{
    LPCWSTR keyPath;
    LPCWSTR valueName;
};
static_assert(sizeof(LmwUrlQuery) == 8);

using LMWInitializeFn = int WINAPI(DWORD kind, const void* block, HANDLE* context);
using LMWUnInitializeFn = int WINAPI(HANDLE context);
using LMWGetLibraryPathFn = int WINAPI(HANDLE context, LPCWSTR section, LPCWSTR key, LPWSTR path, DWORD size);
// The size of a text counts characters, the terminator included.
using LMWGetInformationFn = int WINAPI(HANDLE context, DWORD kind, const void* input, DWORD inputSize, void* output,
                                       DWORD* outputSize);
