// What CDialogView makes of a status: its wording, the title, and the main and the sub button.

#include "ui/status/dialog_view.h"

#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/log/trace.h"
#include "core/printer/spool_jobs.h"
#include "ui/status/resource_ids.h"

#include <algorithm>
#include <cstring>

namespace
{
// Being 64-bit, it widens done * PERCENT before the division, so a large progress count does not
// overflow on the way to a small percentage.
constexpr int64_t PERCENT = 100;
// A second value of readyToPrintRewrite that turns the rewording on, beside SWITCH_ON. With any
// other value RewordAsReady changes nothing.
constexpr int32_t READY_REWRITE_ALSO_ON = 2;

// An error that asks for a button on the printer holds nothing up while nothing prints.
struct ReadyWording
{
    int realStatus;
    UINT messageId;
    UINT titleId;
    LPCWSTR traceLine;
};

// Searched by realStatus. A status without a row here keeps its own wording, so the table alone
// decides which errors can be shown as ready.
constexpr ReadyWording READY_WORDINGS[] = {
    {STATUSNO_CONTINUE_ER16, IDS_SUB_READY_ER16, IDS_MAIN_READY_ER16, L"ready print and ER:16\n"},
    {STATUSNO_CONTINUE_ER27, IDS_SUB_READY_ER27, IDS_MAIN_READY_ER27, L"ready print and ER:27\n"},
    {STATUSNO_CONTINUE_ER28, IDS_SUB_READY_ER28, IDS_MAIN_READY_ER28, L"ready print and ER:28\n"},
};

bool IsPrinting()
{
    return PrintingSpoolJob(GetApp().m_BaseInfo.m_csPrinterName);
}

// Changes the caller's status through copies that are written back, so the views and the button
// choice that follow read the new wording and not the error.
void RewordAsReady(CPrinterStatus& status, const CTraceScope& trace)
{
    const int32_t rewrite = GetCompileSw().readyToPrintRewrite;
    const auto wording = std::ranges::find(READY_WORDINGS, status.RealStatusNo(), &ReadyWording::realStatus);
    // The spooler is asked last, and only when the switch is on and the table has a row. The row
    // must be known to exist before wording is dereferenced below.
    if ((rewrite != SWITCH_ON && rewrite != READY_REWRITE_ALSO_ON) || wording == std::end(READY_WORDINGS) ||
        IsPrinting())
        return;
    trace.Write(L"ready print and CLINKSTATUS_E\n");
    trace.Write(wording->traceLine);

    StatusInfoEntry entry = status.GetStatusInfoEntry();
    entry.subTextId = wording->messageId;
    entry.mainTextId = wording->titleId;
    entry.troubleKind = TROUBLE_KIND_NO_UTILITY;
    entry.troubleNumber = 0;
    // UpdateButtons starts from these two ids, so the reworded status offers OK and drops the
    // error's sub button.
    entry.MainBtnID = IDS_OK;
    entry.SubBtnID = 0;
    status.SetStatusInfoEntry(entry);

    StatusActionInfo action = status.GetTroubleInfo();
    action.dwType = TROUBLESHOOT_NONE;
    status.SetTroubleInfo(action);
}

// Replaces the sub text only; the title, the buttons and the trouble data of the entry stay as
// they were.
void RewordInitialFill(CPrinterStatus& status, const CTraceScope& trace)
{
    if (status.RealStatusNo() != STATUSNO_INITIAL_FILL)
        return;
    trace.Write(L"Initial Fill\n");
    if (HasRegionalInkTexts())
        return;
    StatusInfoEntry entry = status.GetStatusInfoEntry();
    entry.subTextId = IDS_SUB_INITIAL_FILL_GENERAL;
    status.SetStatusInfoEntry(entry);
}

// Neither name need be terminated, and the length may claim more than there is.
bool IsSameHost(const PM_HOST_INFO& host, const CStatusBuff& record)
{
    // A counted name is compared byte by byte over Length, capped at the size of Data. A Length of
    // 0 compares nothing and counts as a match.
    if (host.m1 == COUNTED_JOB_NAME)
        return memcmp(host.Data, record.m_byHostInfo.data(), std::min<size_t>(host.Length, sizeof host.Data)) == 0;

    // The raw bytes are copied into WCHAR arrays so that they can be read as characters whatever
    // their alignment. wcsncmp then stops at a terminator or at the end of the arrays, which
    // covers names that fill the whole field.
    WCHAR ours[sizeof host.Data / sizeof(WCHAR)];
    WCHAR printers[std::size(ours)];
    memcpy(ours, host.Data, sizeof ours);
    memcpy(printers, record.m_byHostInfo.data(), sizeof printers);
    return wcsncmp(ours, printers, std::size(ours)) == 0;
}

// For these states the title names the printer and its port instead of the usual title text.
bool ConcernsQueue(int realStatus)
{
    return realStatus == STATUSNO_OFFLINE || realStatus == STATUSNO_PAUSED || realStatus == STATUSNO_WRONG_PRINTER;
}

// Windows of other types get the status through their views, but SetViewStatus leaves their title
// and buttons alone.
bool HasStatusButtons(DialogType type)
{
    return type == WMX_DLGTYPE_POPUP || type == WMX_DLGTYPE_DETAIL || type == WMX_DLGTYPE_ZMODE || IsSimpleForm(type);
}
} // namespace

