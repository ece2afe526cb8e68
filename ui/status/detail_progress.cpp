// The jobs that the status window is asked to follow, and their progress.

#include "ui/status/detail.h"

#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/base/job_info_blob.h"
#include "core/base/window_messages.h"

#include <climits>
#include <cwchar>
#include <utility>

namespace
{
constexpr UINT PROGRESS_INTERVAL_MS = 1000;

// The numbers are those of the trace.
enum RequestKind
{
    REQUEST_NOTHING = 1,
    REQUEST_SHOW_WINDOW = 2,
    REQUEST_FOLLOW_JOB = 3,
};

struct ProgressRequest
{
    RequestKind kind = REQUEST_NOTHING;
    DWORD jobId = 0;
    DWORD option = 0;
    DWORD genuineJobId = 0;
};

void ReadUnlessOverflowed(const std::wstring& text, DWORD& value)
{
    if (const long number = std::wcstol(text.c_str(), nullptr, 10); number != LONG_MAX && number != LONG_MIN)
        value = number;
}

ProgressRequest ReadRequest(const CJobInfoBlob& blob, const CTraceScope& trace)
{
    ProgressRequest request;
    if (blob.HasExtraByte(JOB_EXTRA_NEEDS_NO_WINDOW))
        return request;

    for (uint32_t index = 0; index < blob.GetCount(); ++index)
    {
        uint32_t type = 0;
        uint32_t size = 0;
        const std::optional<std::wstring> text = blob.GetItemText(index);
        if (!text || blob.GetItemInfo(index, type, size) != BLOB_OK)
            continue;
        if (type == JOB_ITEM_JOB_ID)
            request.jobId = std::wcstoul(text->c_str(), nullptr, 10);
        else if (type == JOB_ITEM_OPTIONS)
            ReadUnlessOverflowed(*text, request.option);
        else if (type == JOB_ITEM_DRIVER_JOB_ID)
            ReadUnlessOverflowed(*text, request.genuineJobId);
    }
    trace.Write(L"JobID : 0x%08x, Option : 0x%08x, GenuineJobID : %d\n", request.jobId, request.option,
                request.genuineJobId);
    request.kind = request.jobId != 0 ? REQUEST_FOLLOW_JOB : REQUEST_SHOW_WINDOW;
    return request;
}

// A job that was not cancelled is shown as finished once before it goes.
bool OwesCompletion(const CProgressInfo& progress)
{
    return progress.IsValid() && !progress.IsCompleted() && progress.GetShowCompletion();
}
} // namespace

bool CDetail::OnCopyData(ByteSpan block)
{
    const CTraceScope trace(L"WM_COPYDATA");
    CJobInfoBlob blob;
    if (!blob.Attach(block))
        return false;

    const ProgressRequest request = ReadRequest(blob, trace);
    trace.Write(L"Request dialog : %d\n", request.kind);
    if (request.kind == REQUEST_SHOW_WINDOW)
        SendMessageW(m_hWnd, WM_USERDETAIL, 0, 0);
    else if (request.kind == REQUEST_FOLLOW_JOB)
    {
        m_ProgressMeter.AddPMJob(request.jobId, request.option, request.genuineJobId);
        SendMessageW(m_hWnd, WM_USERADDJOB, request.option, request.jobId);
    }
    return true;
}

// A job for a queue that stands still will not print, although the status has not changed.
void CDetail::OnUserAddJob(DWORD option, DWORD jobId)
{
    const CTraceScope trace(L"WM_USERADDJOB");
    trace.Write(L"JobID : 0x%08x, Option : 0x%08x\n", jobId, option);
    if (GetCompileSw().offlineCancelOnMainButton != SWITCH_ON || GetDialogType() != WMX_DLGTYPE_HIDEPROGRESS)
        return;
    const int realStatus = RealStatusOf(m_pPrinterStatus.get());
    if ((realStatus != STATUSNO_OFFLINE && realStatus != STATUSNO_PAUSED) || !CheckSelItem(m_pPrinterStatus.get()))
        return;

    if (m_bSimpleSt)
        m_iTypeBeforeSimple = WMX_DLGTYPE_POPUP;
    m_DialogView.ChangeDialogType(m_bSimpleSt ? WMX_DLGTYPE_SIMPLEPOPUP : WMX_DLGTYPE_POPUP);
}

