/*
 * Holds one user command for a print job until the worker thread can carry it out. CancelJob,
 * RequestPause, RequestResume and SendInkSaveCommand only store into m_Command under m_Lock;
 * SendJobCommand takes the command out, checks its target and writes it to the job through
 * CKomaJob. There is a single slot, so a newer request replaces one that has not been sent yet.
 */
#include "comm/jobs/progress_meter.h"

#include "core/log/trace.h"

#include <algorithm>
#include <utility>

namespace
{
struct CommandName
{
    KOM_COMMAND command;
    LPCWSTR name;
};

// Doubles as the list of commands that can be sent: SendJobCommand drops a value that has no row
// here, so a new command needs a row and not just a constant.
constexpr CommandName COMMAND_NAMES[] = {
    {KOM_COMMAND_PAUSE, L"KOM_COMMAND_PAUSE"},
    {KOM_COMMAND_RESUME, L"KOM_COMMAND_RESUME"},
    {KOM_COMMAND_DELETE, L"KOM_COMMAND_DELETE"},
    {KOM_COMMAND_BKSAVE, L"KOM_COMMAND_BKSAVE"},
    {KOM_COMMAND_CONTIN_MSGON, L"KOM_COMMAND_CONTIN_MSGON"},
    {KOM_COMMAND_CONTIN_MSGOFF, L"KOM_COMMAND_CONTIN_MSGOFF"},
    {KOM_COMMAND_CLSAVE, L"KOM_COMMAND_CLSAVE"},
    {KOM_COMMAND_CLCONT_MSGON, L"KOM_COMMAND_CLCONT_MSGON"},
    {KOM_COMMAND_CLCONT_MSGOFF, L"KOM_COMMAND_CLCONT_MSGOFF"},
};

bool WriteTraced(const CKomaJob& job, KOM_JOBINFO kind, LPCWSTR kindName, DWORD value, const CTraceScope& trace)
{
    trace.Write(L"enter : KOMA_SetJobInfo(%s)\n", kindName);
    trace.Write(L"m_dwJobId = 0x%08x, command = 0x%08x\n", job.GetNumber(), value);
    const bool written = job.Write(kind, value);
    trace.Write(L"exit : KOMA_SetJobInfo(%s) : Result %s\n", kindName, written ? L"TRUE" : L"FALSE");
    return written;
}

bool WriteCommand(const CKomaJob& job, KOM_COMMAND command, const CTraceScope& trace)
{
    return WriteTraced(job, KOM_JOBINFO_COMMAND, L"KOM_JOBINFO_COMMAND", command, trace);
}

// A pause is written only when the job is not paused, and a resume only when it is. Pausing a
// paused job compares true with false, so nothing is written and the result is false.
bool PauseOrResume(const CKomaJob& job, KOM_COMMAND command, const CTraceScope& trace)
{
    const auto status = job.Read<DWORD>(KOM_JOBINFO_JOBSTATUS);
    if (!status)
        return false;
    // A job that is already being deleted takes neither command, yet this counts as success so
    // that the caller does not treat it as a failed pass.
    if (*status & KOM_JOBSTATUS_DELETING)
        return true;
    const bool isPaused = *status & KOM_JOBSTATUS_PAUSED;
    return isPaused == (command == KOM_COMMAND_RESUME) && WriteCommand(job, command, trace);
}
} // namespace

void CProgressMeter::CancelJob(DWORD jobId, KOM_DELREASON reason)
{
    CTraceScope trace(L"CProgressMeter::CancelJob");
    trace.Write(L"dwReason : 0x%08x\n", reason);
    CAutoLock lock(m_Lock);
    m_Command = {jobId, KOM_COMMAND_DELETE, reason};
}

void CProgressMeter::RequestPause(DWORD jobId)
{
    CTraceScope trace(L"CProgressMeter::RequestPause");
    CAutoLock lock(m_Lock);
    m_Command.dwTargetJob = jobId;
    m_Command.dwCommand = KOM_COMMAND_PAUSE;
}

void CProgressMeter::RequestResume(DWORD jobId)
{
    CTraceScope trace(L"CProgressMeter::RequestResume");
    CAutoLock lock(m_Lock);
    m_Command.dwTargetJob = jobId;
    m_Command.dwCommand = KOM_COMMAND_RESUME;
}

void CProgressMeter::SendInkSaveCommand(DWORD jobId, int choice)
{
    CTraceScope trace(L"CProgressMeter::SendInkSaveCommand");
    CAutoLock lock(m_Lock);
    m_Command.dwTargetJob = jobId;
    // The choice is added to KOM_COMMAND_BKSAVE as an offset, so the PM_ choices and the
    // KOM_COMMAND_ values must keep the same order.
    if (choice >= PM_BLACK_SAVE && choice <= PM_COLOR_CONTINUE_NO_MESSAGE)
        m_Command.dwCommand = static_cast<KOM_COMMAND>(KOM_COMMAND_BKSAVE + choice);
}

bool CProgressMeter::SendJobCommand(CKomaClient& client, DWORD winJobId)
{
    CTraceScope trace(L"CProgressMeter::SendJobCommand");
    JobCommand pending;
    {
        CAutoLock lock(m_Lock);
        // Taking the command and resetting the slot in one locked step means it is sent at most
        // once, even if the write fails. The lock is free again before the interface is called.
        pending = std::exchange(m_Command, {});
    }
    // A command for another job is dropped, not put back, unless its target is PM_CURRENT_JOB,
    // which stands for whichever job is being served.
    if (pending.dwTargetJob == winJobId)
        trace.Write(L"dwTargetJob : 0x%08x, dwWinJobId : 0x%08x\n", pending.dwTargetJob, winJobId);
    else if (pending.dwTargetJob != PM_CURRENT_JOB)
        return true;

    const auto known = std::ranges::find(COMMAND_NAMES, pending.dwCommand, &CommandName::command);
    if (known == std::end(COMMAND_NAMES))
        return true;
    trace.Write(L"%s\n", known->name);

    const CKomaJob job = CurrentJob(client);
    if (pending.dwCommand == KOM_COMMAND_PAUSE || pending.dwCommand == KOM_COMMAND_RESUME)
        return PauseOrResume(job, pending.dwCommand, trace);
    // The reason is written first so that it is in place when the delete command arrives. A
    // failure here does not stop the delete; the result is that of the command alone.
    if (pending.dwCommand == KOM_COMMAND_DELETE)
        WriteTraced(job, KOM_JOBINFO_DELREASON, L"KOM_JOBINFO_DELREASON", pending.dwReason, trace);
    return WriteCommand(job, pending.dwCommand, trace);
}
