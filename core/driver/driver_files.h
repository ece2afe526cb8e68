#pragma once

#include "core/base/string.h"

#include <windows.h>

// Where a printer driver's files are. All is empty when the spooler does not tell.
struct DriverFiles
{
    DriverFiles() = default;

    // A data file without a folder lies in the directory.
    DriverFiles(const CString& driverName, const CString& driverDirectory, const CString& dataFile);

    // The name alone when the directory is unknown.
    CString PathOf(const CString& fileName) const;

    CString name;
    CString directory; // without a closing backslash
    CString infoFile;
};

// The text before the last backslash; empty when there is none.
CString DirectoryOf(const CString& path);

DriverFiles GetDriverFilesByHandle(HANDLE printer);
DriverFiles GetDriverFilesByPrinter(LPCWSTR printerName);

// The name must match in letter case too.
DriverFiles GetDriverFilesByName(const CString& driverName);
