#include "comm/transport/kxapi_rpc_if.h"

#include "core/base/fault_guard.h"
#include "core/base/paths.h"
#include "core/driver/dat_reader.h"
#include "core/driver/driver_paths.h"
#include "core/log/append_log.h"

#include "kxapi_rpc_client.h"

#include <utility>

namespace
{
constexpr wchar_t LOG_IN_APP_DATA[] = L"\\KOLVE\\WMX3\\KXAPI_RPC_C.LOG";
constexpr wchar_t LOG_FALLBACK[] = L"C:\\KXAPI_RPC_C.LOG";
constexpr wchar_t LOG_SWITCH[] = L"K_WKXRP";
constexpr wchar_t SERVICE_NAME_VALUE[] = L"WMXSRV_KXINTERNALNAME";

// The procedure's result, or KXER_FAILED after an RPC exception.
template <typename Procedure, typename... Args>
int CallService(LPCWSTR name, Procedure procedure, Args... args)
{
    const auto log = [name](LPCWSTR event) { WriteAppendLog(CString(event) + name); };
    log(L"Enter ");
    const std::optional<LONG> result = GuardedCall([&] { return procedure(args...); });
    log(result ? L"Leave " : L"Error ");
    return result.value_or(KXER_FAILED);
}

void LogVersion(const OsVersion& version, LPCWSTR side)
{
    WriteAppendLogInt(CString(L"dwPlatformId") + side, version.platform);
    WriteAppendLogInt(CString(L"dwMajorVersion") + side, version.major);
    WriteAppendLogInt(CString(L"dwMinorVersion") + side, version.minor);
}

void LogRouteState(const void* context, int initResult)
{
    WriteAppendLogInt(L"*phInst", reinterpret_cast<INT_PTR>(context));
    WriteAppendLogInt(L"*phKxapi", initResult);
}

void LogChannels(const KxChannelList& channels)
{
    int index = 0;
    for (const KxChannelInfo& record : channels)
    {
        WriteAppendLogInt(L"count", index++);
        WriteAppendLogInt(L"Channel", record.channel);
        WriteAppendLogInt(L"Mode", record.mode);
        WriteAppendLogInt(L"CardInfo", record.cardInfo);
    }
}
} // namespace

bool IsSupportedVersionPair(const OsVersion& client, const OsVersion& server)
{
    if (client.platform != OsVersion::PLATFORM_NT || server.platform != OsVersion::PLATFORM_NT)
        return false;
    using Number = std::pair<uint32_t, uint32_t>;
    constexpr Number WINDOWS_2000{5, 0};
    const Number clientNumber{client.major, client.minor};
    const Number serverNumber{server.major, server.minor};
    return (clientNumber == WINDOWS_2000 && serverNumber > WINDOWS_2000) ||
           (serverNumber == WINDOWS_2000 && clientNumber > WINDOWS_2000);
}

CKxapiRpcIF::CKxapiRpcIF()
{
    const CString folder = GetCommonAppDataFolder();
    InitAppendLog(folder.IsEmpty() ? CString(LOG_FALLBACK) : folder + LOG_IN_APP_DATA, LOG_SWITCH);
    WriteAppendLog(L"***** KXAPI_RPC_CLIENT START ******");
}

CKxapiRpcIF::~CKxapiRpcIF()
{
    PtpDestroy();
    WriteAppendLog(L"***** KXAPI_RPC_CLIENT END ******");
    CloseAppendLog();
}

template <typename Procedure, typename... Args>
int CKxapiRpcIF::CallInContext(LPCWSTR wrapper, LPCWSTR name, Procedure procedure, Args... args)
{
    WriteAppendLog(wrapper);
    return m_lpKXAPI_Param ? CallService(name, procedure, &m_lpKXAPI_Param, args...) : KXER_FAILED;
}

int CKxapiRpcIF::PtpInitialize(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR valueName)
{
    WriteAppendLog(L"CKxapiRpcIF::PtpInitialize");
    LogRouteState(m_lpKXAPI_Param, KXER_FAILED);
    Disconnect();
    if (!printerName || !driverName || !Connect(printerName, driverName))
        return KXER_FAILED;

    if (!CompareVersion())
    {
        WriteAppendLog(L"Illegal S/C version");
        Disconnect();
        return KXER_FAILED;
    }

    const int result = InitializeSub(printerName, driverName, valueName);
    WriteAppendLogInt(L"m_lpKXAPI_Param", reinterpret_cast<INT_PTR>(m_lpKXAPI_Param));
    LogRouteState(m_lpKXAPI_Param, result);
    if (result != 0)
        Disconnect();
    return result;
}

// Binds to the service of the printer's server. False for a printer that is not another computer's.
bool CKxapiRpcIF::Connect(LPCWSTR printerName, LPCWSTR driverName)
{
    const std::optional<CString> server = GetPrinterServerName(printerName);
    if (!server)
        return false;
    WriteAppendLogStr(L"csServerName", *server);
    if (server->IsEmpty() || server->CompareNoCase(GetThisComputerName()) == 0)
        return false;

    const CString service = CDatReader::GetPrivateRegString(printerName, GetDriverKey(driverName), SERVICE_NAME_VALUE);
    if (service.IsEmpty())
        return false;
    const CString endpoint = MakePipeEndpoint(service);
    WriteAppendLogStr(L"csEntry", endpoint);

    auto client = std::make_unique<CRpcClient>();
    if (!client->Connect(*server, RPC_PROTOCOL_NAMED_PIPE, endpoint, service))
    {
        WriteAppendLog(L"Error m_lpRpcClient->Connect");
        return false;
    }
    m_lpRpcClient = std::move(client);
    return true;
}

