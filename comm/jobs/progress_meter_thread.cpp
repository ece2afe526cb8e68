/*
 * Runs the worker thread that follows print jobs from queue to completion. ProgressMain loads the
 * interface library, then opens it for a queued job and serves it until no job remains or
 * m_bThreadAbort is set. For each job found in the queue, BeginJob resets the shared record,
 * CheckWaitReason settles the waits, ProgressMeterProc polls until the job ends, and EndJob
 * removes it and tells the window. Data shared with other threads is guarded by m_Lock, while
 * window messages are sent outside it.
 */
#include "comm/jobs/progress_meter.h"

#include "core/app/model_info.h"
#include "core/base/window_messages.h"
#include "core/log/trace.h"

namespace
{
// A finished job that the interface reports more often than this is printing again after a lost connection.
constexpr DWORD DISCONNECT_RECOVER_PASSES = 25;
} // namespace

void CProgressMeter::ProgressMain()
{
    CTraceScope trace(L"CProgressMeter::ProgressMain");
    CKomaClient client;
    if (!LoadInterface(client, trace))
    {
        trace.Write(L"*** Error *** : KOMA_Load : hKomaInst == NULL\n");
        // Without the library nothing can be followed, so the oldest entry is dropped and
        // m_bJobRemaining is lowered before the thread ends.
        CAutoLock lock(m_Lock);
        DeleteOldestJob();
        m_bJobRemaining = false;
        return;
    }

    while (IsJobRemaining() && !m_bThreadAbort)
    {
        if (OpenInterface(client, trace))
            ServeInterface(client, trace);
        else
            trace.Write(L"*** Error *** : KOMA_Open : m_hProgMeterIF == NULL\n");
        Rest(POLL_INTERVAL_MS);
    }
    trace.Write(L"Finish : IsJobRemaining\n");
    client.KOMA_Free();
}

// Makes up to three attempts, but only when the level starts as KOM_LEVEL_DRIVER; with another
// level the first failure is final. The second attempt repeats the same library name, and the
// third uses KOMA_DEFAULT_LIBRARY. The level is not passed to KOMA_Load; it is kept for KOMA_Open.
// The changed name and level stay in the members afterwards.
bool CProgressMeter::LoadInterface(CKomaClient& client, const CTraceScope& trace)
{
    const auto load = [&] {
        trace.Write(L"enter : KOMA_Load : ProgressIFName = %s, PrinterName = %s, StartWinJobID = 0x%08x, "
                    L"ServiceName = %s\n",
                    m_strProgressIFName, m_strPrinter, m_dwStartWinJobId, m_strServiceName);
        const LPCWSTR service = m_strServiceName.IsEmpty() ? nullptr : m_strServiceName.GetString();
        const UINT_PTR module = client.KOMA_Load(m_strProgressIFName, m_strPrinter, m_dwStartWinJobId, service);
        trace.Write(L"exit : KOMA_Load : hKomaInst = %x\n", module);
        return module != 0;
    };

    if (load())
        return true;
    if (m_dwProgressIFLevel != KOM_LEVEL_DRIVER)
        return false;

    m_dwProgressIFLevel = KOM_LEVEL_FALLBACK;
    if (load())
        return true;

    m_strProgressIFName = KOMA_DEFAULT_LIBRARY;
    m_dwProgressIFLevel = KOM_LEVEL_DEFAULT;
    return load();
}

// Offers the queued jobs in array order and stops at the first that yields a handle. The lock is
// held throughout, because the loop and the byte view of the job ID both point into m_JobArray.
bool CProgressMeter::OpenInterface(CKomaClient& client, const CTraceScope& trace)
{
    CAutoLock lock(m_Lock);
    for (const PM_JOB_ENTRY& entry : m_JobArray)
    {
        trace.Write(L"enter : KOMA_Open : PrinterName = %s, PortName = %s, ProgressIFLevel = %d, OpenJobID = 0x%08x\n",
                    m_strPrinter, m_strPort, m_dwProgressIFLevel, entry.dwJobId);
        const ByteSpan jobId(reinterpret_cast<const uint8_t*>(&entry.dwJobId), sizeof entry.dwJobId);
        m_hProgMeterIF = client.KOMA_Open(m_strPrinter, m_strPort, m_dwProgressIFLevel, jobId);
        if (m_hProgMeterIF)
            return true;
    }
    return false;
}

void CProgressMeter::ServeInterface(CKomaClient& client, const CTraceScope& trace)
{
    while (client.KOMA_Test(m_hProgMeterIF))
    {
        ServeCurrentJob(client, trace);
        Rest(POLL_INTERVAL_MS);
        if (m_bThreadAbort)
        {
            trace.Write(L"m_bThreadAbort == TRUE\n");
            break;
        }
    }
    // The record and any unsent command belong to the session that ends here, so neither is
    // carried into the next KOMA_Open.
    trace.Write(L"Finish : KOMA_Test\n");
    {
        CAutoLock lock(m_Lock);
        ClearJobInfo();
        m_Command = {};
    }
    client.KOMA_Close(m_hProgMeterIF);
    m_hProgMeterIF = 0;
}

