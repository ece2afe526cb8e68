// The status agent service, which is the job-progress component of a print server. It takes the options of
// service_control.h, or serves as a plain process:
//
//     K_WAGT01.EXE <service name>

#include "koma_rpc_server.h"
#include "sim/driver/sample_driver.h"
#include "sim/jobs/job_interface.h"
#include "sim/jobs/job_table.h"
#include "sim/service/rpc_server.h"
#include "sim/service/service_control.h"

#include <memory>

namespace
{

constexpr sim::JobInterface JOBS = {.remote = true};

// What a context handle stands for.
struct Client
{
    // 0 until KOMA_RPC_Open stores a handle, and again after KOMA_RPC_Close.
    DWORD handle = 0;
};

// Gives a reference so that Open and Close can change the stored handle. The context must come
// from KOMA_RPC_Load and not have been freed, as it is dereferenced unchecked.
DWORD& HandleOf(KOMA_CONTEXT* context)
{
    return static_cast<Client*>(*context)->handle;
}

} // namespace

// Ownership of the new Client passes to the context handle, and KOMA_CONTEXT_rundown takes it
// back. Loading opens nothing yet: the client's handle stays 0 until KOMA_RPC_Open.
LONG KOMA_RPC_Load(handle_t, KOMA_CONTEXT* context, const wchar_t* printerName, const wchar_t* libraryName)
{
    sim::LockedJobs()->Record(
        {.function = sim::JobCall::Function::Load, .remote = true, .printer = printerName, .name = libraryName});
    *context = std::make_unique<Client>().release();
    return TRUE;
}

// The RPC run time calls this by its name when a client goes away without freeing its context.
// Taking the pointer into a unique_ptr deletes the Client at the end of the scope; null does no
// harm.
void __RPC_USER KOMA_CONTEXT_rundown(KOMA_CONTEXT context)
{
    const std::unique_ptr<Client> client(static_cast<Client*>(context));
}

LONG KOMA_RPC_Free(KOMA_CONTEXT* context)
{
    sim::LockedJobs()->Record({.function = sim::JobCall::Function::Free, .remote = true});
    // Setting the context to null tells the RPC run time that the handle is finished, so that it
    // does not run it down a second time.
    KOMA_CONTEXT_rundown(std::exchange(*context, nullptr));
    return TRUE;
}

LONG KOMA_RPC_Open(KOMA_CONTEXT* context, const wchar_t* printerName, const wchar_t* portName, ULONG level, ULONG size,
                   const byte* data)
{
    // The result is both kept for the later calls and returned. Unlike the library, the server is
    // told the size of the data, so the whole of it is passed on.
    return HandleOf(context) = JOBS.Open(printerName, portName, level, {data, size});
}

LONG KOMA_RPC_Close(KOMA_CONTEXT* context)
{
    // The stored handle is cleared before the call, so a second Close passes 0 rather than a stale
    // number.
    return JOBS.Close(std::exchange(HandleOf(context), 0));
}

LONG KOMA_RPC_Test(KOMA_CONTEXT* context)
{
    return JOBS.Test(HandleOf(context));
}

LONG KOMA_RPC_GetCurrentJob(KOMA_CONTEXT* context)
{
    return JOBS.GetCurrentJob(HandleOf(context));
}

LONG KOMA_RPC_TestJob(KOMA_CONTEXT* context, ULONG job)
{
    return JOBS.TestJob(HandleOf(context), job);
}

LONG KOMA_RPC_SetJobInfo(KOMA_CONTEXT* context, ULONG job, ULONG kind, ULONG size, const byte* data)
{
    return JOBS.SetJobInfo(HandleOf(context), job, kind, {data, size});
}

LONG KOMA_RPC_GetJobInfo(KOMA_CONTEXT* context, ULONG job, ULONG kind, ULONG size, byte* buffer, ULONG* needed)
{
    return JOBS.GetJobInfo(HandleOf(context), job, kind, buffer, size, needed);
}

LONG KOMA_RPC_StartProgress(KOMA_CONTEXT* context, ULONG job)
{
    return JOBS.SetFollowed(HandleOf(context), job, true);
}

LONG KOMA_RPC_EndProgress(KOMA_CONTEXT* context, ULONG job)
{
    return JOBS.SetFollowed(HandleOf(context), job, false);
}

// RPC picks a procedure by its position in the interface, so these positions need a function too.
// They take a plain binding instead of a context, and answer FALSE without touching the job table.
#define RESERVED_PROCEDURE(number)                                                                                     \
    LONG KOMA_RPC_Reserved##number(handle_t)                                                                           \
    {                                                                                                                  \
        return FALSE;                                                                                                  \
    }

RESERVED_PROCEDURE(0)
RESERVED_PROCEDURE(3)
RESERVED_PROCEDURE(4)
RESERVED_PROCEDURE(5)
RESERVED_PROCEDURE(9)
RESERVED_PROCEDURE(10)
RESERVED_PROCEDURE(14)

int wmain(int count, wchar_t* arguments[])
{
    // The program's own name counts as one, so exactly one argument is accepted.
    if (count != 2)
        return EXIT_FAILURE;
    // One function for both ways of running: it is handed to the service control for an option, or
    // called at once with the argument as the service name.
    const auto serve = [](const wchar_t* serviceName) { return sim::ServeRpc(KomaRpc_v1_0_s_ifspec, serviceName); };
    return sim::IsServiceOption(arguments[1]) ? sim::RunServiceOption(arguments[1], sim::STATUS_AGENT_SERVICE, serve)
                                              : serve(arguments[1]);
}