bool CKxapiRpcIF::CompareVersion()
{
    WriteAppendLog(L"CKxapiRpcIF::CompareVersion");
    const OsVersion client = GetOsVersion();
    LogVersion(client, L"(C)");

    ULONG platform = 0;
    ULONG major = 0;
    ULONG minor = 0;
    if (CallService(L"KXAPI_RPC_GetServerOsVer", KXAPI_RPC_GetServerOsVer, m_lpRpcClient->GetBinding(), &platform,
                    &major, &minor) < 0)
    {
        WriteAppendLog(L"Exit CKxapiRpcIF::CompareVersion(2)");
        return false;
    }
    const OsVersion server{platform, major, minor};
    LogVersion(server, L"(S)");

    const bool supported = IsSupportedVersionPair(client, server);
    WriteAppendLogInt(L"Exit CKxapiRpcIF::CompareVersion(3) result", supported);
    return supported;
}

int CKxapiRpcIF::InitializeSub(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR valueName)
{
    WriteAppendLog(L"CKxapiRpcIF::InitializeSub");
    if (!printerName || !driverName || !valueName)
        return KXER_FAILED;
    return CallService(L"KXAPI_RPC_InitializeW", KXAPI_RPC_InitializeW, m_lpRpcClient->GetBinding(), &m_lpKXAPI_Param,
                       printerName, driverName, valueName);
}

int CKxapiRpcIF::PtpDestroy()
{
    if (!m_lpRpcClient)
    {
        WriteAppendLog(L"Before PtpInitialeze success(or After PtpDestroy)");
        return KXER_FAILED;
    }
    const int result = CallInContext(L"CKxapiRpcIF::PtpDestroy", L"KXAPI_RPC_Release", KXAPI_RPC_Release);
    Disconnect();
    return result;
}

void CKxapiRpcIF::Disconnect()
{
    AbandonRpcContext(m_lpKXAPI_Param);
    m_lpRpcClient.reset();
}

int CKxapiRpcIF::PtpKXGetAvailableChannel(KxNameType nameType, const char* name, void* buffer, int* size)
{
    if (!name)
        return KXER_FAILED;
    const int capacity = *size;
    const int count =
        CallInContext(L"CKxapiRpcIF::PtpKXGetAvailableChannel", L"KXAPI_RPC_GetAvailableChannel",
                      KXAPI_RPC_GetAvailableChannel, nameType, name, capacity, static_cast<byte*>(buffer), size);
    WriteAppendLogInt(L"Channel count", count);
    if (buffer && capacity > 0)
        LogChannels(ParseChannelList(AsBytes(buffer, capacity), count));
    return count;
}

int CKxapiRpcIF::PtpKXGetDeviceID(KxNameType nameType, const char* name, void* buffer, int* size)
{
    if (!name)
        return KXER_FAILED;
    return CallInContext(L"CKxapiRpcIF::PtpKXGetDeviceID", L"KXAPI_RPC_GetDeviceID", KXAPI_RPC_GetDeviceID, nameType,
                         name, *size, static_cast<byte*>(buffer), size);
}

int CKxapiRpcIF::PtpKXOpenChannel(KxNameType nameType, const char* name, uint32_t channel)
{
    if (!name)
        return KXER_FAILED;
    return CallInContext(L"CKxapiRpcIF::PtpKXOpenChannel", L"KXAPI_RPC_KXOpenChannel", KXAPI_RPC_KXOpenChannel,
                         nameType, name, channel);
}

int CKxapiRpcIF::PtpKXCloseChannel(int handle)
{
    return CallInContext(L"CKxapiRpcIF::PtpKXCloseChannel", L"KXAPI_RPC_KXCloseChannel", KXAPI_RPC_KXCloseChannel,
                         handle);
}

int CKxapiRpcIF::PtpKXSend(int handle, ByteSpan data)
{
    return CallInContext(L"CKxapiRpcIF::PtpKXSend", L"KXAPI_RPC_KXSend", KXAPI_RPC_KXSend, handle,
                         static_cast<LONG>(data.size()), data.data());
}

int CKxapiRpcIF::PtpKXReceive(int handle, void* buffer, int* size, uint32_t timeoutMs)
{
    return CallInContext(L"CKxapiRpcIF::PtpKXReceive", L"KXAPI_RPC_KXReceive", KXAPI_RPC_KXReceive, handle, *size,
                         static_cast<byte*>(buffer), size, timeoutMs);
}

int CKxapiRpcIF::PtpKXGetStatus(int handle, void* buffer, int* size)
{
    return CallInContext(L"CKxapiRpcIF::PtpKXGetStatus", L"KXAPI_RPC_KXGetStatus", KXAPI_RPC_KXGetStatus, handle, *size,
                         static_cast<byte*>(buffer), size);
}

int CKxapiRpcIF::PtpKXReceiveCancel(int handle)
{
    return CallInContext(L"CKxapiRpcIF::PtpKXReceiveCancel", L"KXAPI_RPC_KXReceiveCancel", KXAPI_RPC_KXReceiveCancel,
                         handle);
}
