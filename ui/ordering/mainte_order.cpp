#include "ui/ordering/mainte_order.h"

#include "comm/status/printer_status.h"
#include "core/log/trace.h"
#include "ui/ordering/ordering_program.h"

#include <ranges>

namespace
{
constexpr size_t MAX_HEX_BYTES = 511;

// The maintenance-box field as the printer sent it, but with two bytes to each entry.
Bytes GetMaintenanceBoxField(const CPrinterStatus& status)
{
    const CStatusBuff record = status.GetStatusBuff() ? *status.GetStatusBuff() : CStatusBuff();
    Bytes field = {record.m_byMainteBoxLen, record.m_byMainteBoxEntrySize};
    for (int box = 0; box < record.MaintenanceBoxCount(); ++box)
    {
        field.push_back(record.m_byMainteBoxID[box]);
        field.push_back(record.m_byMainteBoxState[box]);
    }
    return field;
}
} // namespace

CMainteOrder::CMainteOrder() : m_strDepexe(GetOrderingProgramPath()) {}

bool CMainteOrder::CheckPopupStateFY11(LPCWSTR printerName)
{
    const CTraceScope trace(L"CMainteOrder::CheckPopupStateFY11");
    return IsOrderingPopupOpen(L"WASTEPAD_FY11_", printerName, trace);
}

bool CMainteOrder::CallMainteOrder(const CPrinterStatus* status, int kind) const
{
    const CTraceScope trace(L"CMainteOrder::CallMainteOrder");
    return IsSmartOrderingInstalled(trace) && CallMainteOrderMain(status, kind);
}

bool CMainteOrder::CallMainteOrderMain(const CPrinterStatus* status, int kind) const
{
    const CTraceScope trace(L"CMainteOrder::CallMainteOrderMain");
    if (m_strDepexe.IsEmpty())
        return true;

    COrderingRequest request;
    request.AddSwitch(kind == MAINTE_ORDER_WASTE_PAD ? L" /WA" : L" /MA");
    request.AddPrinter();
    if (kind == MAINTE_ORDER_WASTE_PAD && status)
        request.AddOption(L"/WPB", ToHexString(GetMaintenanceBoxField(*status)));
    return !request.Start(m_strDepexe, trace).IsEmpty();
}

CString CMainteOrder::ToHexString(ByteSpan bytes)
{
    CString text;
    for (const uint8_t byte : bytes | std::views::take(MAX_HEX_BYTES))
        text += FormatString(L"%02X", byte);
    return text;
}
