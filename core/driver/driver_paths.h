#pragma once

#include "core/base/string.h"

#include <windows.h>

// The driver's files and the values of its driver key, which its install-definition file defines. That file is found
// by printer name, or by driver name when `printer` is null or empty; the ByHandle forms use an open printer instead of
// opening it again. Each text result is empty on failure, and one that exceeds MAX_PATH is a failure.

// Values of the driver key that several places read.
inline constexpr wchar_t MODEL_ID_VALUE[] = L"ModelID";
inline constexpr wchar_t ORDERING_PROGRAM_VALUE[] = L"DepExe";    // the resident program, which also orders ink
inline constexpr wchar_t SMART_ORDERING_VALUE[] = L"SMRT_DUNEKA"; // the smart-ordering library

// Whether a file or a folder of that name exists.
bool IsFileExist(LPCWSTR path);

// "Software\KOLVE\WMX3\Driver\" and the driver's name.
CString GetDriverKey(LPCWSTR driver);

CString GetDriverKeyString(LPCWSTR valueName, LPCWSTR driver, LPCWSTR model, LPCWSTR printer);
CString GetDriverKeyStringByHandle(HANDLE handle, LPCWSTR valueName, LPCWSTR driver, LPCWSTR model, LPCWSTR printer);

// The generation of the communication library, 0 when not defined. Without `driver` the printer's own is taken.
DWORD GetKxapiVersion(LPCWSTR driver, LPCWSTR printer);
DWORD GetKxapiVersionByHandle(HANDLE handle, LPCWSTR driver, LPCWSTR printer);

// The install folder, which exists, with one trailing backslash.
CString GetInstallPath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer);
CString GetInstallPathByHandle(HANDLE handle, LPCWSTR driver, LPCWSTR model, LPCWSTR printer);

// An existing file: the one whose absolute path the value holds, else `defaultFile` in the install folder.
CString GetInstallFilePath(LPCWSTR valueName, LPCWSTR defaultFile, LPCWSTR driver, LPCWSTR model, LPCWSTR printer);
CString GetInstallFilePathByHandle(HANDLE handle, LPCWSTR valueName, LPCWSTR defaultFile, LPCWSTR driver, LPCWSTR model,
                                   LPCWSTR printer);

// The per-model profile file. It need not exist.
CString GetProfilePath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer);
CString GetProfilePathByHandle(HANDLE handle, LPCWSTR driver, LPCWSTR model, LPCWSTR printer);

// The driver library, the per-model library and the resource library for the user's language. They need not exist,
// and without an install folder the path begins with ".\", so load them with LoadDriverLibrary only.
CString GetPrnDllPath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer);
CString GetBmpResPath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer);
CString GetBmpResPathByHandle(HANDLE handle, LPCWSTR driver, LPCWSTR model, LPCWSTR printer);
CString GetResPath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer);

// The status agent and the communication service. They need not exist.
CString GetWmxSrvPath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer);
CString GetWmxSrvKxPath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer);

// The tray-icon, runner, settings and receiver programs, when they exist.
CString GetTrayIconExePath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer);
CString GetRunnerExePath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer);
CString GetEnvExePath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer);
CString GetReceiverExePath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer);
