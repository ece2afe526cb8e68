#pragma once

#include "core/base/string.h"

#include <windows.h>

// The tray-icon program of a printer: the entry that starts it at every logon, and its start now.

// Under HKEY_CURRENT_USER.
inline constexpr wchar_t STARTUP_KEY[] = L"software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The name of the printer's value in that key: its target key below the lists' common parent, such as
// "KOLTarget\P0000000000000000". The port stands in for an empty printer name. Empty when there is no target key.
CString GetStartupEntryName(LPCWSTR printer, LPCWSTR port = nullptr);

// The value's data: the program, its /KOT and /M options, and `moreOptions`, which begin with their own blank. Empty,
// and not to be written, without a program or a name, with a quote in a text, and from `capacity` characters upwards.
CString FormatStartupCommand(const CString& program, const CString& entryName, LPCWSTR model, int capacity,
                             LPCWSTR moreOptions = L"");

// Writes or removes the printer's entry, and removes one of the older kind, which is named after the printer.
// Failures are silent: the result is always true.
bool UpdateStartupEntry(bool enable, LPCWSTR printer, LPCWSTR driver, LPCWSTR port, LPCWSTR model);

// Has the tray-icon program show the printer's icon, or remove it. True when the program was started.
bool ExecuteIconProgram(bool enable, LPCWSTR printer, LPCWSTR driver, LPCWSTR port, LPCWSTR model);
