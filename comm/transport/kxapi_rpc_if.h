#pragma once

#include "comm/transport/kx_route.h"
#include "comm/transport/rpc_client.h"
#include "core/base/os_version.h"

#include <memory>

// The service is used only between Windows 2000 and a later Windows NT, in either direction.
bool IsSupportedVersionPair(const OsVersion& client, const OsVersion& server);

// The client of the communication service, which talks to a shared printer on its server. A call that raises an RPC
// exception returns KXER_FAILED; the connection stays until PtpDestroy. Everything is written to the append log.
class CKxapiRpcIF final : public CKxRoute
{
public:
    CKxapiRpcIF();
    CKxapiRpcIF(const CKxapiRpcIF&) = delete;
    CKxapiRpcIF& operator=(const CKxapiRpcIF&) = delete;
    ~CKxapiRpcIF();

    // Opens the route; the service loads the library that the driver-key value `valueName` names. Returns 0 when it is
    // open, KXER_FAILED when it does not apply to the printer or fails, else the service's own code.
    int PtpInitialize(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR valueName);
    // Returns the service's result, or KXER_FAILED when the route is not open.
    int PtpDestroy();
    // The service's context, null while the route is not open.
    const void* GetContext() const { return m_lpKXAPI_Param; }

    int PtpKXGetAvailableChannel(KxNameType nameType, const char* name, void* buffer, int* size);
    int PtpKXGetDeviceID(KxNameType nameType, const char* name, void* buffer, int* size);
    int PtpKXOpenChannel(KxNameType nameType, const char* name, uint32_t channel);
    int PtpKXCloseChannel(int handle);
    int PtpKXSend(int handle, ByteSpan data);
    int PtpKXReceive(int handle, void* buffer, int* size, uint32_t timeoutMs);
    int PtpKXGetStatus(int handle, void* buffer, int* size);
    int PtpKXReceiveCancel(int handle);

private:
    bool Connect(LPCWSTR printerName, LPCWSTR driverName);
    bool CompareVersion();
    int InitializeSub(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR valueName);
    void Disconnect();
    template <typename Procedure, typename... Args>
    int CallInContext(LPCWSTR wrapper, LPCWSTR name, Procedure procedure, Args... args);

    int KXGetAvailableChannel(KxNameType nameType, const char* name, void* buffer, int* size) override
    {
        return PtpKXGetAvailableChannel(nameType, name, buffer, size);
    }
    int KXGetDeviceID(KxNameType nameType, const char* name, void* buffer, int* size) override
    {
        return PtpKXGetDeviceID(nameType, name, buffer, size);
    }
    int KXOpenChannel(KxNameType nameType, const char* name, uint32_t channel) override
    {
        return PtpKXOpenChannel(nameType, name, channel);
    }
    int KXCloseChannel(int handle) override { return PtpKXCloseChannel(handle); }
    int KXSend(int handle, ByteSpan data) override { return PtpKXSend(handle, data); }
    int KXReceive(int handle, void* buffer, int* size, uint32_t timeoutMs) override
    {
        return PtpKXReceive(handle, buffer, size, timeoutMs);
    }
    int KXGetStatus(int handle, void* buffer, int* size) override { return PtpKXGetStatus(handle, buffer, size); }
    int KXReceiveCancel(int handle) override { return PtpKXReceiveCancel(handle); }

    void* m_lpKXAPI_Param = nullptr;
    std::unique_ptr<CRpcClient> m_lpRpcClient;
};
