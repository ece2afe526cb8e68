// The buttons of the status window that act on a job or on the printer.

#include "ui/status/detail.h"

#include "core/app/usage_counters.h"
#include "core/printer/printer_handle.h"
#include "core/printer/spool_jobs.h"
#include "ui/status/resource_ids.h"

namespace
{
// The offline cancel looks no further into the queue.
constexpr DWORD OFFLINE_CANCEL_POSITIONS = 2;

bool DeleteSpoolJob(const CPrinterHandle& printer, DWORD id)
{
    return SetJobW(printer.Get(), id, 0, nullptr, JOB_CONTROL_DELETE);
}
} // namespace

void CDetail::OnPrnCancelBtn()
{
    const CTraceScope trace(L"IDC_PRNCANCEL_BTN");
    CancelFromProgress(false);
}

void CDetail::OnPrnStopBtn()
{
    const CTraceScope trace(L"IDC_PRNSTOP_BTN");
    CancelFromProgress(true);
}

void CDetail::CancelFromProgress(bool resetPrinter)
{
    m_DialogView.EnableCancelButtons(false);
    m_DialogView.EnablePauseButton(false);
    m_ProgressInfo.SetShowCompletion(false);
    if (resetPrinter)
        SendResetCommand(true);
    CancelCurrentJob();
    CountUsage(USAGE_PROGRESS_CANCEL, m_csPrinterName);
}

void CDetail::OnPrnPauseBtn()
{
    const CTraceScope trace(L"IDC_PRNPAUSE_BTN");
    m_DialogView.EnablePauseButton(false);
    // The command would wait for the next job.
    if (m_ProgressMeter.GetJobCount() <= 0)
        return;
    const PM_JOB_INFO job = m_ProgressInfo.GetProgressData(true).value_or(PM_JOB_INFO{.dwJobId = PM_CURRENT_JOB});
    if (job.dwJobStatus & KOM_JOBSTATUS_PAUSED)
        m_ProgressMeter.RequestResume(job.dwJobId);
    else
        m_ProgressMeter.RequestPause(job.dwJobId);
}

// The printer's reply to a command enables the buttons again.
void CDetail::OnSubBtn()
{
    const CTraceScope trace(L"IDC_SUB_BTN");
    CountUsage(USAGE_SUB_BUTTON, m_csPrinterName);
    switch (m_DialogView.GetSubButtonId())
    {
    case IDS_DISCHARGE_PAPER:
        trace.Write(L"IDS_DISCHARGE_PAPER\n");
        m_DialogView.EnableMainButtons(false);
        m_pCommandChannel->RequestDischargePaper();
        break;
    case IDS_INK_RETURN:
        trace.Write(L"IDS_INK_RETURN\n");
        m_DialogView.EnableMainButtons(false);
        m_pCommandChannel->RequestInkReturn();
        break;
    case IDS_INK_OFFLINE_CANCEL:
        trace.Write(L"IDS_INK_OFFLINE_CANCEL\n");
        m_DialogView.EnableMainButtons(false);
        while (m_ProgressMeter.GetJobCount() > 0 && DeleteLeadingSpoolJob())
            ;
        m_DialogView.EnableMainButtons(true);
        break;
    }
}

bool CDetail::DeleteLeadingSpoolJob()
{
    CPrinterHandle printer;
    if (!printer.OpenWithAccess(m_csPrinterName, PRINTER_WRITE))
        return false;
    for (DWORD position = 0; position < OFFLINE_CANCEL_POSITIONS; ++position)
    {
        const std::optional<SpoolJob> job = GetSpoolJobAt(printer.Get(), position);
        if (job && m_ProgressMeter.FindJobIndex(job->id) != CJobArray::NOT_FOUND)
        {
            DeleteSpoolJob(printer, job->id);
            m_ProgressMeter.RemoveJob(m_ProgressMeter.GetIdentificationID(job->id));
            return true;
        }
    }
    return false;
}

void CDetail::DeleteAllSpoolJob()
{
    const CTraceScope trace(L"CDetail::DeleteAllSpoolJob");
    DeleteSpoolJobs(false, trace);
}

void CDetail::DeleteOwnSpoolJob()
{
    const CTraceScope trace(L"CDetail::DeleteOwnSpoolJob");
    DeleteSpoolJobs(true, trace);
}

void CDetail::DeleteSpoolJobs(bool ownOnly, const CTraceScope& trace)
{
    CPrinterHandle printer;
    if (!printer.OpenWithAccess(m_csPrinterName, PRINTER_WRITE))
        return;

    for (DWORD position = 0; !AreAllSpoolJobsDeleted(printer.Get());)
    {
        const std::optional<SpoolJob> job = GetSpoolJobAt(printer.Get(), position);
        if (!job)
            return trace.Write(L"remove job finish\n");

        if (job->IsDeleted())
            trace.Write(L"Job %d is JOB_STATUS_DELETED or JOB_STATUS_DELETING\n", job->id);
        else if (!ownOnly || m_ProgressMeter.FindJobIndex(job->id) != CJobArray::NOT_FOUND)
        {
            if (DeleteSpoolJob(printer, job->id))
            {
                m_ProgressMeter.RemoveJob(m_ProgressMeter.GetIdentificationID(job->id));
                // The jobs behind it may have moved up, or may yet do so.
                position = 0;
                continue;
            }
            CountUsage(USAGE_SPOOL_JOB_NOT_DELETED, m_csPrinterName);
            trace.Write(L"Can't delete because of access rights :dwIdx = %d\n", position);
        }
        ++position;
    }
}
