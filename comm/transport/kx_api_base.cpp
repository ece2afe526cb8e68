/*
 * Opens, shares and closes the process's one route to the printer: a service reached through an
 * RPC client or, failing that, a library loaded into the process. Initialize and Destroy change
 * the route under m_CsRoute, and m_bPtp tells GetRoute which of the two to use. Channel lists and
 * device IDs are cached by name type and name, each cache under its own lock. A lookup takes its
 * cache lock first and then, on the local route only, the communication lock around the library
 * call.
 */
#include "comm/transport/kx_api_base.h"

#include "core/app/app.h"
#include "core/base/library_loader.h"
#include "core/driver/dat_reader.h"
#include "core/driver/driver_paths.h"

namespace
{
// The name as the library takes it.
std::optional<std::string> ConvertName(const CTraceScope& trace, LPCWSTR name)
{
    std::string ansi = ToAnsi(name);
    // An empty result means failure only when the name was not empty; an empty name passes
    // through.
    if (ansi.empty() && *name)
    {
        trace.Write(L"PrinterName Convert Error : %d\n", GetLastError());
        return std::nullopt;
    }
    return ansi;
}
} // namespace

CKxApiBase::CKxApiBase(bool initializeNow)
{
    const CTraceScope trace(L"CKxApiBase::CKxApiBase");
    const bool channelLockReady = m_CsKXGetAvailableChannel.Init();
    if (!channelLockReady)
        trace.Write(L"m_CsKXGetAvailableChannel failed\n");
    const bool deviceIdLockReady = m_CsKXGetDeviceID.Init();
    if (!deviceIdLockReady)
        trace.Write(L"m_CsKXGetDeviceID failed\n");
    // Initialize opens no route unless both locks are ready, so no lookup gets as far as a cache
    // without them.
    m_bCacheLocksReady = channelLockReady && deviceIdLockReady;

    if (initializeNow)
        Initialize();
}

// Without the lock: a thread that the process's exit has ended may still hold it.
CKxApiBase::~CKxApiBase()
{
    ReleaseRoute();
}

unsigned CKxApiBase::IncrementUserCount()
{
    const CAutoLock lock(m_CsRoute);
    return ++m_nUsers;
}

unsigned CKxApiBase::DecrementUserCount()
{
    const CAutoLock lock(m_CsRoute);
    // Stays at 0 instead of wrapping round when there is no user left.
    return m_nUsers > 0 ? --m_nUsers : 0;
}

CKxRoute& CKxApiBase::GetRoute()
{
    // Until the service route has been opened, this is the local library.
    if (m_bPtp)
        return m_rpcClient;
    return m_library;
}

bool CKxApiBase::Initialize()
{
    const CBaseInfo& info = GetApp().m_BaseInfo;
    return Initialize({info.m_csPrinterName, info.m_csDriverName, info.m_csModelID});
}

bool CKxApiBase::Initialize(const KxRoutePrinter& printer)
{
    const CTraceScope trace(L"CKxApiBase::Initialize");
    const CAutoLock lock(m_CsRoute);
    // Only the call that opens the route has its printer considered; later ones get the open
    // route.
    if (m_bEnable || !m_bCacheLocksReady)
        return m_bEnable;

    // A module that is still loaded comes from an earlier local attempt. The service is then not
    // asked again, and only the initialisation may be repeated.
    if (!m_library.GetModule())
    {
        if (OpenServiceRoute(trace, printer))
            return true;
        LoadLocalLibrary(trace, printer);
    }
    // A positive result is a refusal that stands until the library is released.
    if (m_hKxApi < 0 && (m_library.IsBound() || m_library.BindEntryPoints()))
        InitializeLocalLibrary(trace);
    return m_bEnable;
}

bool CKxApiBase::OpenServiceRoute(const CTraceScope& trace, const KxRoutePrinter& printer)
{
    if (m_rpcClient.PtpInitialize(printer.name, printer.driver, KXAPI_FILE_VALUE) != 0)
        return false;
    m_hKxApi = 0;
    trace.Write(L"PtpInitialize success, m_hInst = %#x, m_hKxApi = %d\n", m_rpcClient.GetContext(), m_hKxApi);
    // Set before m_bEnable, because the channel calls test that flag without m_CsRoute and then
    // choose the route by this one.
    m_bPtp = true;
    m_bEnable = true;
    return true;
}

