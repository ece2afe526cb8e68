#include "core/driver/driver_files.h"

#include "core/printer/printer_handle.h"

#include <algorithm>

namespace
{

DriverFiles FilesOf(const DRIVER_INFO_3W& driver)
{
    const CString path = driver.pDriverPath;
    return {driver.pName, path.Find(L'\\') >= 0 ? DirectoryOf(path) : path, driver.pDataFile};
}

} // namespace

DriverFiles::DriverFiles(const CString& driverName, const CString& driverDirectory, const CString& dataFile)
    : name(driverName), directory(driverDirectory),
      infoFile(dataFile.IsEmpty() || dataFile.Find(L'\\') >= 0 ? dataFile : PathOf(dataFile))
{
}

CString DriverFiles::PathOf(const CString& fileName) const
{
    return directory.IsEmpty() ? fileName : directory + L"\\" + fileName;
}

CString DirectoryOf(const CString& path)
{
    return path.Left(std::max(path.ReverseFind(L'\\'), 0));
}

DriverFiles GetDriverFilesByHandle(HANDLE printer)
{
    const auto driver = GetDriverInfo3(printer);
    return driver ? FilesOf(*driver.get()) : DriverFiles();
}

DriverFiles GetDriverFilesByPrinter(LPCWSTR printerName)
{
    CPrinterHandleHolder printer;
    return GetDriverFilesByHandle(printer.Open(printerName));
}

DriverFiles GetDriverFilesByName(const CString& driverName)
{
    for (const DRIVER_INFO_3W& driver : EnumDriverInfo3())
    {
        if (driverName == driver.pName)
            return FilesOf(driver);
    }
    return {};
}
