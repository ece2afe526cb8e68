#include "core/printer/friendly_name.h"

#include "core/base/paths.h"
#include "core/log/trace.h"
#include "core/printer/ds_printer_name.h"
#include "core/printer/printer_handle.h"

namespace
{
CString ReadSpoolerName(const CPrinterHandle& printer, const CTraceScope& trace)
{
    if (!printer)
    {
        trace.Write(L"Error KoOpenPrinter, LastError = %d\n", GetLastError());
        return {};
    }
    const auto info = GetPrinterInfo2(printer.Get());
    if (!info)
    {
        trace.Write(L"Error GetPrinter, LastError = %d\n", GetLastError());
        return {};
    }
    trace.Write(L"csRet=[%s]\n", info->pPrinterName);
    return info->pPrinterName;
}
} // namespace

CString SplitPrinterFriendlyName(const CString& source)
{
    const CTraceScope trace(L"SplitPrinterFriendlyName() : start");
    const int comma = source.Find(L',');
    CString name = comma < 0 ? source : source.Left(comma);
    trace.Write(L"Src name = \"%s\"\n", source);
    trace.Write(L"comma index = %d\n", comma);
    trace.Write(L"Temp name = \"%s\"\n", name);
    trace.Write(L"Name length = %d\n", name.GetLength());
    if (name.IsEmpty())
        return name;

    const wchar_t last = name.View().back();
    trace.Write(L"Last charactor = \"%c\"\n", last);
    if (last <= L' ')
    {
        trace.Write(L"del Last charactor\n");
        name = name.Left(name.GetLength() - 1);
    }
    trace.Write(L"Dest name = \"%s\"\n", name);
    return name;
}

CString GetRealFriendlyName(const CString& printerName, const CString& fallback)
{
    const CTraceScope trace(L"GetRealFriendlyName");
    if (printerName.IsEmpty())
        return fallback;

    CPrinterHandle printer(printerName);
    CString name = ReadSpoolerName(printer, trace);
    const CString published = GetDsPrinterName(printer.Get(), printerName);
    trace.Write(L"csRevisedName=[%s]\n", published);
    if (name.IsEmpty())
    {
        const CString localName = FileNameOfPath(printerName);
        trace.Write(L"strPrinter = %s\n", localName);
        printer.OpenWithAccess(localName, PRINTER_ACCESS_USE);
        name = ReadSpoolerName(printer, trace);
        if (!name.IsEmpty())
            return name;
    }
    if (!published.IsEmpty())
        return published;
    return name.IsEmpty() ? fallback : name;
}
