#pragma once

#include "comm/jobs/job_array.h"
#include "comm/jobs/job_info.h"
#include "core/base/crit_sec_lock.h"
#include "core/base/string.h"
#include "core/base/thread.h"

#include <atomic>
#include <optional>

class CKomaClient;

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
    CJobArray m_JobArray;
    std::atomic<bool> m_bThreadAbort = false;
};