void CKxApiBase::LoadLocalLibrary(const CTraceScope& trace, const KxRoutePrinter& printer)
{
    trace.Write(L"Load local KXAPI\n");
    // The file name registered for the printer's driver comes first, looked for in the driver's
    // install folder. The default library is the fallback, both when no name is registered and
    // when that file does not load.
    const CString file = CDatReader::GetPrivateRegString(printer.name, GetDriverKey(printer.driver), KXAPI_FILE_VALUE);
    if (!file.IsEmpty())
    {
        trace.Write(L"Before:LoadLibrary(%s)\n", file);
        const CString path = GetInstallPath(printer.driver, printer.model, printer.name) + file;
        trace.Write(L"strKxapiFileName = %s\n", path);
        m_library.Attach(LoadDriverLibrary(path));
        trace.Write(L"After:LoadLibrary(), m_hInst : %d\n", m_library.GetModule());
    }
    if (!m_library.GetModule())
    {
        trace.Write(L"Before:[2nd]LoadLibrary(KXAPI.DLL)\n");
        m_library.Attach(LoadDriverLibrary(KXAPI_DEFAULT_FILE));
        trace.Write(L"After:[2nd]LoadLibrary(), m_hInst : %d\n", m_library.GetModule());
    }
}

void CKxApiBase::InitializeLocalLibrary(const CTraceScope& trace)
{
    trace.Write(L"Before:KXInitialize()\n");
    m_hKxApi = m_library.KXInitialize();
    // Only 0 enables the route. A negative result lets a later Initialize try again with the
    // module that is already loaded.
    m_bEnable = m_hKxApi == 0;
    trace.Write(L"After:KXInitialize(), m_hKxApi : %d, m_bEnable : %d\n", m_hKxApi, IsEnable());
}

void CKxApiBase::Destroy()
{
    const CAutoLock lock(m_CsRoute);
    // Tested under the lock that guards the count, so no user can be added between the test and
    // the release.
    if (m_nUsers == 0)
        ReleaseRoute();
}

void CKxApiBase::ReleaseRoute()
{
    const CTraceScope trace(L"CKxApiBase::Destroy");
    // The channel lists go with the route, while the cached device IDs are not cleared here.
    m_channelLists.clear();
    trace.Write(L"m_bPtp = %d\n", m_bPtp.load());
    // The flags are reset only afterwards, since m_bPtp decides here which route has to be closed.
    if (m_bPtp)
        m_rpcClient.PtpDestroy();
    else
        ReleaseLocalLibrary(trace);
    m_bEnable = false;
    m_bPtp = false;
    m_hKxApi = NOT_INITIALIZED;
}

void CKxApiBase::ReleaseLocalLibrary(const CTraceScope& trace)
{
    // Also true after a positive result, so KXRelease follows a refusal as well as a success. It
    // must come before the module that contains it is freed.
    if (m_hKxApi >= 0)
    {
        trace.Write(L"Before:KXRelease()\n");
        const int result = m_library.KXRelease();
        trace.Write(L"After:KXRelease(), result : %d\n", result);
    }
    if (m_library.GetModule())
    {
        trace.Write(L"Before:FreeLibrary(%d)\n", m_library.GetModule());
        m_library.Free();
        trace.Write(L"After:FreeLibrary()\n");
    }
}

// Only the local library needs the communication lock.
std::optional<CKxapiSectionLock> CKxApiBase::LockLocalRoute(const CTraceScope& trace, LPCWSTR holder) const
{
    if (m_bPtp)
        return std::nullopt;
    // The caller has to keep the returned object for the whole library call, as the lock lasts
    // only as long as it does.
    return std::optional<CKxapiSectionLock>(std::in_place, trace, holder);
}

