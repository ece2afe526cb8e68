#include "core/driver/printer_identity.h"

#include "core/driver/dat_reader.h"
#include "core/driver/driver_paths.h"
#include "core/printer/printer_handle.h"

CString GetPrinterDriverName(LPCWSTR printer)
{
    const auto names = GetPrinterDriverAndPort(printer);
    return names ? names->driver : CString();
}

CString GetPrinterDriverNameByHandle(HANDLE handle)
{
    const auto info = GetPrinterInfo2(handle);
    return info ? info->pDriverName : L"";
}

std::optional<PrinterDriverAndPort> GetPrinterDriverAndPort(LPCWSTR printer)
{
    if (IsNullOrEmpty(printer))
        return std::nullopt;

    const auto info = GetPrinterInfo2(CPrinterHandle(printer).Get());
    if (!info || (!info->pDriverName && !info->pPortName))
        return std::nullopt;
    return PrinterDriverAndPort{info->pDriverName, info->pPortName};
}

CString GetDriverDataFile(LPCWSTR printer)
{
    const auto driver = GetDriverInfo2(CPrinterHandle(printer).Get());
    return driver ? driver->pDataFile : L"";
}

CString GetPrivateModelID(LPCWSTR printer, LPCWSTR driver)
{
    const CString name = IsNullOrEmpty(driver) ? GetPrinterDriverName(printer) : CString(driver);
    return CDatReader::GetPrivateRegString(printer, GetDriverKey(name), MODEL_ID_VALUE);
}

CString GetPrivateModelIDByHandle(HANDLE handle, LPCWSTR printer, LPCWSTR driver)
{
    const CString name = IsNullOrEmpty(driver) ? GetPrinterDriverNameByHandle(handle) : CString(driver);
    return CDatReader::GetPrivateRegStringByHandle(handle, printer, GetDriverKey(name), MODEL_ID_VALUE);
}