// One pass over the job that the interface reports now. The interface has its own job ID, kept in
// m_dwJobId, while the queue is searched by the ID read from KOM_JOBINFO_JOBID.
void CProgressMeter::ServeCurrentJob(CKomaClient& client, const CTraceScope& trace)
{
    m_dwJobId = client.KOMA_GetCurrentJob(m_hProgMeterIF);
    const auto winJobId = CurrentJob(client).Read<DWORD>(KOM_JOBINFO_JOBID);
    if (!winJobId)
    {
        trace.Write(L"*** Error *** : KOMA_GetJobInfo\n");
        return;
    }
    trace.Write(L"Disconnect Recovery->start \n");
    // Must come before BeginJob, which turns away a job that is not in the queue: a job that was
    // removed as finished has to be added again first.
    RecoverFromDisconnect(*winJobId);
    if (!BeginJob(*winJobId))
        return;
    SetJobHostInfo(client);

    // Not SendMessage: the window's thread may be waiting for this one in Destroy.
    const bool remainingPaper = GetWaitFlag(client).value_or(0) & KOM_WAIT_REMAINPAPER;
    if (const HWND window = GetNoticeWindow(); window && remainingPaper)
        SendNotifyMessageW(window, WM_NOTIFY_JOBINIT, 0, 0);

    trace.Write(L"CheckWaitReason[1st]\n");
    // False means that the job vanished or the thread is stopping, so progress is never started;
    // EndJob still has to run.
    if (CheckWaitReason(client, *winJobId))
        ProgressMeterProc(client, *winJobId);
    EndJob(*winJobId);
}

void CProgressMeter::RecoverFromDisconnect(DWORD winJobId)
{
    if (winJobId == m_dwLastWinJobID)
        ++m_dwDisconnectRecoverCount;
    // With the limit at 25, the 26th matching pass raises the count to 26, adds the job again and
    // starts counting from 0.
    if (m_dwDisconnectRecoverCount <= DISCONNECT_RECOVER_PASSES)
        return;
    AddPMJob(winJobId, 0, m_dwJobId);
    m_dwDisconnectRecoverCount = 0;
}

bool CProgressMeter::BeginJob(DWORD winJobId)
{
    CAutoLock lock(m_Lock);
    const int index = FindJob(winJobId);
    if (index == CJobArray::NOT_FOUND)
        return false;

    const PM_JOB_ENTRY entry = m_JobArray.GetAt(index);
    // Clearing comes first because it wipes the IDs too. The record stays invalid until
    // ReceiveJobInfo or ReceiveJobStatus succeeds.
    ClearJobInfo();
    m_JobInfo.dwJobId = entry.dwJobId;
    m_JobInfo.dwParam = entry.dwParam;
    m_JobInfo.dwGenuineJobId = entry.dwGenuineJobId;
    return true;
}

void CProgressMeter::EndJob(DWORD winJobId)
{
    {
        // In one step and before the notice, so that the window finds the job gone altogether when it looks.
        CAutoLock lock(m_Lock);
        m_bJobInfoValid = false;
        // On abort the job stays in the queue and the window gets no notice.
        if (m_bThreadAbort)
            return;
        RemoveFinishedJob(winJobId);
    }
    NotifyReceiveStatus(winJobId);
    m_dwJobId = 0;
}

void CProgressMeter::ProgressMeterProc(CKomaClient& client, DWORD winJobId)
{
    CTraceScope trace(L"CProgressMeter::ProgressMeterProc");
    client.KOMA_StartProgress(m_hProgMeterIF, m_dwJobId);
    if (IsWindow(GetNoticeWindow()) && GetCompileSw().m_PRINT_NOTIFY == SWITCH_ON && PostNotice(WM_PRINT_NOTIFY, 0))
        trace.Write(L"ProgressMeterProc() PostMessage()->WM_PRINT_NOTIFY\n");

    // The result can be ignored, since ReceiveJobStatus asks again for a name that is still blank
    // and for the paper on each pass.
    ReceiveJobInfo(client, winJobId);
    while (client.KOMA_TestJob(m_hProgMeterIF, m_dwJobId) && !m_bThreadAbort)
        Rest(UpdateProgress(client, winJobId, trace) ? POLL_INTERVAL_MS : RETRY_INTERVAL_MS);
    // A window may cancel the job and end in one go.
    if (m_bThreadAbort)
        SendJobCommand(client, winJobId);
    client.KOMA_EndProgress(m_hProgMeterIF, m_dwJobId);
}

// True selects the normal polling interval and false the retry interval. The steps run in this
// order so that waits are settled first and the window is told of fresh values before a pending
// command is sent.
bool CProgressMeter::UpdateProgress(CKomaClient& client, DWORD winJobId, const CTraceScope& trace)
{
    SetJobHostInfo(client);
    if (!CheckWaitReason(client, winJobId))
        return false;
    if (!ReceiveJobStatus(client))
    {
        trace.Write(L"error ReceiveJobStatus\n");
        return false;
    }
    NotifyReceiveStatus(winJobId);
    return SendJobCommand(client, winJobId);
}

void CProgressMeter::NotifyReceiveStatus(DWORD winJobId) const
{
    CTraceScope trace(L"CProgressMeter::NotifyReceiveStatus");
    PostNotice(WM_PROGRESSIF_STATUS, winJobId);
}

// The job ID travels in lParam and wParam is 0. IsWindow also covers a null handle and a window
// that was destroyed after its handle was copied.
bool CProgressMeter::PostNotice(UINT message, DWORD winJobId) const
{
    const HWND window = GetNoticeWindow();
    return IsWindow(window) && PostMessageW(window, message, 0, winJobId);
}

HWND CProgressMeter::GetNoticeWindow() const
{
    CAutoLock lock(m_Lock);
    return m_hNoticeWnd;
}

// Waits on the abort event instead of sleeping, so that a stop request can end the pause early.
// Callers test m_bThreadAbort afterwards.
void CProgressMeter::Rest(DWORD milliseconds)
{
    m_AbortEvent.Wait(milliseconds);
}
