// The main button of the status window, and the ways in which the window ends.

#include "ui/status/detail.h"

#include "core/app/app.h"
#include "core/app/usage_counters.h"
#include "core/base/scope_exit.h"
#include "ui/status/resource_ids.h"

namespace
{
bool IsCloseEnabled(HWND window)
{
    return (GetMenuState(GetSystemMenu(window, FALSE), SC_CLOSE, MF_BYCOMMAND) & (MF_DISABLED | MF_GRAYED)) == 0;
}

void Signal(const UniqueHandle& event)
{
    if (event)
        SetEvent(event.get());
}
} // namespace

void CDetail::OnClose()
{
    if (!IsCloseEnabled(m_hWnd))
        return;
    if (HasUnfinishedWork())
        HideUntilFinished();
    else
        EndDialog(IDCANCEL);
}

void CDetail::OnOK()
{
    switch (m_DialogView.GetMainButtonId())
    {
    case IDS_STOP:
        m_DialogView.EnableMainButtons(false);
        StopJob();
        break;
    case IDS_INK_CANCEL:
    case IDS_INK_STOPRESET:
        m_DialogView.EnableMainButtons(false);
        if (m_pPrinterStatus && m_pPrinterStatus->ClassValue() != 0)
            SendResetCommand(true);
        else
            m_pCommandChannel->RequestStop();
        StopJob();
        break;
    case IDS_DISCHARGE_PAPER:
        m_DialogView.EnableMainButtons(false);
        m_pCommandChannel->RequestDischargePaper();
        break;
    case IDS_INK_OFFLINE_CANCEL:
        m_DialogView.EnableMainButtons(false);
        DeleteAllSpoolJob();
        m_DialogView.EnableMainButtons(true);
        break;
    case IDS_PRINTER_STOP:
        OnPrnStopBtn();
        break;
    default:
        if (HasUnfinishedWork() && !m_DialogView.HasNoJobData())
            HideUntilFinished();
        else
            EndDialog(IDOK);
    }
}

bool CDetail::HasUnfinishedWork() const
{
    return m_ProgressMeter.GetJobCount() > 0 || IsWindow(m_hHelpWnd) || m_bInkOrderBusy;
}

void CDetail::HideUntilFinished()
{
    m_bAutoOpened = true;
    m_DialogView.ChangeDialogType(WMX_DLGTYPE_HIDEPROGRESS);
}

void CDetail::StopJob()
{
    CancelCurrentJob();
    // Jobs that never reach the printer are only in the spooler.
    const int realStatus = RealStatusOf(m_pPrinterStatus.get());
    if (realStatus == STATUSNO_COMM_ERROR || realStatus == STATUSNO_WRONG_PRINTER)
        DeleteOwnSpoolJob();
    CountUsage(GetDialogType() == WMX_DLGTYPE_SIMPLE ? USAGE_SIMPLE_STOP : USAGE_STOP, m_csPrinterName);
}

void CDetail::CancelCurrentJob()
{
    if (m_ProgressMeter.GetJobCount() <= 0)
        return;
    const std::optional<PM_JOB_INFO> job = m_ProgressInfo.GetProgressData(true);
    m_ProgressMeter.CancelJob(job ? job->dwJobId : PM_CURRENT_JOB, KOM_DELREASON_USER);
}

void CDetail::OnSystemEnd()
{
    m_ProgressMeter.Destroy();
    EndDialog(IDCANCEL);
}

void CDetail::EndDialog(int code)
{
    if (m_bPrimThreadEnd.exchange(true))
        return;
    const ScopeExit end([&] { CModelessDialog::EndDialog(code); });
    EndProc();
}

void CDetail::EndProc()
{
    const CTraceScope trace(L"CDetail::EndProc");
    Signal(m_hWastePadEvent);
    Signal(m_hSelWrongPrEvent);
    m_WatchDog.Shutdown();
    m_DialogView.Uninitialize();
    ShowWindow(SW_HIDE);

    // From here on another window can open, however long the threads take.
    if (!m_bHandedOver)
        ReleaseMapPrinter(m_hMapPrinter.get(), m_csPrinterName, m_csPortName, GetWindowKind());
    GetApp().m_DetailUsageLog.WriteWmxLogFile();
    m_hMapPrinter.reset();

    if (m_pStatusThread)
    {
        m_pStatusThread->EndStatusThread(true);
        m_pStatusThread->CancelAndClose();
    }
    for (UINT_PTR* timer : {&m_hProgressTimer, &m_hWaitTimer, &m_hGraceTimer})
        StopTimer(*timer);

    for (CWorkerThread* thread : {&m_hMaintePopUpThreadFY11, &m_WrongPrinterThread, &m_CsicInfoThread})
        thread->Join();
    m_hWastePadEvent.reset();
    m_hSelWrongPrEvent.reset();

    for (CKxCmdChnl* channel : CommandChannels())
    {
        if (!channel)
            continue;
        channel->EndBlockingThread(true);
        channel->CancelAndClose();
    }
}
