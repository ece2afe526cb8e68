#pragma once

#include "sim/jobs/job_state.h"
#include "sim/windows/shared_state.h"

#include <vector>

namespace sim
{

struct JobSlot : JobState
{
    DWORD printedMs = 0;
    DWORD lastTick = 0;

    bool IsListed() const { return phase == JobPhase::Queued || phase == JobPhase::Lingering; }
};

// What the job-progress library, its RPC component and the print queue have in common.
struct JobTable
{
    static constexpr wchar_t NAME[] = L"SimulatedPrintJobs";

    DWORD jobsAdded = 0;
    FixedList<JobSlot, 32> jobs;
    FixedList<JobCall, 256> calls;

    // Null for a number that no job has.
    JobSlot* Find(DWORD JobState::*number, DWORD value);
    // The printer's listed jobs, oldest first.
    std::vector<JobSlot*> QueueOf(std::wstring_view printer);
    void Record(const JobCall& call);
};

// The locked table, with the jobs that print by themselves brought up to the present.
class LockedJobs : public SharedState<JobTable>
{
public:
    LockedJobs();
};

void SetJobProgress(JobState& job, LONG percent);

} // namespace sim
