#include "comm/direct/wrong_printer.h"

#include "comm/direct/get_printer_status.h"
#include "core/log/trace.h"
#include "core/printer/spooler_info.h"

namespace
{
bool Answers(const CString& printerName, const CTraceScope& trace)
{
    const std::string ansiName = ToAnsi(printerName);
    if (ansiName.empty())
    {
        trace.Write(L"PrinterName Convert Error : %d\n", GetLastError());
        return false;
    }
    trace.Write(L"before PrGetPrinterStatus(%s).\n", printerName);
    Bytes status;
    const int result = QueryPrinterStatus(ansiName.c_str(), status);
    trace.Write(L"after PrGetPrinterStatus() = %ld.\n", result);
    return result > 0;
}
} // namespace

CString SelectWrongPrinter(LPCWSTR printerName, LPCWSTR driverName)
{
    CTraceScope trace(L"SelectWrongPrinter() : start");
    for (const PRINTER_INFO_2W& info : EnumPrinterInfo2(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS))
    {
        const CString driver = info.pDriverName;
        const CString name = info.pPrinterName;
        if (driver.CompareNoCase(driverName) != 0)
            trace.Write(L"invalid my target driver. (drvname:%s)\n", driver);
        else if (name.CompareNoCase(printerName) == 0)
            trace.Write(L"invalid my target printer. (prnname:%s)\n", name);
        else if (Answers(name, trace))
            return name;
    }
    return {};
}
