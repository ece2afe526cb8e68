#pragma once

#include "core/base/string.h"

#include <windows.h>

// What a DWORD look-up gives when the value is not defined as a number. A defined -1 looks the same.
constexpr DWORD DAT_NO_VALUE = 0xFFFFFFFF;

// Answers questions about the driver's registry keys from the install-definition file that the installer fills them
// from; the registry itself is never read. Every look-up finds and parses the file anew, on any thread. Each failure,
// an empty argument among them, gives empty text or DAT_NO_VALUE.
class CDatReader
{
public:
    // These find nothing while the driver's installer runs.
    static CString GetPrivateRegString(const CString& printerName, const CString& keyPath, const CString& valueName);
    static DWORD GetPrivateRegDword(const CString& printerName, const CString& keyPath, const CString& valueName);

    // The driver name must match in letter case too.
    static CString GetPrivateRegStringByDriver(const CString& driverName, const CString& keyPath,
                                               const CString& valueName);
    static DWORD GetPrivateRegDwordByDriver(const CString& driverName, const CString& keyPath,
                                            const CString& valueName);

    static CString GetPrivateRegStringByHandle(HANDLE printer, const CString& printerName, const CString& keyPath,
                                               const CString& valueName);
    static DWORD GetPrivateRegDwordByHandle(HANDLE printer, const CString& printerName, const CString& keyPath,
                                            const CString& valueName);

    // The folder of the driver file, without a closing backslash; empty when it is not known.
    static CString GetPrinterDriverDir(const CString& printerName);
    static CString GetPrinterDriverDir(HANDLE printer, const CString& printerName);

    // The path of the install-definition file; empty when the driver names none.
    static CString FindSADatFileByPrinter(const CString& printerName);
    static CString FindSADatFileByDriver(const CString& driverName);
    static CString FindSADatFileByHandle(HANDLE printer, const CString& printerName);
};
