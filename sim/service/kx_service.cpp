// The communication service of a print server, which hands each call to the driver's communication library. It takes
// the options of service_control.h, or serves as a plain process:
//
//     SAMPLE_KXSERVICE.EXE <service name> <major version> <minor version>

#include "comm/transport/kxapi.h"
#include "core/base/library_loader.h"
#include "sim/driver/driver_folder.h"
#include "sim/driver/sample_driver.h"
#include "sim/service/rpc_server.h"
#include "sim/service/service_control.h"

#include "kxapi_rpc_server.h"

#include <cstdlib>

namespace
{
HMODULE g_library = nullptr;
ULONG g_major = HIBYTE(_WIN32_WINNT_WIN7);
ULONG g_minor = LOBYTE(_WIN32_WINNT_WIN7);
} // namespace

#define LIBRARY(name) GetExport<name##Fn*>(g_library, #name)

// A context stands for one initialisation of the library.
LONG KXAPI_RPC_InitializeW(handle_t, KXAPI_CONTEXT* context, const wchar_t*, const wchar_t*, const wchar_t*)
{
    const int result = LIBRARY(KXInitialize)();
    *context = result == 0 ? g_library : nullptr;
    return result;
}

LONG KXAPI_RPC_Release(KXAPI_CONTEXT* context)
{
    *context = nullptr;
    return LIBRARY(KXRelease)();
}

void __RPC_USER KXAPI_CONTEXT_rundown(KXAPI_CONTEXT context)
{
    KXAPI_RPC_Release(&context);
}

LONG KXAPI_RPC_GetAvailableChannel(KXAPI_CONTEXT*, LONG nameType, const char* name, LONG, byte* buffer, int* size)
{
    return LIBRARY(KXGetAvailableChannel)(nameType, name, buffer, size);
}

LONG KXAPI_RPC_GetDeviceID(KXAPI_CONTEXT*, LONG nameType, const char* name, LONG, byte* buffer, int* size)
{
    return LIBRARY(KXGetDeviceID)(nameType, name, buffer, size);
}

LONG KXAPI_RPC_KXOpenChannel(KXAPI_CONTEXT*, LONG nameType, const char* name, ULONG channel)
{
    return LIBRARY(KXOpenChannel)(nameType, name, channel);
}

LONG KXAPI_RPC_KXCloseChannel(KXAPI_CONTEXT*, LONG channelHandle)
{
    return LIBRARY(KXCloseChannel)(channelHandle);
}

LONG KXAPI_RPC_KXSend(KXAPI_CONTEXT*, LONG channelHandle, LONG length, const byte* data)
{
    return LIBRARY(KXSend)(channelHandle, data, length);
}

LONG KXAPI_RPC_KXReceive(KXAPI_CONTEXT*, LONG channelHandle, LONG, byte* buffer, int* size, ULONG timeoutMs)
{
    return LIBRARY(KXReceive)(channelHandle, buffer, size, timeoutMs);
}

LONG KXAPI_RPC_KXGetStatus(KXAPI_CONTEXT*, LONG channelHandle, LONG, byte* buffer, int* size)
{
    return LIBRARY(KXGetStatus)(channelHandle, buffer, size);
}

LONG KXAPI_RPC_KXReceiveCancel(KXAPI_CONTEXT*, LONG channelHandle)
{
    return LIBRARY(KXReceiveCancel)(channelHandle);
}

LONG KXAPI_RPC_GetServerOsVer(handle_t, ULONG* platformId, ULONG* major, ULONG* minor)
{
    *platformId = VER_PLATFORM_WIN32_NT;
    *major = g_major;
    *minor = g_minor;
    return 0;
}

LONG KXAPI_RPC_Reserved(KXAPI_CONTEXT*)
{
    return KXER_FAILED;
}

int wmain(int count, wchar_t* arguments[])
{
    const auto serve = [](const wchar_t* serviceName) {
        const UniqueModule library(LoadLibraryW(sim::DriverFile(sim::COMMUNICATION_LIBRARY).c_str()));
        g_library = library.get();
        return library ? sim::ServeRpc(KxapiRpc_v1_0_s_ifspec, serviceName) : EXIT_FAILURE;
    };
    if (count == 2 && sim::IsServiceOption(arguments[1]))
        return sim::RunServiceOption(arguments[1], sim::COMMUNICATION_SERVICE, serve);
    if (count != 4)
        return EXIT_FAILURE;
    g_major = _wtoi(arguments[2]);
    g_minor = _wtoi(arguments[3]);
    return serve(arguments[1]);
}
