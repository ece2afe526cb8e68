#pragma once

#include "comm/transport/kx_route.h"
#include "core/base/handles.h"

// The driver-key value that names the library's file, and the file that is used without it.
constexpr wchar_t KXAPI_FILE_VALUE[] = L"KXAPI32";
constexpr wchar_t KXAPI_DEFAULT_FILE[] = L"KXAPI.DLL";

// Who uses a loaded library. It decides which functions are required and how a fault is named in the trace.
enum class KxLibraryUse
{
    Shared, // The communication base: all twelve functions.
    Direct, // A direct query: neither the options nor KXReceiveCancel, but KXGetLocal when it is there.
};

// One load of the communication library with its table of functions. A call that faults, or whose function is not
// bound, writes "Exception Error : " and the function's name to the trace and returns KXER_EXCEPTION.
class CKxLibrary final : public CKxRoute
{
public:
    explicit CKxLibrary(KxLibraryUse use) : m_use(use) {}

    // Takes over a loaded library in place of the present one, with nothing bound.
    void Attach(UniqueModule module);
    void Free() { Attach({}); }
    HMODULE GetModule() const { return m_hInst.get(); }

    // False, with nothing bound, when a required function is missing.
    bool BindEntryPoints();
    bool IsBound() const { return m_functions.initialize != nullptr; }

    int KXInitialize();
    int KXRelease();
    // 0 when the library has no such function.
    int KXGetLocal(const char* name);

    int KXGetAvailableChannel(KxNameType nameType, const char* name, void* buffer, int* size) override;
    int KXGetDeviceID(KxNameType nameType, const char* name, void* buffer, int* size) override;
    int KXOpenChannel(KxNameType nameType, const char* name, uint32_t channel) override;
    int KXCloseChannel(int handle) override;
    int KXSend(int handle, ByteSpan data) override;
    int KXReceive(int handle, void* buffer, int* size, uint32_t timeoutMs) override;
    int KXGetStatus(int handle, void* buffer, int* size) override;
    int KXReceiveCancel(int handle) override;

private:
    struct Functions
    {
        KXInitializeFn* initialize;
        KXReleaseFn* release;
        KXGetDeviceIDFn* getDeviceId;
        KXGetAvailableChannelFn* getAvailableChannel;
        KXOpenChannelFn* openChannel;
        KXCloseChannelFn* closeChannel;
        KXOptionFn* setOption;
        KXOptionFn* getOption;
        KXReceiveCancelFn* receiveCancel;
        KXGetStatusFn* getStatus;
        KXReceiveFn* receive;
        KXSendFn* send;
        KXGetLocalFn* getLocal;
    };

    bool IsDirect() const { return m_use == KxLibraryUse::Direct; }

    const KxLibraryUse m_use;
    UniqueModule m_hInst;
    Functions m_functions{};
};
