#pragma once

#include "core/base/locked_ptr_list.h"
#include "core/base/string.h"
#include "core/driver/sadat_records.h"

#include <windows.h>

// The registry paths and values that one install-definition file defines.
class CSADatParser
{
public:
    // Each finds and reads the driver's file. False, with nothing defined, unless it has both a path and a value.
    bool LoadByPrinter(const CString& printerName);
    bool LoadByDriver(const CString& driverName);
    bool LoadByHandle(HANDLE printer, const CString& printerName);

    // Each replaces its list, and tells whether it has records now. No value is read without a driver directory.
    bool ParseRegPath(CDatTextFile& file);
    bool ParseRegEnter(const CString& printerName, CDatTextFile& file);
    bool ParseRegEnterByDriver(const CString& driverName, CDatTextFile& file);
    bool ParseRegEnterByHandle(HANDLE printer, const CString& printerName, CDatTextFile& file);
    bool ParseRegEnterByDirectory(const CString& driverDirectory, CDatTextFile& file);

    // Empty text or DAT_NO_VALUE when the first definition of the value is missing or of the other type.
    CString GetString(const CString& keyPath, const CString& valueName) const;
    DWORD GetDword(const CString& keyPath, const CString& valueName) const;

private:
    template <class ParseEntries>
    bool Load(const CString& path, ParseEntries parseEntries);
    void AddEntry(CSADatEntry entry);
    const CSADatEntry* FindEntry(const CString& keyPath, const CString& valueName) const;

    CLockedPtrList<CSADatPath> m_paths;
    CLockedPtrList<CSADatEntry> m_entries;
};
