#pragma once

#include <windows.h>

#include <rpc.h>
#include <string>

namespace sim
{
// Serves an interface on the named pipe of a service until the process is ended. Returns only with a failure's status.
int ServeRpc(RPC_IF_HANDLE rpcInterface, const std::wstring& serviceName);

// The event that a server sets once it takes calls.
inline std::wstring ReadyEventName(DWORD processId)
{
    return L"SimServerReady" + std::to_wstring(processId);
}
} // namespace sim
