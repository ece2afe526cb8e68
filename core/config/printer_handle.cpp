#include "core/config/printer_handle.h"

#include <utility>

bool CPrinterHandle::Open(LPCWSTR printerName, PRINTER_DEFAULTSW* defaults)
{
    return OpenAs(/*plain=*/false, printerName, defaults);
}

bool CPrinterHandle::OpenWithAccess(LPCWSTR printerName, ACCESS_MASK access)
{
    PRINTER_DEFAULTSW defaults{.DesiredAccess = access};
    return Open(printerName, &defaults);
}

bool CPrinterHandle::OpenPlain(LPCWSTR printerName)
{
    return OpenAs(/*plain=*/true, printerName, nullptr);
}

bool CPrinterHandle::Close()
{
    return m_hPrinter && m_Printer.Close(std::exchange(m_hPrinter, nullptr));
}

bool CPrinterHandle::OpenAs(bool plain, LPCWSTR printerName, PRINTER_DEFAULTSW* defaults)
{
    Close();
    HANDLE printer = nullptr;
    if (!m_Printer.OpenPlain(printerName, &printer, defaults, plain))
        return false;
    m_hPrinter = printer;
    return true;
}

HANDLE CPrinterHandleHolder::Open(LPCWSTR printerName)
{
    return !IsNullOrEmpty(printerName) && OpenWithAccess(printerName, PRINTER_ACCESS_USE) ? Get() : nullptr;
}