// The order matters: the status is reworded first, then handed to the views, and the title and
// buttons are derived from it last. All of them therefore agree on one wording, and the caller's
// object keeps it afterwards.
void CDialogView::SetViewStatus(CPrinterStatus* status, const CProgressInfo& progress)
{
    CTraceScope trace(L"CDialogView::SetViewStatus");
    // Cleared before the null test, so the flag from an earlier status does not survive a call
    // without one. Only ChooseMainButton can set it again.
    m_bNoJobData = false;
    if (!status)
        return;
    RewordAsReady(*status, trace);
    RewordInitialFill(*status, trace);

    for (size_t index = 0; index < m_views.size(); ++index)
    {
        trace.Write(L"CDialogView::SetViewStatus %d start\n", index);
        m_views[index]->SetViewStatus(*status, progress);
        trace.Write(L"CDialogView::SetViewStatus %d exit\n", index);
    }

    // A minimized window shows nothing but its title, so the percentage goes there.
    if (m_type == WMX_DLGTYPE_PROGRESS && IsIconic(m_hWnd))
        ShowProgressInTitle(progress);
    if (!HasStatusButtons(m_type))
        return;
    const CBaseInfo& info = GetApp().m_BaseInfo;
    SetTitle(ConcernsQueue(status->RealStatusNo()) ? info.m_csPrinterName + L" - " + info.m_csPortName
                                                   : GetTitleText());
    UpdateButtons(*status, progress);
}

// Without job data the title stays as it is. With a total of 0 the percentage is left out, which
// also avoids the division by zero; 50 of 200 gives "(25%) " before the title text.
void CDialogView::ShowProgressInTitle(const CProgressInfo& progress) const
{
    const std::optional<PM_JOB_INFO> job = progress.GetProgressData();
    if (!job)
        return;
    const auto [done, total] = job->dwProgress;
    const CString percentage = total != 0 ? FormatString(L"(%d%%) ", static_cast<int>(done * PERCENT / total)) : L"";
    SetTitle(percentage + GetTitleText());
}

