#pragma once

#include "core/base/string.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// Reads from the driver's INI files: the profile file and the driver information file. A null or empty file, section
// or key counts as a missing value (Windows would read WIN.INI or list names instead).

// The value, cut to `capacity` - 1 characters; empty when missing.
CString ReadIniString(LPCWSTR section, LPCWSTR key, LPCWSTR file, DWORD capacity = MAX_PATH);

int ReadIniInt(LPCWSTR section, LPCWSTR key, int defaultValue, LPCWSTR file);

// The section's "key=value" lines in the file's order; nothing when they exceed the 32767 characters Windows allows.
std::optional<std::vector<std::wstring>> ReadIniSection(LPCWSTR section, LPCWSTR file);

// Sections of the driver information file.
inline constexpr wchar_t COMMON_DRIVER_SECTION[] = L"CommonDrvInfo";
inline constexpr wchar_t USER_MODE_DRIVER_SECTION[] = L"User Mode Printer Driver Information";
