#pragma once

#include <windows.h>

// The usage-information library exports by ordinal only. These five are called, each like the registry function of
// the same name.
constexpr WORD KOAUDF_ORDINAL_CREATE_KEY = 2;
constexpr WORD KOAUDF_ORDINAL_OPEN_KEY = 4;
constexpr WORD KOAUDF_ORDINAL_CLOSE_KEY = 7;
constexpr WORD KOAUDF_ORDINAL_QUERY_VALUE = 11;
constexpr WORD KOAUDF_ORDINAL_SET_VALUE = 15;

// These are never called, but a library that lacks one is not trusted with the table that it belongs to.
constexpr WORD KOAUDF_UNCALLED_WIDE_ORDINALS[] = {6, 9, 13, 17, 19};
constexpr WORD KOAUDF_UNCALLED_SECOND_ORDINAL = 20;

using KOAUDFCreateKeyFn = LONG WINAPI(HKEY root, LPCWSTR subkey, DWORD reserved, LPWSTR className, DWORD options,
                                      REGSAM access, SECURITY_ATTRIBUTES* security, HKEY* key, DWORD* disposition);
using KOAUDFOpenKeyFn = LONG WINAPI(HKEY root, LPCWSTR subkey, DWORD options, REGSAM access, HKEY* key);
using KOAUDFCloseKeyFn = LONG WINAPI(HKEY key);
using KOAUDFQueryValueFn = LONG WINAPI(HKEY key, LPCWSTR name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
using KOAUDFSetValueFn = LONG WINAPI(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
