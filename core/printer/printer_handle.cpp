#include "core/printer/printer_handle.h"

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
    m_Printer.SetPlain(plain);
    m_openResult = m_Printer.Open(printerName, &printer, defaults);
    if (m_openResult != KO_OPENED)
        return false;
    m_hPrinter = printer;
    return true;
}

HANDLE CPrinterHandleHolder::Open(LPCWSTR printerName)
{
    return !IsNullOrEmpty(printerName) && OpenWithAccess(printerName, PRINTER_ACCESS_USE) ? Get() : nullptr;
}
