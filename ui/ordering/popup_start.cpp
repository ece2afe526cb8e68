#include "ui/ordering/popup_start.h"

#include "core/app/app.h"
#include "core/config/ordering_settings.h"
#include "core/log/trace.h"
#include "ui/ordering/ordering_program.h"
#include "ui/ordering/popup_params.h"

bool StoreBaseInfo(const CPopUpParam& printer)
{
    return GetApp().m_BaseInfo.SetPrinterInformation(printer.m_csPrinterName, printer.m_csDriverName,
                                                     printer.m_csPortName, printer.m_csModelID) != BASEINFO_INVALID;
}

bool HasOrderingKey(const CPopUpParam& printer, const CTraceScope& trace)
{
    if (IsIoUrlKeyPresent(printer.m_csDriverName))
        return true;
    trace.Write(L"IO_URL Not Found!!\n");
    return false;
}

CString FindSmartOrderingLibrary(const CPopUpParam& printer, const CTraceScope& trace)
{
    trace.Write(L"get smart duneka dll name\n");
    return GetSmartOrderingPath(printer.m_csPrinterName, printer.m_csDriverName);
}
