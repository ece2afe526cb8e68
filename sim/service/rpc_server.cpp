#include "sim/service/rpc_server.h"

#include "core/base/handles.h"

#include <cstdlib>
#include <rpcndr.h>

void* __RPC_USER MIDL_user_allocate(size_t size)
{
    return std::malloc(size);
}

void __RPC_USER MIDL_user_free(void* block)
{
    std::free(block);
}

namespace sim
{
int ServeRpc(RPC_IF_HANDLE rpcInterface, const std::wstring& serviceName)
{
    std::wstring protocol = L"ncacn_np";
    std::wstring endpoint = L"\\pipe\\" + serviceName;
    RPC_STATUS status =
        RpcServerUseProtseqEpW(reinterpret_cast<RPC_WSTR>(protocol.data()), RPC_C_PROTSEQ_MAX_REQS_DEFAULT,
                               reinterpret_cast<RPC_WSTR>(endpoint.data()), nullptr);
    if (status == RPC_S_OK)
        status = RpcServerRegisterIf(rpcInterface, nullptr, nullptr);
    if (status == RPC_S_OK)
        status = RpcServerListen(1, RPC_C_LISTEN_MAX_CALLS_DEFAULT, TRUE);
    if (status != RPC_S_OK)
        return status;

    const UniqueHandle ready(CreateEventW(nullptr, TRUE, FALSE, ReadyEventName(GetCurrentProcessId()).c_str()));
    SetEvent(ready.get());
    return RpcMgmtWaitServerListen();
}
} // namespace sim
