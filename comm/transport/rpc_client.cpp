#include "comm/transport/rpc_client.h"

#include "core/base/fault_guard.h"
#include "core/base/scope_exit.h"

#include <cstdlib>
#include <rpcndr.h>

namespace
{
constexpr wchar_t RPC_PROTOCOL_LOCAL[] = L"ncalrpc";
constexpr std::wstring_view UNC_PREFIX = L"\\\\";

RPC_WSTR AsRpcText(const CString& text)
{
    return text.IsEmpty() ? nullptr : reinterpret_cast<RPC_WSTR>(const_cast<LPWSTR>(text.GetString()));
}

RPC_STATUS MakeBinding(const CString& protocol, const CString& server, const CString& endpoint,
                       RPC_BINDING_HANDLE& binding)
{
    RPC_WSTR text = nullptr;
    const RPC_STATUS status =
        RpcStringBindingComposeW(nullptr, AsRpcText(protocol), AsRpcText(server), AsRpcText(endpoint), nullptr, &text);
    if (status != RPC_S_OK)
        return status;
    const ScopeExit freeText([&] { RpcStringFreeW(&text); });
    return RpcBindingFromStringBindingW(text, &binding);
}
} // namespace

// The memory of all RPC stubs.
void* __RPC_USER MIDL_user_allocate(size_t size)
{
    return std::malloc(size);
}

void __RPC_USER MIDL_user_free(void* block)
{
    std::free(block);
}

std::optional<CString> GetPrinterServerName(LPCWSTR printerName)
{
    const std::wstring_view name = printerName ? printerName : L"";
    const size_t end = name.find(L'\\', UNC_PREFIX.size());
    if (!name.starts_with(UNC_PREFIX) || end == std::wstring_view::npos)
        return CString();
    const std::wstring_view server = name.substr(UNC_PREFIX.size(), end - UNC_PREFIX.size());
    if (server.size() >= MAX_PATH)
        return std::nullopt;
    return CString(server);
}

CString GetThisComputerName()
{
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = ARRAYSIZE(name);
    return GetComputerNameW(name, &size) ? name : L"";
}

CString MakePipeEndpoint(LPCWSTR serviceName)
{
    return CString(L"\\pipe\\") + serviceName;
}

void AbandonRpcContext(void*& context)
{
    if (context)
        GuardedCall([&] { RpcSsDestroyClientContext(&context); });
    context = nullptr;
}

bool CRpcClient::Connect(LPCWSTR serverName, LPCWSTR protocol, LPCWSTR endpoint, LPCWSTR serviceName)
{
    Disconnect();
    const CString pipe = MakePipeEndpoint(serviceName);
    if (pipe.GetLength() >= MAX_PATH)
        return false;

    RPC_STATUS status;
    if (IsNullOrEmpty(serverName) || *serverName == L'.' || GetThisComputerName() == serverName)
    {
        status = MakeBinding(RPC_PROTOCOL_LOCAL, {}, {}, m_hBinding);
    }
    else
    {
        const CString chosen = protocol ? protocol : RPC_PROTOCOL_NAMED_PIPE;
        const bool usePipe = !endpoint && chosen == RPC_PROTOCOL_NAMED_PIPE;
        status = MakeBinding(chosen, serverName, usePipe ? pipe : CString(endpoint), m_hBinding);
    }
    SetLastError(status);
    return status == RPC_S_OK;
}

bool CRpcClient::Disconnect()
{
    const bool freed = !m_hBinding || RpcBindingFree(&m_hBinding) == RPC_S_OK;
    m_hBinding = nullptr;
    return freed;
}
