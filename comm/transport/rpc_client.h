#pragma once

#include "core/base/string.h"

#include <windows.h>

#include <optional>
#include <rpc.h>

constexpr wchar_t RPC_PROTOCOL_NAMED_PIPE[] = L"ncacn_np";

// The server of a printer named "\\server\share". Empty for any other name; nothing when it is too long to be one.
std::optional<CString> GetPrinterServerName(LPCWSTR printerName);

// This computer's NetBIOS name.
CString GetThisComputerName();

// "\pipe\" and the service's name.
CString MakePipeEndpoint(LPCWSTR serviceName);

// Drops a context handle that the server can no longer be asked to close, and clears it.
void AbandonRpcContext(void*& context);

// The binding of one RPC client. It is passed to each call, so that no client can replace or free another's.
class CRpcClient
{
public:
    CRpcClient() = default;
    CRpcClient(const CRpcClient&) = delete;
    CRpcClient& operator=(const CRpcClient&) = delete;
    ~CRpcClient() { Disconnect(); }

    // Makes the binding; the server is not reached before the first call. This computer is bound over "ncalrpc".
    // The protocol defaults to named pipes, the endpoint to the service's pipe. The RPC status is the last error.
    bool Connect(LPCWSTR serverName, LPCWSTR protocol, LPCWSTR endpoint, LPCWSTR serviceName);
    // True when there was nothing to free, or it was freed.
    bool Disconnect();

    // Null when not connected.
    RPC_BINDING_HANDLE GetBinding() const { return m_hBinding; }

private:
    RPC_BINDING_HANDLE m_hBinding = nullptr;
};
