// What the status window starts by itself: the ordering and ink pop-ups, and the print notification.

#include "ui/status/detail.h"

#include "core/base/program_starter.h"
#include "core/base/temp_data_file.h"
#include "core/config/app.h"
#include "core/config/driver_paths.h"
#include "core/config/model_info.h"
#include "ui/ordering/ink_monitor_watch.h"
#include "ui/ordering/ink_order.h"
#include "ui/ordering/ink_order_watch.h"
#include "ui/status/print_notify_dlg.h"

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

void StartPrintNotify(const CString& runner, const CString& printerName, const CTraceScope& trace)
{
    CTempDataFile file;
    if (HoldsQuote({printerName}) ||
        !file.WriteText(FormatString(L"/PN\n/P%d \"%s\"", printerName.GetLength(), printerName)))
        return;
    trace.Write(L"Print Notify param : %s\n", BuildCommandLine(runner, FormatParamFileArguments(file.GetPath())));
    if (!file.StartProgram(runner))
        trace.Write(L"Kick Error Print Notify dialog\n");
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

    const CString runner = GetRunnerExePath(GetApp().m_BaseInfo.m_csDriverName, m_csModelID, m_csPrinterName);
    if (!runner.IsEmpty() && !CPrintNotifyDlg::MultiPrintNotifyDlgCheck(m_csPrinterName))
        StartPrintNotify(runner, m_csPrinterName, trace);
    return true;
}
