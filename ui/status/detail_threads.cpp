// The two threads that run beside the status window. They tell it what they find through flags and posted messages.

#include "ui/status/detail.h"

#include "comm/direct/wrong_printer.h"
#include "core/app/app.h"
#include "core/base/window_messages.h"
#include "ui/ordering/mainte_order.h"

namespace
{
constexpr DWORD MAINTENANCE_POLL_MS = 2000;
constexpr DWORD WRONG_PRINTER_POLL_MS = 1000;

// Resets the event when it is set, and lets the period pass when it cannot be waited for, so that no loop spins.
DWORD WaitAndReset(const UniqueHandle& event, DWORD period)
{
    const DWORD result = WaitForSingleObject(event.get(), period);
    if (result == WAIT_OBJECT_0)
        ResetEvent(event.get());
    else if (result == WAIT_FAILED)
        Sleep(period);
    return result;
}
} // namespace

void CDetail::MaintenancePopUpMainFY11()
{
    const CTraceScope trace(L"CDetail::MaintenancePopUpMainFY11");
    while (!m_bPrimThreadEnd)
    {
        trace.Write(L"Before MaintenancePopUpMainFY11.\n");
        const DWORD result = WaitAndReset(m_hWastePadEvent, MAINTENANCE_POLL_MS);
        trace.Write(L"After MaintenancePopUpMainFY11.\n");
        if (m_bPrimThreadEnd || result != WAIT_TIMEOUT)
            continue;

        const bool shown = CMainteOrder::CheckPopupStateFY11(m_csPrinterName);
        trace.Write(L"MainteOrder.CheckMaintePopupStateFY11 %d\n", shown);
        if (m_bWastePadPopUp.exchange(shown) != shown)
            PostMessageW(m_hWnd, WM_UPDATESTATUS, CALL_REASON_STATUS, STATUS_READ_NOTHING);
    }
    trace.Write(L"PrimThreadEnd = TRUE.\n");
}

void CDetail::SelectWrongPrinterMain()
{
    const CTraceScope trace(L"CDetail::SelectWrongPrinterMain");
    while (!m_bPrimThreadEnd)
    {
        trace.Write(L"Before SelWrongPrEvent.\n");
        const DWORD result = WaitAndReset(m_hSelWrongPrEvent, WRONG_PRINTER_POLL_MS);
        trace.Write(L"After SelWrongPrEvent.\n");
        if (m_bPrimThreadEnd || result != WAIT_OBJECT_0)
            continue;

        const CString other = SelectWrongPrinter(m_csPrinterName, GetApp().m_BaseInfo.m_csDriverName);
        if (!other.IsEmpty())
        {
            trace.Write(L"SelectWrongPrinter %s\n", other);
            GetApp().m_csWrongPrinterName = other;
        }
        m_bWrongPrinterSelected = !other.IsEmpty();
    }
    trace.Write(L"PrimThreadEnd = TRUE.\n");
}