int CKxApiBase::KXGetAvailableChannel(KxNameType nameType, LPCWSTR name, KxChannelList& channels)
{
    // These numbers go only to the trace, where they show which way the call ended: 3 is an answer
    // from the cache, 5 one from the route.
    enum Exit
    {
        NOT_ENABLED = 1,
        NO_NAME,
        CACHED,
        BAD_NAME,
        ASKED,
    };
    const CTraceScope trace(L"enter : CKxApiBase::KXGetAvailableChannel");
    const auto leave = [&](Exit exit, int result) {
        trace.Write(L"leave : CKxApiBase::KXGetAvailableChannel : %d\n", exit);
        return result;
    };

    // Held while the route is asked, too, so a second thread with the same name waits and then
    // finds the list in the cache.
    const CAutoLock lock(m_CsKXGetAvailableChannel);
    channels.clear();
    if (!m_bEnable)
        return leave(NOT_ENABLED, KXER_FAILED);
    if (!name)
        return leave(NO_NAME, KXER_FAILED);

    // A new name gets an empty entry, and an empty entry counts as not cached, so a failed lookup
    // is made again the next time.
    KxChannelList& cached = m_channelLists[{nameType, name}];
    if (!cached.empty())
    {
        channels = cached;
        return leave(CACHED, channels.size());
    }

    const std::optional<std::string> ansiName = ConvertName(trace, name);
    if (!ansiName)
        return leave(BAD_NAME, KXER_FAILED);
    const int count = ReadChannelList(trace, nameType, ansiName->c_str(), cached);
    // The caller gets a copy, which outlasts the clearing of the cache when the route closes.
    channels = cached;
    return leave(ASKED, count);
}

int CKxApiBase::ReadChannelList(const CTraceScope& trace, KxNameType nameType, const char* name,
                                KxChannelList& channels)
{
    const auto lock = LockLocalRoute(trace, L"CKxApiBase::KXGetAvailableChannel");
    const KxBlock list = ReadKxBlock(
        [&](void* buffer, int* size) { return GetRoute().KXGetAvailableChannel(nameType, name, buffer, size); },
        KxSizeAnswer::BufferSize);

    channels = ParseChannelList(list.bytes, list.result);
    if (!channels.empty())
        return channels.size();
    // Only the local library's own refusal of the size query is passed on.
    return m_bPtp || list.read || list.result > 0 ? KXER_FAILED : list.result;
}

CString CKxApiBase::KXGetDeviceID(KxNameType nameType, LPCWSTR name)
{
    const CTraceScope trace(L"CKxApiBase::KXGetDeviceID");
    const CAutoLock lock(m_CsKXGetDeviceID);
    // Reset before anything else, so a cached answer, a route that is not open and a null name all
    // leave 0.
    m_nDeviceIdResult = 0;
    if (!m_bEnable || !name)
        return {};

    CString& cached = m_deviceIds[{nameType, name}];
    if (!cached.IsEmpty())
        return cached;
    // A name that cannot be converted leaves the entry empty, so the next call tries again.
    if (const std::optional<std::string> ansiName = ConvertName(trace, name))
        cached = ReadDeviceID(trace, nameType, ansiName->c_str());
    return cached;
}

CString CKxApiBase::ReadDeviceID(const CTraceScope& trace, KxNameType nameType, const char* name)
{
    const auto lock = LockLocalRoute(trace, L"CKxApiBase::KXGetDeviceID");
    const KxBlock text =
        ReadKxBlock([&](void* buffer, int* size) { return GetRoute().KXGetDeviceID(nameType, name, buffer, size); },
                    KxSizeAnswer::BufferSize);
    // Kept before the text is looked at, so that the caller can learn the result behind an empty
    // ID.
    m_nDeviceIdResult = text.result;
    if (text.bytes.empty())
        return {};

    // The string adds the terminator that the bytes may lack, and c_str ends the ID at its first
    // zero byte.
    const CString deviceId(std::string(AsText(text.bytes)).c_str());
    trace.Write(m_bPtp ? L"m_strDeviceID = %s\n" : L"DeviceID : %s\n", deviceId);
    return deviceId;
}

int CKxApiBase::KXOpenChannel(KxNameType nameType, LPCWSTR name, uint32_t channel)
{
    const CTraceScope trace(L"CKxApiBase::KXOpenChannel");
    if (!m_bEnable || !name)
        return KXER_FAILED;
    // Converted before the communication lock is taken, so a bad name never waits for it.
    const std::optional<std::string> ansiName = ConvertName(trace, name);
    if (!ansiName)
        return KXER_FAILED;

    // Opening uses no cache and no cache lock; on the local route this lock alone keeps other
    // locked calls out.
    const auto lock = LockLocalRoute(trace, L"CKxApiBase::KXOpenChannel");
    trace.Write(L"Before:KXOpenChannel\n");
    const int handle = GetRoute().KXOpenChannel(nameType, ansiName->c_str(), channel);
    trace.Write(L"After:KXOpenChannel, result(ChannelHandle) : %d\n", handle);
    return handle;
}
