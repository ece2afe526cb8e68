#pragma once

#include "comm/transport/kx_api.h"
#include "comm/transport/kx_library.h"
#include "comm/transport/kxapi_rpc_if.h"
#include "comm/transport/kxapi_section_lock.h"
#include "core/base/crit_sec_lock.h"
#include "core/base/string.h"
#include "core/log/trace.h"

#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <utility>

// The process-wide holder of the route to the printer. The route is opened for the first user and released after the
// last. Users are CKxApi objects; nothing else needs this class.
class CKxApiBase
{
public:
    explicit CKxApiBase(bool initializeNow = false);
    CKxApiBase(const CKxApiBase&) = delete;
    CKxApiBase& operator=(const CKxApiBase&) = delete;
    ~CKxApiBase();

    // Opens the route for the application's printer unless it is ready: over the service where that applies, else by
    // loading the library. Returns whether it is ready.
    bool Initialize();
    bool Initialize(const KxRoutePrinter& printer);
    // Releases the route unless it has users.
    void Destroy();
    bool IsEnable() const { return m_bEnable; }

    // Both return the new count, which never falls below 0.
    unsigned IncrementUserCount();
    unsigned DecrementUserCount();

    // Returns the number of the printer's channels, which are cached while the route is open; 0 or less without any.
    int KXGetAvailableChannel(KxNameType nameType, LPCWSTR name, KxChannelList& channels);
    // Empty on failure. A printer's ID is read once per process.
    CString KXGetDeviceID(KxNameType nameType, LPCWSTR name);
    // The library's result behind the latest KXGetDeviceID; 0 when it was not asked.
    int GetDeviceIdResult() const { return m_nDeviceIdResult; }
    // Returns a handle above 0 when the channel is opened.
    int KXOpenChannel(KxNameType nameType, LPCWSTR name, uint32_t channel);

    CKxRoute& GetRoute();

private:
    using PrinterKey = std::pair<KxNameType, std::wstring>;

    static constexpr int NOT_INITIALIZED = -1;

    bool OpenServiceRoute(const CTraceScope& trace, const KxRoutePrinter& printer);
    void LoadLocalLibrary(const CTraceScope& trace, const KxRoutePrinter& printer);
    void InitializeLocalLibrary(const CTraceScope& trace);
    void ReleaseLocalLibrary(const CTraceScope& trace);
    void ReleaseRoute();
    int ReadChannelList(const CTraceScope& trace, KxNameType nameType, const char* name, KxChannelList& channels);
    CString ReadDeviceID(const CTraceScope& trace, KxNameType nameType, const char* name);
    std::optional<CKxapiSectionLock> LockLocalRoute(const CTraceScope& trace, LPCWSTR holder) const;

    CKxapiRpcIF m_rpcClient;
    CKxLibrary m_library{KxLibraryUse::Shared};
    std::atomic<bool> m_bPtp = false; // The route is m_rpcClient.
    std::atomic<bool> m_bEnable = false;
    int m_hKxApi = NOT_INITIALIZED; // The result of KXInitialize.
    unsigned m_nUsers = 0;
    CCriticalSection m_CsRoute; // Guards the user count and the opening and releasing of the route.

    std::map<PrinterKey, KxChannelList> m_channelLists;
    CCritSecLock m_CsKXGetAvailableChannel;

    std::map<PrinterKey, CString> m_deviceIds;
    std::atomic<int> m_nDeviceIdResult = 0;
    CCritSecLock m_CsKXGetDeviceID;
    bool m_bCacheLocksReady = false;
};

CKxApiBase& GetKxApiBase();
