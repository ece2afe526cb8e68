#pragma once

#include "comm/jobs/job_array.h"
#include "comm/jobs/job_info.h"
#include "comm/jobs/koma_client.h"
#include "core/base/crit_sec_lock.h"
#include "core/base/string.h"
#include "core/base/thread.h"

#include <atomic>
#include <optional>

class CTraceScope;

enum PM_INIT_RESULT
{
    PM_INIT_FAILED = -1,
    PM_INIT_ALREADY_DONE = 0,
    PM_INIT_DONE = 1,
};

enum PM_OPTION
{
    PM_OPTION_NOTICE_WINDOW = 1, // the window that gets the meter's messages
    PM_OPTION_WAIT_CLEAR = 2,    // the KOM_WAIT bits that are cleared without being reported
};

// The user's answer to an offer to save ink.
enum PM_INK_SAVE_CHOICE
{
    PM_BLACK_SAVE = 0,
    PM_BLACK_CONTINUE = 1,
    PM_BLACK_CONTINUE_NO_MESSAGE = 2,
    PM_COLOR_SAVE = 3,
    PM_COLOR_CONTINUE = 4,
    PM_COLOR_CONTINUE_NO_MESSAGE = 5,
};

// As the target of a job command: whichever job is being followed when the command is handed over.
constexpr DWORD PM_CURRENT_JOB = 0;

// Follows the print jobs of one printer on a thread of its own, and tells the notice window:
// WM_PROGRESSIF_STATUS, WM_PROGRESSIF_WAIT, WM_NOTIFY_JOBINIT and WM_PRINT_NOTIFY.
// A job has two numbers: `jobId` is the driver's, `genuineJobId` the spooler's.
class CProgressMeter
{
public:
    CProgressMeter();
    ~CProgressMeter();

    // Chooses the printer's job-progress library. Starts no thread.
    PM_INIT_RESULT Initialize(LPCWSTR printerName, LPCWSTR portName);
    // Stops the thread for good, and waits for it.
    void Destroy();
    // True once Destroy has told the thread to stop.
    bool IsAborted() const { return m_bThreadAbort; }

    // Lists a job and starts the thread if need be. False when the job is listed already.
    bool AddPMJob(DWORD jobId, DWORD param, DWORD genuineJobId);
    void RemoveJob(DWORD jobId);
    int GetJobCount() const;
    // The place in the list, or CJobArray::NOT_FOUND.
    int FindJobIndex(DWORD genuineJobId) const;
    // These three give 0 for a job that is not listed.
    DWORD GetJobIDAt(int index) const;
    DWORD GetGenuineJobID(DWORD jobId) const;
    DWORD GetIdentificationID(DWORD genuineJobId) const;

    // The job being followed; nothing until its information has been read, and after its end.
    std::optional<PM_JOB_INFO> GetJobStatus() const;
    DWORD GetCurrentJobID() const;
    PM_JOB_HOST_INFO GetJobHostInfo() const;

    void SetOption(PM_OPTION option, UINT_PTR value);
    UINT_PTR GetOption(PM_OPTION option) const;
    // Sets PM_OPTION_NOTICE_WINDOW and returns the window that it held before.
    HWND ExchangeNoticeWindow(HWND window);

    // The most urgent reason for which the current job waits.
    std::optional<KOM_WAIT> GetWaitReason() const;
    // Marks KOM_WAIT bits as answered; the job goes on when none is left.
    void ClearWaitReason(DWORD reasons);

    // There is one pending command: a later one replaces one that the thread has not yet handed over.
    void CancelJob(DWORD jobId, KOM_DELREASON reason);
    void RequestPause(DWORD jobId);
    void RequestResume(DWORD jobId);
    // `choice` is a PM_INK_SAVE_CHOICE; any other value changes only the pending command's target.
    void SendInkSaveCommand(DWORD jobId, int choice);

private:
    static constexpr DWORD POLL_INTERVAL_MS = 1000;
    static constexpr DWORD RETRY_INTERVAL_MS = 10;
    static constexpr WORD INKSET_NOT_READ = 0xFFFF;

    struct JobCommand
    {
        DWORD dwTargetJob = PM_CURRENT_JOB;
        KOM_COMMAND dwCommand = KOM_COMMAND_NONE;
        KOM_DELREASON dwReason = KOM_DELREASON_NONE;
    };

