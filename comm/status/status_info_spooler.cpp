#include "comm/status/status_info.h"

#include "core/log/trace.h"
#include "core/printer/printer_handle.h"

namespace
{
constexpr ACCESS_MASK CHANGE_ACCESS = PRINTER_ACCESS_ADMINISTER | PRINTER_ACCESS_USE;
constexpr int NOTHING_TO_ASK = -1;

bool IsOffline(const CSpoolerInfo<PRINTER_INFO_2W>& info)
{
    return info && (info->Attributes & PRINTER_ATTRIBUTE_WORK_OFFLINE);
}

// With any other status bit beside it, the printer does not count as paused.
bool IsPaused(const CSpoolerInfo<PRINTER_INFO_2W>& info)
{
    return info && info->Status == PRINTER_STATUS_PAUSED;
}

int ErrorOf(BOOL succeeded)
{
    return succeeded ? ERROR_SUCCESS : GetLastError();
}
} // namespace

bool CStatusInfo::CheckPrinterOffline(LPCWSTR printerName)
{
    CTraceScope trace(L"CStatusInfo::CheckPrinterOffline");
    const auto info = GetPrinterInfo2(CPrinterHandle(printerName).Get());
    if (!info)
        return false;
    trace.Write(L"Printer Attributes : %08X\n", info->Attributes);
    trace.Write(L"Printer Status : %08X\n", info->Status);
    if (!IsOffline(info))
        return false;
    trace.Write(L"Printer is Offline !!\n");
    return true;
}

bool CStatusInfo::CheckPrinterPause(LPCWSTR printerName)
{
    CTraceScope trace(L"CStatusInfo::CheckPrinterPause");
    if (!IsPaused(GetPrinterInfo2(CPrinterHandle(printerName).Get())))
        return false;
    trace.Write(L"Printer is Pause !!\n");
    return true;
}

int CStatusInfo::SetPrinterOnline(LPCWSTR printerName)
{
    CTraceScope trace(L"CStatusInfo::SetPrinterOnline");
    CPrinterHandle printer;
    printer.OpenWithAccess(printerName, CHANGE_ACCESS);
    const auto info = GetPrinterInfo2(printer.Get());
    if (!IsOffline(info))
        return NOTHING_TO_ASK;

    info->Attributes &= ~PRINTER_ATTRIBUTE_WORK_OFFLINE;
    info->pSecurityDescriptor = nullptr; // writing it back would take a right that the handle lacks
    return ErrorOf(SetPrinterW(printer.Get(), 2, reinterpret_cast<BYTE*>(info.get()), 0));
}

int CStatusInfo::ResumeSpoolerPause(LPCWSTR printerName)
{
    CTraceScope trace(L"CStatusInfo::ResumeSpoolerPause");
    CPrinterHandle printer;
    printer.OpenWithAccess(printerName, CHANGE_ACCESS);
    if (!IsPaused(GetPrinterInfo2(printer.Get())))
        return NOTHING_TO_ASK;
    return ErrorOf(SetPrinterW(printer.Get(), 0, nullptr, PRINTER_CONTROL_RESUME));
}
