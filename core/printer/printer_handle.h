#pragma once

#include "core/printer/ko_printer.h"
#include "core/printer/spooler_info.h"

// A printer that is opened through CKoPrinter and closed with the object:
//
//     CPrinterHandle printer(name);
//     if (const auto driver = GetDriverInfo3(printer.Get()))
//         return driver->pHelpFile;
class CPrinterHandle
{
public:
    CPrinterHandle() = default;
    explicit CPrinterHandle(LPCWSTR printerName, PRINTER_DEFAULTSW* defaults = nullptr) { Open(printerName, defaults); }
    ~CPrinterHandle() { Close(); }
    CPrinterHandle(const CPrinterHandle&) = delete;
    CPrinterHandle& operator=(const CPrinterHandle&) = delete;

    // Each closes an open printer first. All but OpenPlain are refused while the driver's installer runs.
    bool Open(LPCWSTR printerName, PRINTER_DEFAULTSW* defaults = nullptr);
    bool OpenWithAccess(LPCWSTR printerName, ACCESS_MASK access);
    bool OpenPlain(LPCWSTR printerName);

    // Tells an open that was refused from one that failed.
    KoOpenResult GetOpenResult() const { return m_openResult; }

    // False when nothing was open.
    bool Close();

    // Null while closed.
    HANDLE Get() const { return m_hPrinter; }
    explicit operator bool() const { return m_hPrinter != nullptr; }

    // The printer's PRINTER_INFO_ record of that level; nothing while closed.
    template <class Record>
    CSpoolerInfo<Record> GetPrinterInfo(DWORD level) const
    {
        return GetPrinterInfoOfLevel<Record>(m_hPrinter, level);
    }

private:
    bool OpenAs(bool plain, LPCWSTR printerName, PRINTER_DEFAULTSW* defaults);

    HANDLE m_hPrinter = nullptr;
    KoOpenResult m_openResult = KO_OPEN_FAILED;
    CKoPrinter m_Printer;
};

// A printer opened for one query, with the right to use it and no more.
class CPrinterHandleHolder : private CPrinterHandle
{
public:
    // The handle, which stays the holder's; null on failure. An empty name fails without asking the spooler.
    HANDLE Open(LPCWSTR printerName);

    using CPrinterHandle::Close;
};
