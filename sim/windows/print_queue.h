#pragma once

#include "sim/windows/import_redirect.h"

#include <list>

namespace sim
{

// For its lifetime, the module's EnumJobsW, GetJobW and SetJobW work on the jobs of sim/jobs/job_control.h: Wine keeps
// no queue. A null module is the running program.
class PrintQueue
{
public:
    explicit PrintQueue(HMODULE module = nullptr);

private:
    std::list<ImportRedirect> m_redirects;
};

} // namespace sim
