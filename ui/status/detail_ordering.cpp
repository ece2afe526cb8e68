// What the status window starts by itself: the ordering and ink pop-ups, and the print notification.

#include "ui/status/detail.h"

#include "core/app/app.h"
#include "core/app/model_info.h"
#include "ui/ordering/ink_monitor_watch.h"
#include "ui/ordering/ink_order.h"
#include "ui/ordering/ink_order_watch.h"
#include "ui/status/print_notify_dlg.h"
#include "ui/status/runner_requests.h"

namespace
{
constexpr long PRINT_NOTIFY_INTERVAL_SECONDS = 7 * 24 * 60 * 60;

bool IsPrintNotifyDue()
{
    CPrintNotifyDlg timing(nullptr);
    timing.SetFirstPrintNotifyPass();
    timing.SetIntervalForCheckTiming(PRINT_NOTIFY_INTERVAL_SECONDS);
    return timing.CheckDispTiming();
}
} // namespace

void CDetail::InitInkOrder() const
{
    CInkOrder order;
    order.InitInkOrderLevels(m_csRegKey);
    order.SetDisableState(m_csRegKey, FALSE);
}

void CDetail::ClearInkOrderDisable() const
{
    CInkOrder().SetDisableState(m_csRegKey, FALSE);
}

void CDetail::PopupInkOrder()
{
    const CTraceScope trace(L"CDetail::PopupInkOrder");
    const std::shared_ptr<const CPrinterStatus> status = m_pPrinterStatus;
    CInkOrder order;
    if (!IsInkOrderPopupEnabled())
        trace.Write(L"EnablePopup is 0\n");
    else if (status)
        WatchInkOrderLevels(order, *status, m_csRegKey, m_csPrinterName, trace);

    const bool formInvites = GetDialogType() == WMX_DLGTYPE_PROGRESS || GetDialogType() == WMX_DLGTYPE_SIMPLE;
    if (status && formInvites && !m_bInvitationChecked)
    {
        trace.Write(L"It's check invitation.\n");
        m_bInvitationChecked = true;
        OfferInvitation(order, *status, trace);
    }
    trace.Write(L"Exit CDetail::PopupInkOrder\n");
}

void CDetail::PopupInkMonitor() const
{
    const CTraceScope trace(L"CDetail::PopupInkMonitor");
    if (!IsInkMonitorEnabled(trace))
        return;
    if (const CStatusBuff* record = m_pPrinterStatus ? m_pPrinterStatus->GetStatusBuff() : nullptr)
        WatchInkMonitorLevels(*record, GetpInkStatusInfo(), trace);
    else
        trace.Write(L"Don't Get Status\n");
}

bool CDetail::OnPrintNotify() const
{
    const CTraceScope trace(L"WM_PRINT_NOTIFY");
    if (GetCompileSw().m_PRINT_NOTIFY != PRINT_NOTIFY_ON)
    {
        trace.Write(L"CDetail::OnPrintNotifyp CompileSw->m_PRINT_NOTIFY != PRINT_NOTIFY_ON\n");
        return true;
    }
    if (!IsPrintNotifyDue())
        return false;
    RequestPrintNotifyDialog(m_csPrinterName, GetApp().m_BaseInfo.m_csDriverName, m_csModelID, trace);
    return true;
}
