#include "sim/windows/print_queue.h"

#include "sim/jobs/job_table.h"

#include <cstring>
#include <span>
#include <winspool.h>

namespace sim
{
namespace
{

using Queue = std::vector<JobSlot*>;

BOOL Fail(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

// Nothing for a handle that is no printer's.
std::optional<std::wstring> NameOf(HANDLE printer)
{
    DWORD needed = 0;
    GetPrinterW(printer, 2, nullptr, 0, &needed);
    std::vector<BYTE> info(needed);
    if (!needed || !GetPrinterW(printer, 2, info.data(), needed, &needed))
        return std::nullopt;
    return reinterpret_cast<PRINTER_INFO_2W*>(info.data())->pPrinterName;
}

// Runs `work(queue)` on the printer's jobs, under the table's lock.
template <class Work>
BOOL WithQueue(HANDLE printer, Work work)
{
    const auto name = NameOf(printer);
    if (!name)
        return Fail(ERROR_INVALID_HANDLE);
    const LockedJobs table;
    return work(table->QueueOf(*name));
}

DWORD SpoolStatus(const JobState& job, size_t position)
{
    if (job.spoolStatus)
        return *job.spoolStatus;
    if (job.status & KOM_JOBSTATUS_DELETING)
        return JOB_STATUS_DELETING;
    if (job.status & KOM_JOBSTATUS_PAUSED)
        return JOB_STATUS_PAUSED;
    if (job.phase == JobPhase::Lingering)
        return JOB_STATUS_PRINTED;
    return position == 0 ? JOB_STATUS_PRINTING : 0;
}

// Writes the records of `count` jobs from position `first`, and behind them the texts that they point to.
template <class Record>
BOOL Pack(const Queue& queue, size_t first, size_t count, BYTE* buffer, DWORD size, DWORD* needed)
{
    constexpr size_t TEXTS_PER_JOB = 3;
    *needed = count * (sizeof(Record) + TEXTS_PER_JOB * sizeof(JobText));
    if (size < *needed)
        return Fail(ERROR_INSUFFICIENT_BUFFER);

    auto* records = reinterpret_cast<Record*>(buffer);
    auto* texts = reinterpret_cast<JobText*>(records + count);
    const auto store = [&](const JobText& text) { return (*texts++ = text).text; };
    for (size_t position = first; position < first + count; ++position)
    {
        const JobState& job = *queue[position];
        *records++ = {.JobId = job.spoolId,
                      .pPrinterName = store(job.printer),
                      .pDocument = store(job.document),
                      .pDatatype = store(job.dataType),
                      .Status = SpoolStatus(job, position),
                      .Position = position + 1,
                      .TotalPages = static_cast<DWORD>(job.sheets.total)};
    }
    return TRUE;
}

BOOL PackLevel(DWORD level, const Queue& queue, size_t first, size_t count, BYTE* buffer, DWORD size, DWORD* needed)
{
    if (level == 1)
        return Pack<JOB_INFO_1W>(queue, first, count, buffer, size, needed);
    if (level == 2)
        return Pack<JOB_INFO_2W>(queue, first, count, buffer, size, needed);
    return Fail(ERROR_INVALID_LEVEL);
}

BOOL WINAPI EnumQueuedJobs(HANDLE printer, DWORD first, DWORD most, DWORD level, BYTE* buffer, DWORD size,
                           DWORD* needed, DWORD* returned)
{
    *needed = *returned = 0;
    return WithQueue(printer, [&](const Queue& queue) {
        const size_t count = first < queue.size() ? std::min<size_t>(most, queue.size() - first) : 0;
        const BOOL packed = PackLevel(level, queue, first, count, buffer, size, needed);
        *returned = packed ? count : 0;
        return packed;
    });
}

BOOL WINAPI GetQueuedJob(HANDLE printer, DWORD spoolId, DWORD level, BYTE* buffer, DWORD size, DWORD* needed)
{
    *needed = 0;
    return WithQueue(printer, [&](const Queue& queue) {
        const auto job = std::ranges::find(queue, spoolId, &JobState::spoolId);
        if (job == queue.end())
            return Fail(ERROR_INVALID_PARAMETER);
        return PackLevel(level, queue, job - queue.begin(), 1, buffer, size, needed);
    });
}

BOOL Control(JobState& job, DWORD command)
{
    switch (command)
    {
    case JOB_CONTROL_PAUSE:
        job.status |= KOM_JOBSTATUS_PAUSED;
        return TRUE;
    case JOB_CONTROL_RESUME:
        job.status &= ~KOM_JOBSTATUS_PAUSED;
        return TRUE;
    case JOB_CONTROL_CANCEL:
    case JOB_CONTROL_DELETE:
        if (job.deleteDenied)
            return Fail(ERROR_ACCESS_DENIED);
        job.phase = JobPhase::Deleted;
        return TRUE;
    default:
        return Fail(ERROR_INVALID_PARAMETER);
    }
}

BOOL WINAPI SetQueuedJob(HANDLE printer, DWORD spoolId, DWORD /*level*/, BYTE* /*info*/, DWORD command)
{
    return WithQueue(printer, [&](const Queue& queue) {
        const auto job = std::ranges::find(queue, spoolId, &JobState::spoolId);
        return job == queue.end() ? Fail(ERROR_INVALID_PARAMETER) : Control(**job, command);
    });
}

} // namespace

PrintQueue::PrintQueue(HMODULE module)
{
    const auto redirect = [&](const char* name, auto* replacement) {
        if (ImportRedirect::IsImported(module, name))
            m_redirects.emplace_back(module, name, replacement);
    };
    redirect("EnumJobsW", &EnumQueuedJobs);
    redirect("GetJobW", &GetQueuedJob);
    redirect("SetJobW", &SetQueuedJob);
}

} // namespace sim
