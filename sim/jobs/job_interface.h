#pragma once

#include "comm/jobs/koma_api.h"
#include "core/base/bytes.h"

namespace sim
{

// The job-progress interface over the job table, behind both the library and the RPC component. A handle is the id of
// the job that it was opened for, and stands for that job's printer; `job` is a spooler number.
struct JobInterface
{
    bool remote;

    DWORD Open(LPCWSTR printer, LPCWSTR port, DWORD level, ByteSpan data) const;
    DWORD Close(DWORD handle) const;
    DWORD GetCurrentJob(DWORD handle) const;
    DWORD Test(DWORD handle) const { return GetCurrentJob(handle) != 0; }
    DWORD TestJob(DWORD handle, DWORD job) const;
    DWORD SetFollowed(DWORD handle, DWORD job, bool followed) const;
    DWORD SetJobInfo(DWORD handle, DWORD job, DWORD kind, ByteSpan data) const;
    DWORD GetJobInfo(DWORD handle, DWORD job, DWORD kind, void* buffer, DWORD size, DWORD* needed) const;
};

} // namespace sim