// Starts from the button the status asks for and then applies the overrides in order, so a later
// one wins. It also sets m_bNoJobData as a side effect.
UINT CDialogView::ChooseMainButton(const CPrinterStatus& status, const CProgressInfo& progress)
{
    UINT button = status.GetStatusInfoEntry().MainBtnID;
    const bool printerNamesJobs = status.ClassValue() != 0;
    // IDS_INK_CANCEL counts as stopping a job only when ClassValue() is not 0; the other three ids
    // count regardless.
    const bool stopsJob = button == IDS_STOP || button == IDS_INK_STOPRESET || button == IDS_PRINTER_STOP ||
                          (button == IDS_INK_CANCEL && printerNamesJobs);
    const bool cancelsQueue = button == IDS_INK_OFFLINE_CANCEL && GetCompileSw().offlineCancelOnMainButton == SWITCH_ON;
    // CompareJobID runs only if the first two conditions hold. A job that merely differs
    // (JOB_MATCH_OTHER) does not set the flag, so the stop button can stay.
    m_bNoJobData = stopsJob && printerNamesJobs && CompareJobID(status, progress) == JOB_MATCH_NO_JOB;

    // A window that the user opened is there to be looked at and closed.
    const bool openedByUser = m_type == WMX_DLGTYPE_DETAIL || m_type == WMX_DLGTYPE_SIMPLE;
    if (m_bNoJobData || (openedByUser && (stopsJob || cancelsQueue)))
        button = IDS_OK;
    // Comes last so that it also overrides the OK chosen above: a detail window shows
    // IDS_INK_CANCEL while a job prints in this state.
    if (status.RealStatusNo() == STATUSNO_BLACK_PRINT_MODE && IsPrinting())
        button = IDS_INK_CANCEL;
    return button;
}

void CDialogView::UpdateButtons(const CPrinterStatus& status, const CProgressInfo& progress)
{
    CTraceScope trace(L"CDialogView::UpdateButtons");
    trace.Write(L"Before : MainButton : %d\n", status.GetStatusInfoEntry().MainBtnID);
    // Called for WMX_DLGTYPE_ZMODE too, although its result is replaced below, because
    // m_bNoJobData is set in there.
    UINT mainId = ChooseMainButton(status, progress);
    UINT subId = status.GetStatusInfoEntry().SubBtnID;
    trace.Write(L"After  : MainButton : %d\n", mainId);
    trace.Write(L"       : SubButton : %d\n", subId);
    if (m_type == WMX_DLGTYPE_ZMODE)
    {
        mainId = IDS_OK;
        subId = 0;
    }
    // Both ids must be unchanged to skip the update. The stored pair is compared after the ZMODE
    // override, so it holds what is really shown.
    if (mainId == m_uMainButtonId && subId == m_uSubButtonId)
        return;

    trace.Write(L"Button Condition Change\n");
    m_ButtonView.SetButtonCondition(mainId, subId);
    m_SimpleStatusView.SetMainButton(mainId);
    m_uMainButtonId = mainId;
    m_uSubButtonId = subId;
    // The close command of the system menu follows the main button, so it is renewed together with
    // it.
    EnableSystemCommand(SC_CLOSE, MainButtonAllowsClose(true));
}

// Three outcomes: no job data, another job, or the same job by both ID and host.
JobMatch CDialogView::CompareJobID(const CPrinterStatus& status, const CProgressInfo& progress)
{
    CTraceScope trace(L"CDialogView::CompareJobID");
    const std::optional<PM_JOB_INFO> job = progress.GetProgressData(true);
    // A block of nothing but zero bytes is treated like a missing one. Without this test its ID of
    // 0 would go on to be compared as if it named a job.
    if (!job || std::ranges::count(AsBytes(&*job, sizeof *job), 0) == sizeof *job)
        return JOB_MATCH_NO_JOB;
    trace.Write(L"Current Job ID : 0x%08X\n", job->dwJobId);
    TraceBinaryDump(trace, AsBytes(&job->HostInfo, sizeof job->HostInfo), TRACE_DUMP_LINE, L"Host information:");

    const CStatusBuff* record = status.GetStatusBuff();
    if (!record || record->m_dwJobID != job->dwJobId)
        return JOB_MATCH_OTHER;
    trace.Write(L"*** Job ID is same ***\n");
    // Equal IDs are not enough, since each print server numbers its own jobs and two hosts can use
    // the same number.
    return IsSameHost(job->HostInfo, *record) ? JOB_MATCH_SAME : JOB_MATCH_OTHER;
}
