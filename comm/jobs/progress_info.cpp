#include "comm/jobs/progress_info.h"

#include "core/log/trace.h"

namespace
{
constexpr KOM_COUNT ALL_DONE = {.done = 100, .total = 100};
}

void CProgressInfo::SetProgressData(const PM_JOB_INFO& job)
{
    m_JobInfo = job;
    m_bCompleted = false;
    m_bValid = true;
}

std::optional<PM_JOB_INFO> CProgressInfo::GetProgressData(bool force) const
{
    CTraceScope trace(L"CProgressInfo::GetProgressData");
    const bool hasProgress = m_JobInfo.dwParam != 0;
    if (!m_bValid || !(hasProgress || force))
    {
        trace.Write(L"JobInfo Disable\n");
        return std::nullopt;
    }
    trace.Write(L"JobInfo Enable: Progressmeter %s\n", hasProgress ? L"Enable" : L"Disable");
    return m_JobInfo;
}

void CProgressInfo::SetCompleted()
{
    if (!m_bValid)
        return;
    m_JobInfo.dwProgress = ALL_DONE;
    m_JobInfo.dwExtraResult = TRUE;
    m_JobInfo.dwExtra = 0;
    m_bCompleted = true;
}
