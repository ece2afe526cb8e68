/*
 * Moves simulated jobs forward without a thread or timer: constructing a LockedJobs charges the
 * time since the last look to the jobs that print by themselves. Progress, sheets and seconds left
 * then follow from that time.
 */
#include "sim/jobs/job_table.h"

#include <algorithm>
#include <utility>

namespace sim
{
namespace
{

constexpr LONG PERCENT = 100;
constexpr DWORD MS_PER_SECOND = 1000;

std::wstring WithoutServer(std::wstring_view printer)
{
    // Without a backslash rfind gives npos, and npos + 1 is 0, so the whole name is kept.
    return std::wstring(printer.substr(printer.rfind(L'\\') + 1));
}

void PrintFor(JobSlot& job, DWORD milliseconds)
{
    // printingTimeMs must not be 0. After 2500 of 10000 ms the job is at 25 percent with 7 seconds
    // left, rounded down.
    job.printedMs = std::min(job.printedMs + milliseconds, job.printingTimeMs);
    SetJobProgress(job, MulDiv(job.printedMs, PERCENT, job.printingTimeMs));
    job.secondsLeft = (job.printingTimeMs - job.printedMs) / MS_PER_SECOND;
    if (job.printedMs == job.printingTimeMs)
        job.phase = JobPhase::Printed;
}

} // namespace

JobSlot* JobTable::Find(DWORD JobState::*number, DWORD value)
{
    const auto found = std::ranges::find(jobs, value, number);
    return found == jobs.end() ? nullptr : found;
}

std::vector<JobSlot*> JobTable::QueueOf(std::wstring_view printer)
{
    std::vector<JobSlot*> queue;
    for (JobSlot& job : jobs)
    {
        if (job.IsListed() && _wcsicmp(WithoutServer(job.printer.text).c_str(), WithoutServer(printer).c_str()) == 0)
            queue.push_back(&job);
    }
    return queue;
}

void JobTable::Record(const JobCall& call)
{
    if (calls.full())
        calls.erase(calls.begin());
    calls.push_back(call);
}

LockedJobs::LockedJobs()
{
    JobTable& table = **this;
    const DWORD now = GetTickCount();
    // Newest first, so that a job does not get the time that the one before it has just used up.
    for (size_t index = table.jobs.size(); index-- > 0;)
    {
        JobSlot& job = table.jobs[index];
        // Unsigned subtraction survives the wrap of the tick count. A job that stands still gets
        // its tick renewed too, so a pause is not charged later.
        const DWORD elapsed = now - std::exchange(job.lastTick, now);
        const bool canPrint = job.phase == JobPhase::Queued && !job.waits && !job.status;
        // The queue cannot be empty here, since canPrint means that the job is listed.
        if (job.printingTimeMs && canPrint && table.QueueOf(job.printer.text).front() == &job)
            PrintFor(job, elapsed);
    }
}

void SetJobProgress(JobState& job, LONG percent)
{
    job.progress = {percent, PERCENT};
    // Counts the sheet being printed: of 4 sheets, 25 percent gives 2, and 100 percent gives 5,
    // cut to 4.
    job.sheets.done = std::min(1 + percent * job.sheets.total / PERCENT, job.sheets.total);
}

} // namespace sim
