/*
 * Answers the calls of the job-progress interface from the shared job table, which stays locked
 * while a method uses it. Calls about one job find it by handle and spooler number, then read or
 * change its slot. Opening, closing, following and writing also go into the call log, where a test
 * can see what arrived; queries leave no trace there. A result of 0 means failure or no job.
 */
#include "sim/jobs/job_interface.h"

#include "sim/jobs/job_table.h"

#include <cstring>

namespace sim
{
namespace
{

using Function = JobCall::Function;

// The view points into the value itself, so it is good only while the table stays locked. It spans
// the whole field, so even a name without text yields data.
template <class Value>
ByteSpan BytesOf(const Value& value)
{
    return {reinterpret_cast<const uint8_t*>(&value), sizeof value};
}

DWORD FirstWord(ByteSpan data)
{
    // Missing bytes count as zero and extra ones are ignored: the single byte 5 gives 5. Copying
    // also avoids reading a word from an unaligned address.
    DWORD word = 0;
    std::memcpy(&word, data.data(), std::min(data.size(), sizeof word));
    return word;
}

FixedText<32> FirstBytes(ByteSpan data)
{
    return std::string(data.begin(), data.end()).substr(0, 32);
}

JobSlot* FindJob(JobTable& table, DWORD handle, DWORD job)
{
    // The handle only has to name a job in the table; the job itself is found by its spooler
    // number. With the default numbers, handle 5001 and job 12 give the second job queued.
    return table.Find(&JobState::id, handle) ? table.Find(&JobState::spoolId, job) : nullptr;
}

bool Refuses(const JobState& job, DWORD kind)
{
    return std::ranges::count(job.refused, kind) != 0;
}

// Empty for what the job cannot tell.
ByteSpan InfoOf(const JobState& job, DWORD kind)
{
    switch (kind)
    {
    case KOM_JOBINFO_JOBID:
        return BytesOf(job.id);
    case KOM_JOBINFO_HOSTINFO:
        return BytesOf(job.hostInfo);
    case KOM_JOBINFO_PAPER:
        return BytesOf(job.paper);
    case KOM_JOBINFO_INKSET:
        return BytesOf(job.inkSet);
    case KOM_JOBINFO_DOCUMENT:
        return BytesOf(job.document);
    case KOM_JOBINFO_PAPERSOURCE_NAME:
        return BytesOf(job.paperSource);
    case KOM_JOBINFO_MEDIATYPE_NAME:
        return BytesOf(job.mediaType);
    case KOM_JOBINFO_PAPERSIZE_NAME:
        return BytesOf(job.paperSize);
    case KOM_JOBINFO_JOBSTATUS:
        return BytesOf(job.status);
    case KOM_JOBINFO_SHEETS:
        return BytesOf(job.sheets);
    case KOM_JOBINFO_PROGRESS:
        return BytesOf(job.progress);
    case KOM_JOBINFO_TIMELEFT:
        // A job without an estimate yields no data, which GetJobInfo reports as a failure and not
        // as 0 seconds.
        return job.secondsLeft ? BytesOf(*job.secondsLeft) : ByteSpan();
    case KOM_JOBINFO_WAIT:
        return BytesOf(job.waits);
    default:
        return {};
    }
}

bool Obey(JobState& job, DWORD command)
{
    switch (command)
    {
    case KOM_COMMAND_PAUSE:
        job.status |= KOM_JOBSTATUS_PAUSED;
        return true;
    case KOM_COMMAND_RESUME:
        job.status &= ~KOM_JOBSTATUS_PAUSED;
        return true;
    case KOM_COMMAND_DELETE:
        job.phase = JobPhase::Deleted;
        return true;
    case KOM_COMMAND_BKSAVE:
    case KOM_COMMAND_CONTIN_MSGON:
    case KOM_COMMAND_CONTIN_MSGOFF:
        job.waits &= ~KOM_WAIT_BLACK_INK_SAVE;
        return true;
    case KOM_COMMAND_CLSAVE:
    case KOM_COMMAND_CLCONT_MSGON:
    case KOM_COMMAND_CLCONT_MSGOFF:
        job.waits &= ~KOM_WAIT_COLOR_INK_SAVE;
        return true;
    default:
        return false;
    }
}

bool Apply(JobState& job, DWORD kind, DWORD value)
{
    switch (kind)
    {
    case KOM_JOBINFO_COMMAND:
        return Obey(job, value);
    case KOM_JOBINFO_DELREASON:
        job.deleteReason = static_cast<KOM_DELREASON>(value);
        return true;
    case KOM_JOBINFO_WAIT:
        // The value names the waits to end, not the new set: waits of 6 and a value of 2 leave 4.
        job.waits &= ~value;
        return true;
    default:
        return false;
    }
}

} // namespace

DWORD JobInterface::Open(LPCWSTR printer, LPCWSTR port, DWORD level, ByteSpan data) const
{
    const DWORD jobId = FirstWord(data);
    const LockedJobs table;
    table->Record({.function = Function::Open,
                   .remote = remote,
                   .jobId = jobId,
                   .printer = printer,
                   .name = port,
                   .level = level,
                   .data = FirstBytes(data)});
    // The call is on record by now, whether it succeeds or not. The job's id doubles as the
    // handle, and a job outside this printer's queue gives 0.
    return std::ranges::count(table->QueueOf(printer), jobId, &JobState::id) ? jobId : 0;
}

DWORD JobInterface::Close(DWORD handle) const
{
    LockedJobs()->Record({.function = Function::Close, .remote = remote, .jobId = handle});
    return handle != 0;
}

DWORD JobInterface::GetCurrentJob(DWORD handle) const
{
    const LockedJobs table;
    const JobSlot* opened = table->Find(&JobState::id, handle);
    if (!opened)
        return 0;
    // The handle serves only to find the printer. The answer is the job at the front of its queue,
    // which may be another one.
    const auto queue = table->QueueOf(opened->printer.text);
    return queue.empty() ? 0 : queue.front()->spoolId;
}

DWORD JobInterface::TestJob(DWORD handle, DWORD job) const
{
    const LockedJobs table;
    const JobSlot* slot = FindJob(*table, handle, job);
    return slot && slot->phase == JobPhase::Queued;
}

DWORD JobInterface::SetFollowed(DWORD handle, DWORD job, bool followed) const
{
    const LockedJobs table;
    JobSlot* slot = FindJob(*table, handle, job);
    if (!slot)
        return FALSE;
    slot->followed = followed;
    table->Record(
        {.function = followed ? Function::StartProgress : Function::EndProgress, .remote = remote, .jobId = slot->id});
    return TRUE;
}

DWORD JobInterface::SetJobInfo(DWORD handle, DWORD job, DWORD kind, ByteSpan data) const
{
    const LockedJobs table;
    JobSlot* slot = FindJob(*table, handle, job);
    if (!slot)
        return FALSE;
    const DWORD value = FirstWord(data);
    // Recorded before the checks below, so that PrintJob::Written shows refused values as well.
    table->Record({.function = Function::SetJobInfo,
                   .remote = remote,
                   .jobId = slot->id,
                   .kind = kind,
                   .value = value,
                   .data = FirstBytes(data)});
    // Apply comes last because it changes the job; a value of the wrong size or a refused kind
    // must leave it untouched.
    return data.size() == sizeof value && !Refuses(*slot, kind) && Apply(*slot, kind, value);
}

DWORD JobInterface::GetJobInfo(DWORD handle, DWORD job, DWORD kind, void* buffer, DWORD size, DWORD* needed) const
{
    const LockedJobs table;
    const JobSlot* slot = FindJob(*table, handle, job);
    const ByteSpan info = slot && !Refuses(*slot, kind) ? InfoOf(*slot, kind) : ByteSpan();
    *needed = info.size();
    // The needed size is set even on failure, so a caller can ask with a size of 0 first. If 0
    // comes back, there is nothing to tell.
    if (info.empty() || size < info.size())
        return FALSE;
    std::memcpy(buffer, info.data(), info.size());
    return TRUE;
}

} // namespace sim