void CDetail::OnProgressIFStatus(WPARAM source, LPARAM event)
{
    const CTraceScope trace(L"WM_PROGRESSIF_STATUS");
    trace.Write(L"Enter CDetail::OnProgressIFStatus source = %d, lParam = %#x\n", source, event);
    if (m_ProgressMeter.IsAborted() || m_bPrimThreadEnd)
        return trace.Write(L"progress meter thread end or primary thread end:return 0\n");
    if (m_bDispWaitDlg)
        return trace.Write(L"m_bDispWaitDlg == TRUE\n");
    if (m_bUseProgressTimer)
        return trace.Write(L"m_bUseProgressTimer == TRUE\n");

    ProgressTimer();
    if (CheckDialogCondition(m_pPrinterStatus, m_ProgressInfo) == WMX_DLGTYPE_NONE)
        return EndDialog(IDCANCEL);

    m_DialogView.SetViewStatus(m_pPrinterStatus.get(), m_ProgressInfo);
    if (!m_ProgressInfo.IsCompleted())
    {
        m_hProgressTimer = SetTimer(m_hWnd, TIMER_PROGRESS, PROGRESS_INTERVAL_MS, nullptr);
        m_bUseProgressTimer = m_hProgressTimer != 0;
    }
    trace.Write(L"Exit CDetail::OnProgressIFStatus\n");
}

void CDetail::OnProgressTimer()
{
    if (std::exchange(m_TimerFlag, true))
        return;
    StopTimer(m_hProgressTimer);
    m_bUseProgressTimer = false;
    SendMessageW(m_hWnd, WM_PROGRESSIF_STATUS, PROGRESS_SOURCE_TIMER, 0);
    m_TimerFlag = false;
}

void CDetail::ProgressTimer()
{
    const CTraceScope trace(L"CDetail::ProgressTimer");
    if (const std::optional<PM_JOB_INFO> job = m_ProgressMeter.GetJobStatus())
        FollowJob(*job, trace);
    else if (OwesCompletion(m_ProgressInfo))
        m_ProgressInfo.SetCompleted();
    else
        m_ProgressInfo.Reset();
    PopupInkMonitor();
    trace.Write(L"CDetail::ProgressTimer : exit\n");
}

void CDetail::FollowJob(const PM_JOB_INFO& job, const CTraceScope& trace)
{
    const bool otherJob = m_ProgressInfo.GetProgressData(true).value_or(PM_JOB_INFO{}).dwJobId != job.dwJobId;
    const DWORD lastJobId = std::exchange(m_dwLastJobId, job.dwJobId);
    if (otherJob && OwesCompletion(m_ProgressInfo))
    {
        m_ProgressInfo.SetCompleted();
        trace.Write(L"InkMonitor Disable Clear 1\n");
        ClearInkOrderDisable();
        ResetJobViews();
        return;
    }

    m_ProgressInfo.SetProgressData(job);
    if (otherJob)
    {
        m_ProgressInfo.SetShowCompletion(true);
        m_DialogView.EnableMainButtons(true);
        ResetJobViews();
    }
    if (lastJobId != 0 && lastJobId != job.dwJobId)
    {
        trace.Write(L"InkMonitor Disable Clear 2\n");
        ClearInkOrderDisable();
        m_bInvitationChecked = false;
    }
}

void CDetail::ResetJobViews()
{
    m_DialogView.SetInkTankViewCtrl(GetApp().m_nInkTankViewCtrl != 0);
    m_DialogView.SetDisplayTips(false);
}