    // Set-up and the job list: progress_meter.cpp
    void ChooseLibrary(const CString& driverKey, const CTraceScope& trace);
    CString GetVifProfileString(LPCWSTR section, LPCWSTR key) const;
    void SetEnableProgress(bool enable);
    void StartThread(DWORD genuineJobId);
    int FindJob(DWORD jobId) const;
    bool RemoveFinishedJob(DWORD jobId);
    void DeleteOldestJob();
    bool IsJobRemaining();
    void DropJobsUnknownToSpooler(const CTraceScope& trace);

    // The thread: progress_meter_thread.cpp. `winJobId` is the `jobId` that the interface reports.
    void ProgressMain();
    bool LoadInterface(CKomaClient& client, const CTraceScope& trace);
    bool OpenInterface(CKomaClient& client, const CTraceScope& trace);
    void ServeInterface(CKomaClient& client, const CTraceScope& trace);
    void ServeCurrentJob(CKomaClient& client, const CTraceScope& trace);
    void RecoverFromDisconnect(DWORD winJobId);
    // False when the job is not ours.
    bool BeginJob(DWORD winJobId);
    void EndJob(DWORD winJobId);
    void ProgressMeterProc(CKomaClient& client, DWORD winJobId);
    // One pass of a printing job. False when it should be repeated soon.
    bool UpdateProgress(CKomaClient& client, DWORD winJobId, const CTraceScope& trace);
    void NotifyReceiveStatus(DWORD winJobId) const;
    bool PostNotice(UINT message, DWORD winJobId) const;
    HWND GetNoticeWindow() const;
    // Sleeps, but no longer than until Destroy.
    void Rest(DWORD milliseconds);

    // What the thread reads of a job: progress_meter_job_info.cpp
    bool ReceiveJobInfo(CKomaClient& client, DWORD winJobId);
    bool ReceiveJobStatus(CKomaClient& client);
    void SetJobHostInfo(CKomaClient& client);
    CKomaJob CurrentJob(CKomaClient& client) const { return {client, m_hProgMeterIF, m_dwJobId}; }
    // These three need the lock held.
    void ClearJobInfo();
    void StorePaper(CKomaClient& client, const std::optional<KOM_PAPER>& paper, const CTraceScope& trace);
    bool GetJobInfoString(CKomaClient& client, KOM_JOBINFO kind, WCHAR (&text)[KOM_TEXT_LENGTH]) const;

    // Waits and commands: progress_meter_waits.cpp, progress_meter_commands.cpp
    // Blocks while the job waits. False when the job ends or the thread is stopped meanwhile.
    bool CheckWaitReason(CKomaClient& client, DWORD winJobId);
    std::optional<DWORD> GetWaitFlag(CKomaClient& client) const;
    // These three return the reasons that are still waiting.
    DWORD ClearUnreportedWaits(CKomaClient& client, DWORD waits, const CTraceScope& trace);
    DWORD ReceiveWaitDetails(CKomaClient& client, DWORD winJobId, DWORD waits, const CTraceScope& trace);
    DWORD HandOverAnswers(CKomaClient& client, DWORD winJobId, DWORD waits, const CTraceScope& trace);
    bool ReceiveInkSet(CKomaClient& client, const CTraceScope& trace);
    void SetWaitReason(DWORD waits);
    // False when the interface refuses the command, or the job's status rules it out.
    bool SendJobCommand(CKomaClient& client, DWORD winJobId);

    // Guarded by m_Lock.
    mutable CCritSecLock m_Lock;
    CJobArray m_JobArray;
    PM_JOB_INFO m_JobInfo = {};
    JobCommand m_Command;
    bool m_bJobInfoValid = false;
    bool m_bJobRemaining = false; // a thread is at work, and will see a job that is added now
    DWORD m_dwWaitReason = 0;
    HWND m_hNoticeWnd = nullptr;
    DWORD m_dwWaitClear = 0;
    bool m_bEnableProgress = false; // debug switch: jobs need not be in the spooler
    DWORD m_dwLastWinJobID = 0;

    // Set before the thread starts.
    CString m_strPrinter;
    CString m_strPort;
    CString m_strServiceName;
    DWORD m_dwStartWinJobId = 0;

    // The thread's own while it runs.
    CString m_strProgressIFName = KOMA_DEFAULT_LIBRARY;
    KOM_LEVEL m_dwProgressIFLevel = KOM_LEVEL_DEFAULT;
    DWORD m_hProgMeterIF = 0;
    DWORD m_dwJobId = 0; // the interface's own number of its current job
    DWORD m_dwDisconnectRecoverCount = 0;
    KOM_INKSET_ID m_InkSetID = {INKSET_NOT_READ, {}};

    std::atomic<bool> m_bThreadAbort = false;
    CEvent m_AbortEvent;
    CWorkerThread m_hThread;
};
