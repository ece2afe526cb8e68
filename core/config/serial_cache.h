#pragma once

#include "core/base/string.h"

// The machine remembers each printer's serial number and its SerialKind, as binary values of a CKOAUDFRegistryKey.
constexpr wchar_t REG_VALUE_SERIAL_DATA[] = L"SerialID_Data";
constexpr wchar_t REG_VALUE_SERIAL_KIND[] = L"SerialID_Kind";

inline CString GetSerialCacheKey(LPCWSTR driver, LPCWSTR printer)
{
    return FormatString(L"SOFTWARE\\KOLVE\\PRINTER\\%s\\%s", driver, printer);
}
