#pragma once

// Scripts and watches print jobs, from any thread of any process:
//
//     const sim::PrintJob job = sim::QueueJob({.document = L"Report", .waits = KOM_WAIT_PLATEN_GAP});
//     meter.AddPMJob(job.Id(), 1, job.SpoolId());
//     ...
//     ASSERT_TRUE(test::WaitUntil([&] { return job.IsDeleted(); }));
//     EXPECT_EQ(job.State().deleteReason, KOM_DELREASON_PLATEN_GAP);

#include "sim/jobs/job_state.h"
#include "sim/service/server_process.h"

#include <functional>
#include <vector>

namespace sim
{

class PrintJob
{
public:
    explicit PrintJob(DWORD id) : m_id(id) {}

    DWORD Id() const { return m_id; }
    DWORD SpoolId() const { return State().spoolId; }

    JobState State() const;
    // Changes the state in one step: job.Change([](auto& state) { state.secondsLeft = 90; });
    void Change(const std::function<void(JobState&)>& change) const;

    // Sets the progress bar's value, and with it the page being printed.
    void SetProgress(LONG percent) const;
    // Holds the job for these KOM_WAIT bits, besides those it waits for already.
    void Hold(DWORD waits) const;
    void Finish() const;

    DWORD Waits() const { return State().waits; }
    bool IsFollowed() const { return State().followed; }
    bool IsPaused() const { return State().status & KOM_JOBSTATUS_PAUSED; }
    bool IsDeleted() const { return State().phase == JobPhase::Deleted; }

    // The values of a kind that were written for this job, oldest first, refused ones included.
    std::vector<DWORD> Written(KOM_JOBINFO kind) const;
    std::vector<DWORD> Commands() const { return Written(KOM_JOBINFO_COMMAND); }

private:
    DWORD m_id;
};

// Queues a job behind the printer's others.
PrintJob QueueJob(const JobState& state = {});

// The calls so far, oldest first. Only the latest 256 are kept.
std::vector<JobCall> JobCalls();
std::vector<JobCall> JobCalls(JobCall::Function function);

// Forgets all jobs and calls.
void ResetJobs();

// The job-progress component of a print server, running for the object's lifetime.
class JobServer : public ServerProcess
{
public:
    explicit JobServer(const std::wstring& serviceName = KOMA_DEFAULT_SERVICE);
};

} // namespace sim
