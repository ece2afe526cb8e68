#pragma once

#include "core/base/string.h"

#include <vector>

// "C:\..." or "\\server\...": a path that depends on no current directory or drive.
bool IsAbsolutePath(LPCWSTR path);
// A file, not a folder.
bool FileExists(LPCWSTR path);
// Up to and with the last backslash; empty for a bare name.
CString FolderOfPath(const CString& path);
CString FileNameOfPath(const CString& path);
// Joins with one backslash. An unknown (empty) folder gives an empty path, never one in a drive's root.
CString JoinPath(const CString& folder, const CString& name);

// These are empty when Windows cannot tell.
CString GetModulePath(HMODULE module);
CString GetSystemFolder();
CString GetWindowsFolder();
CString GetCommonAppDataFolder(bool create = false);
CString GetCommonProgramFilesFolder();
// The only one of them that ends in a backslash.
CString GetTempFolder();

// The places where a library or program of this name may be: itself when it is absolute, else the host program's folder
// and the system folders. Never the current directory, and nowhere for "\name" and "C:name".
std::vector<CString> TrustedLocationsOf(LPCWSTR path);
