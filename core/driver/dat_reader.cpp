#include "core/driver/dat_reader.h"

#include "core/driver/driver_files.h"
#include "core/driver/ini_file.h"
#include "core/driver/sadat_parser.h"

namespace
{

constexpr DWORD FILE_NAME_CAPACITY = 64;

// Outside the NT family the file is the first item of this key, in the section named after the driver.
constexpr wchar_t WIN9X_FILE_KEY[] = L"52";

CString FindSADatFile(const DriverFiles& driver)
{
    CString name;
    if (IsWinNT())
    {
        name = ReadIniString(COMMON_DRIVER_SECTION, L"SADat", driver.infoFile, FILE_NAME_CAPACITY);
    }
    else
    {
        const CString items = ReadIniString(driver.name, WIN9X_FILE_KEY, driver.infoFile, FILE_NAME_CAPACITY);
        name = items.Left(items.Find(L','));
    }
    return name.IsEmpty() ? name : driver.PathOf(name);
}

bool IsComplete(const CString& name, const CString& keyPath, const CString& valueName)
{
    return !name.IsEmpty() && !keyPath.IsEmpty() && !valueName.IsEmpty();
}

} // namespace

CString CDatReader::GetPrivateRegString(const CString& printerName, const CString& keyPath, const CString& valueName)
{
    CSADatParser parser;
    const bool loaded = IsComplete(printerName, keyPath, valueName) && parser.LoadByPrinter(printerName);
    return loaded ? parser.GetString(keyPath, valueName) : CString();
}

DWORD CDatReader::GetPrivateRegDword(const CString& printerName, const CString& keyPath, const CString& valueName)
{
    CSADatParser parser;
    const bool loaded = IsComplete(printerName, keyPath, valueName) && parser.LoadByPrinter(printerName);
    return loaded ? parser.GetDword(keyPath, valueName) : DAT_NO_VALUE;
}

CString CDatReader::GetPrivateRegStringByDriver(const CString& driverName, const CString& keyPath,
                                                const CString& valueName)
{
    CSADatParser parser;
    const bool loaded = IsComplete(driverName, keyPath, valueName) && parser.LoadByDriver(driverName);
    return loaded ? parser.GetString(keyPath, valueName) : CString();
}

DWORD CDatReader::GetPrivateRegDwordByDriver(const CString& driverName, const CString& keyPath,
                                             const CString& valueName)
{
    CSADatParser parser;
    const bool loaded = IsComplete(driverName, keyPath, valueName) && parser.LoadByDriver(driverName);
    return loaded ? parser.GetDword(keyPath, valueName) : DAT_NO_VALUE;
}

CString CDatReader::GetPrivateRegStringByHandle(HANDLE printer, const CString& printerName, const CString& keyPath,
                                                const CString& valueName)
{
    CSADatParser parser;
    const bool loaded = IsComplete(printerName, keyPath, valueName) && parser.LoadByHandle(printer, printerName);
    return loaded ? parser.GetString(keyPath, valueName) : CString();
}

DWORD CDatReader::GetPrivateRegDwordByHandle(HANDLE printer, const CString& printerName, const CString& keyPath,
                                             const CString& valueName)
{
    CSADatParser parser;
    const bool loaded = IsComplete(printerName, keyPath, valueName) && parser.LoadByHandle(printer, printerName);
    return loaded ? parser.GetDword(keyPath, valueName) : DAT_NO_VALUE;
}

CString CDatReader::GetPrinterDriverDir(const CString& printerName)
{
    return GetDriverFilesByPrinter(printerName).directory;
}

CString CDatReader::GetPrinterDriverDir(HANDLE printer, const CString& printerName)
{
    return printerName.IsEmpty() ? CString() : GetDriverFilesByHandle(printer).directory;
}

CString CDatReader::FindSADatFileByPrinter(const CString& printerName)
{
    return FindSADatFile(GetDriverFilesByPrinter(printerName));
}

CString CDatReader::FindSADatFileByDriver(const CString& driverName)
{
    return FindSADatFile(GetDriverFilesByName(driverName));
}

CString CDatReader::FindSADatFileByHandle(HANDLE printer, const CString& printerName)
{
    if (printerName.IsEmpty())
        return {};

    DriverFiles driver = GetDriverFilesByHandle(printer);
    if (!IsWinNT())
        driver.name = GetDriverFilesByPrinter(printerName).name;
    return FindSADatFile(driver);
}
