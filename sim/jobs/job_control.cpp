/*
 * Plays the spooler's part for tests and scenarios: it queues jobs in the shared table, changes
 * them and reads back what was done to them. PrintJob holds nothing but an id, so the job's state
 * is looked up under the table's lock each time.
 */
#include "sim/jobs/job_control.h"

#include "sim/driver/driver_folder.h"
#include "sim/driver/sample_driver.h"
#include "sim/jobs/job_table.h"

namespace sim
{
namespace
{

// Far from the spooler's numbers, so that a mix-up of the two shows.
constexpr DWORD FIRST_JOB_ID = 5001;
constexpr DWORD FIRST_SPOOL_ID = 11;

} // namespace

JobState PrintJob::State() const
{
    JobState state;
    Change([&](const JobState& current) { state = current; });
    return state;
}

void PrintJob::Change(const std::function<void(JobState&)>& change) const
{
    const LockedJobs table;
    JobSlot* job = table->Find(&JobState::id, m_id);
    // A slot can vanish through ResetJobs or when QueueJob makes room, so a PrintJob may outlive
    // it.
    if (!job)
        throw std::out_of_range("There is no job " + std::to_string(m_id));
    change(*job);
}

void PrintJob::SetProgress(LONG percent) const
{
    Change([&](JobState& state) { SetJobProgress(state, percent); });
}

void PrintJob::Hold(DWORD waits) const
{
    Change([&](JobState& state) { state.waits |= waits; });
}

void PrintJob::Finish() const
{
    Change([](JobState& state) { state.phase = JobPhase::Printed; });
}

std::vector<DWORD> PrintJob::Written(KOM_JOBINFO kind) const
{
    std::vector<DWORD> values;
    for (const JobCall& call : JobCalls(JobCall::Function::SetJobInfo))
    {
        if (call.jobId == m_id && call.kind == kind)
            values.push_back(call.value);
    }
    return values;
}

PrintJob QueueJob(const JobState& state)
{
    const LockedJobs table;
    // Only a full table loses a slot: the first, and so the oldest, of the jobs that are no longer
    // listed.
    if (const auto ended = std::ranges::find_if_not(table->jobs, &JobSlot::IsListed);
        table->jobs.full() && ended != table->jobs.end())
        table->jobs.erase(ended);

    JobSlot job = {state, 0, GetTickCount()};
    // An id of 0 asks for a number. The counter includes jobs already erased, so numbers are not
    // reused: the third job gets 5003 and spooler number 13.
    if (!job.id)
        job.id = FIRST_JOB_ID + table->jobsAdded;
    if (!job.spoolId)
        job.spoolId = FIRST_SPOOL_ID + table->jobsAdded;
    table->jobs.push_back(job);
    ++table->jobsAdded;
    return PrintJob(job.id);
}

std::vector<JobCall> JobCalls()
{
    const LockedJobs table;
    return {table->calls.begin(), table->calls.end()};
}

std::vector<JobCall> JobCalls(JobCall::Function function)
{
    std::vector<JobCall> calls = JobCalls();
    std::erase_if(calls, [&](const JobCall& call) { return call.function != function; });
    return calls;
}

void ResetJobs()
{
    const LockedJobs table;
    // The numbers start over too, so a PrintJob kept from before may name a new job.
    table->jobsAdded = 0;
    table->jobs.clear();
    table->calls.clear();
}

JobServer::JobServer(const std::wstring& serviceName) : ServerProcess(DriverFile(STATUS_AGENT_PROGRAM), serviceName) {}

} // namespace sim
