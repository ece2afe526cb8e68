#pragma once

#include "comm/jobs/job_info.h"

#include <optional>

// The status window's own copy of what the progress meter knows of the current job.
class CProgressInfo
{
public:
    void Reset() { *this = {}; }

    void SetProgressData(const PM_JOB_INFO& job);

    // Nothing without a job, and, unless forced, for a job that has no progress to show.
    std::optional<PM_JOB_INFO> GetProgressData(bool force = false) const;

    bool IsValid() const { return m_bValid; }

    // Makes the job read as finished: all of it done, no time left. Does nothing without a job.
    void SetCompleted();
    bool IsCompleted() const { return m_bCompleted; }

    // Whether the job is to be shown as finished once it has gone. A cancelled job is not.
    void SetShowCompletion(bool show) { m_bShowCompletion = show; }
    bool GetShowCompletion() const { return m_bShowCompletion; }

private:
    PM_JOB_INFO m_JobInfo = {};
    bool m_bValid = false;
    bool m_bCompleted = false;
    bool m_bShowCompletion = true;
};
