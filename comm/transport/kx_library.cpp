#include "comm/transport/kx_library.h"

#include "core/base/fault_guard.h"
#include "core/base/library_loader.h"
#include "core/log/trace.h"

namespace
{
constexpr wchar_t NO_SUFFIX[] = L"";

// Which of the two calls for a block this is.
LPCWSTR CallNumber(const void* buffer)
{
    return buffer ? L"(2nd)" : L"(1st)";
}

template <typename Function, typename... Args>
int Call(LPCWSTR name, LPCWSTR suffix, Function* function, Args... args)
{
    if (function)
    {
        if (const std::optional<int> result = GuardedCall([&] { return function(args...); }))
            return *result;
    }
    CTraceScope(nullptr).Write(L"Exception Error : %s%s\n", name, suffix);
    return KXER_EXCEPTION;
}
} // namespace

void CKxLibrary::Attach(UniqueModule module)
{
    m_functions = {};
    m_hInst = std::move(module);
}

bool CKxLibrary::BindEntryPoints()
{
    Functions found{};
    const auto bind = [this](LPCSTR name, auto& function) { return BindExport(GetModule(), name, function); };

    bool complete =
        bind("KXInitialize", found.initialize) && bind("KXRelease", found.release) &&
        bind("KXGetDeviceID", found.getDeviceId) && bind("KXGetAvailableChannel", found.getAvailableChannel) &&
        bind("KXOpenChannel", found.openChannel) && bind("KXCloseChannel", found.closeChannel) &&
        bind("KXGetStatus", found.getStatus) && bind("KXReceive", found.receive) && bind("KXSend", found.send);
    if (IsDirect())
        bind("KXGetLocal", found.getLocal);
    else
        complete = complete && bind("KXSetOption", found.setOption) && bind("KXGetOption", found.getOption) &&
                   bind("KXReceiveCancel", found.receiveCancel);

    m_functions = complete ? found : Functions{};
    return complete;
}

int CKxLibrary::KXInitialize()
{
    return Call(L"KXInitialize", NO_SUFFIX, m_functions.initialize);
}

int CKxLibrary::KXRelease()
{
    return Call(L"KXRelease", NO_SUFFIX, m_functions.release);
}

int CKxLibrary::KXGetLocal(const char* name)
{
    return m_functions.getLocal ? Call(L"KXGetLocal", NO_SUFFIX, m_functions.getLocal, name) : 0;
}

int CKxLibrary::KXGetAvailableChannel(KxNameType nameType, const char* name, void* buffer, int* size)
{
    return Call(L"KXGetAvailableChannel", CallNumber(buffer), m_functions.getAvailableChannel, nameType, name, buffer,
                size);
}

int CKxLibrary::KXGetDeviceID(KxNameType nameType, const char* name, void* buffer, int* size)
{
    return Call(L"KXGetDeviceID", CallNumber(buffer), m_functions.getDeviceId, nameType, name, buffer, size);
}

int CKxLibrary::KXOpenChannel(KxNameType nameType, const char* name, uint32_t channel)
{
    return Call(L"KXOpenChannel", NO_SUFFIX, m_functions.openChannel, nameType, name, channel);
}

int CKxLibrary::KXCloseChannel(int handle)
{
    return Call(L"KXCloseChannel", IsDirect() ? L";" : NO_SUFFIX, m_functions.closeChannel, handle);
}

int CKxLibrary::KXSend(int handle, ByteSpan data)
{
    return Call(L"KXSend", NO_SUFFIX, m_functions.send, handle, data.data(), static_cast<int>(data.size()));
}

int CKxLibrary::KXReceive(int handle, void* buffer, int* size, uint32_t timeoutMs)
{
    const LPCWSTR suffix = IsDirect() ? CallNumber(buffer) : NO_SUFFIX;
    return Call(L"KXReceive", suffix, m_functions.receive, handle, buffer, size, timeoutMs);
}

int CKxLibrary::KXGetStatus(int handle, void* buffer, int* size)
{
    const LPCWSTR suffix = IsDirect() ? CallNumber(buffer) : NO_SUFFIX;
    return Call(L"KXGetStatus", suffix, m_functions.getStatus, handle, buffer, size);
}

int CKxLibrary::KXReceiveCancel(int handle)
{
    return Call(L"KXReceiveCancel", NO_SUFFIX, m_functions.receiveCancel, handle);
}
