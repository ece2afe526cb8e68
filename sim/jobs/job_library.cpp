// The job-progress library, which lies beside the host program.

#include "sim/jobs/job_interface.h"

namespace
{

// The RPC server makes the same object with remote = true, so both ways in share one
// implementation and differ in this flag.
constexpr sim::JobInterface JOBS = {.remote = false};

// The library is not told sizes. All that it is given is one word.
ByteSpan WordAt(const void* data)
{
    // A null pointer gives an empty span. Any other pointer must have at least four readable bytes
    // behind it, whatever the level or kind, since that is the size of a DWORD.
    return {static_cast<const uint8_t*>(data), data ? sizeof(DWORD) : 0};
}

} // namespace

extern "C" {

// These are declarations through function types, not variables. C linkage allows no overloads, so
// a definition below whose parameters stray from its type does not compile.
KomaOpenFn KOMA_Open;
KomaHandleFn KOMA_Close, KOMA_Test, KOMA_GetCurrentJob;
KomaJobFn KOMA_TestJob, KOMA_StartProgress, KOMA_EndProgress;
KomaSetJobInfoFn KOMA_SetJobInfo;
KomaGetJobInfoFn KOMA_GetJobInfo;

DWORD WINAPI KOMA_Open(LPCWSTR printer, LPCWSTR port, DWORD level, const void* data)
{
    return JOBS.Open(printer, port, level, WordAt(data));
}

DWORD WINAPI KOMA_Close(DWORD handle)
{
    return JOBS.Close(handle);
}

DWORD WINAPI KOMA_Test(DWORD handle)
{
    return JOBS.Test(handle);
}

DWORD WINAPI KOMA_GetCurrentJob(DWORD handle)
{
    return JOBS.GetCurrentJob(handle);
}

DWORD WINAPI KOMA_TestJob(DWORD handle, DWORD job)
{
    return JOBS.TestJob(handle, job);
}

DWORD WINAPI KOMA_StartProgress(DWORD handle, DWORD job)
{
    return JOBS.SetFollowed(handle, job, true);
}

DWORD WINAPI KOMA_EndProgress(DWORD handle, DWORD job)
{
    return JOBS.SetFollowed(handle, job, false);
}

DWORD WINAPI KOMA_SetJobInfo(DWORD handle, DWORD job, DWORD kind, const void* data)
{
    return JOBS.SetJobInfo(handle, job, kind, WordAt(data));
}

DWORD WINAPI KOMA_GetJobInfo(DWORD handle, DWORD job, DWORD kind, void* buffer, DWORD size, DWORD* needed)
{
    // Here the caller does state a size, so the buffer goes on as it is, without WordAt.
    return JOBS.GetJobInfo(handle, job, kind, buffer, size, needed);
}
}
