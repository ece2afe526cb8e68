#include "comm/jobs/koma_client.h"

#include "core/base/fault_guard.h"
#include "core/base/library_loader.h"
#include "core/base/os_version.h"
#include "core/base/paths.h"
#include "core/printer/printer_handle.h"
#include "koma_rpc_client.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace
{
// Before this version a print server always renders EMF jobs itself.
constexpr uint32_t FIRST_VERSION_WITH_CLIENT_RENDERING = 6;

// Travels in place of no data at all, which the component's procedures cannot carry.
constexpr std::array<BYTE, 15> PLACEHOLDER = {'S', 'Q', 'B', 'E', '_', 'R', 'S', 'N',
                                              'F', 'Q', '_', 'I', 'Y', 'S', 'T'};

ByteSpan OrPlaceholder(ByteSpan data)
{
    return data.empty() ? ByteSpan(PLACEHOLDER) : data;
}

// How many bytes of `data` belong to that kind of job information; 0 for a kind that cannot be written.
size_t GetWrittenSize(KOM_JOBINFO kind, const void* data)
{
    if (!data)
        return 0;
    switch (kind)
    {
    case KOM_JOBINFO_TEXT1:
    case KOM_JOBINFO_TEXT2:
        return strlen(static_cast<const char*>(data)) + 1;
    case KOM_JOBINFO_BLOCK:
        return KOM_BLOCK_SIZE;
    case KOM_JOBINFO_PAPER:
        return sizeof(KOM_PAPER);
    case KOM_JOBINFO_SHEETS:
    case KOM_JOBINFO_PROGRESS:
        return sizeof(KOM_COUNT);
    case KOM_JOBINFO_JOBID:
    case KOM_JOBINFO_STATE:
    case KOM_JOBINFO_JOBSTATUS:
    case KOM_JOBINFO_TIMELEFT:
    case KOM_JOBINFO_CONTROL:
    case KOM_JOBINFO_COMMAND:
    case KOM_JOBINFO_DELREASON:
    case KOM_JOBINFO_WAIT:
        return sizeof(DWORD);
    default:
        return 0;
    }
}

// The server knows "\\server\share" as "share".
LPCWSTR GetShareName(LPCWSTR printerName)
{
    constexpr std::wstring_view SERVER_PREFIX = L"\\\\";
    if (!std::wstring_view(printerName).starts_with(SERVER_PREFIX))
        return printerName;
    const LPCWSTR separator = wcschr(printerName + SERVER_PREFIX.size(), L'\\');
    return separator ? separator + 1 : printerName;
}
} // namespace

template <class Function, class... Arguments>
DWORD CKomaClient::CallLocal(KOMA_ORDINAL ordinal, Arguments... arguments) const
{
    const auto function = GetExport<Function*>(m_hModule.get(), MAKEINTRESOURCEA(ordinal));
    return function ? function(arguments...) : 0;
}

template <class Procedure, class... Arguments>
DWORD CKomaClient::CallRemote(Procedure procedure, Arguments... arguments)
{
    return m_pContext ? GuardedCall([&] { return procedure(&m_pContext, arguments...); }).value_or(0) : 0;
}

void CKomaClient::Release()
{
    if (m_hOpen)
        KOMA_Close(m_hOpen);
    KOMA_Free();
    Disconnect();
}

UINT_PTR CKomaClient::KOMA_Load(LPCWSTR libraryName, LPCWSTR printerName, DWORD spoolJobId, LPCWSTR serviceName)
{
    Release();
    const std::optional<CString> server = IsWinNT() ? GetPrinterServerName(printerName) : CString();
    if (!server)
        return 0;

    if (server->IsEmpty() || !IsJobDataTypeEmf(printerName, spoolJobId) || !IsEmfDespoolingEnabled(printerName))
        return LoadLocal(libraryName);
    return LoadRemote(*server, libraryName, printerName, serviceName ? serviceName : KOMA_DEFAULT_SERVICE);
}

UINT_PTR CKomaClient::LoadLocal(LPCWSTR libraryName)
{
    m_route = Route::Local;
    m_hModule = LoadDriverLibrary(FolderOfPath(GetModulePath(nullptr)) + libraryName);
    return reinterpret_cast<UINT_PTR>(m_hModule.get());
}

UINT_PTR CKomaClient::LoadRemote(LPCWSTR serverName, LPCWSTR libraryName, LPCWSTR printerName, LPCWSTR serviceName)
{
    m_route = Route::Remote;
    DWORD module = 0;
    if (m_Connection.Connect(serverName, RPC_PROTOCOL_NAMED_PIPE, MakePipeEndpoint(serviceName), serviceName))
        GuardedCall([&] { module = KOMA_RPC_Load(m_Connection.GetBinding(), &m_pContext, printerName, libraryName); });
    if (!module)
        Disconnect();
    return module;
}

void CKomaClient::Disconnect()
{
    AbandonRpcContext(m_pContext);
    m_Connection.Disconnect();
    m_hOpen = 0;
}

DWORD CKomaClient::KOMA_Free()
{
    if (!IsRemote())
    {
        m_hModule.reset();
        return m_route == Route::Local;
    }
    const DWORD result = CallRemote(KOMA_RPC_Free);
    if (result == TRUE)
        Disconnect();
    return result;
}

DWORD CKomaClient::KOMA_Open(LPCWSTR printerName, LPCWSTR portName, DWORD level, ByteSpan data)
{
    if (!printerName || !portName)
        return 0;
    if (!IsRemote())
        return CallLocal<KomaOpenFn>(KOMA_ORDINAL_OPEN, printerName, portName, level, data.data());

    const ByteSpan sent = OrPlaceholder(data);
    const DWORD handle =
        CallRemote(KOMA_RPC_Open, GetShareName(printerName), portName, level, sent.size(), sent.data());
    if (handle)
        m_hOpen = handle;
    return handle;
}

DWORD CKomaClient::KOMA_Close(DWORD handle)
{
    if (!IsRemote())
        return CallLocal<KomaHandleFn>(KOMA_ORDINAL_CLOSE, handle);

    const DWORD result = CallRemote(KOMA_RPC_Close);
    if (result == TRUE)
        m_hOpen = 0;
    return result;
}

DWORD CKomaClient::KOMA_Test(DWORD handle)
{
    return IsRemote() ? CallRemote(KOMA_RPC_Test) : CallLocal<KomaHandleFn>(KOMA_ORDINAL_TEST, handle);
}

DWORD CKomaClient::KOMA_GetCurrentJob(DWORD handle)
{
    return IsRemote() ? CallRemote(KOMA_RPC_GetCurrentJob)
                      : CallLocal<KomaHandleFn>(KOMA_ORDINAL_GETCURRENTJOB, handle);
}

DWORD CKomaClient::KOMA_TestJob(DWORD handle, DWORD job)
{
    return IsRemote() ? CallRemote(KOMA_RPC_TestJob, job) : CallLocal<KomaJobFn>(KOMA_ORDINAL_TESTJOB, handle, job);
}

DWORD CKomaClient::KOMA_StartProgress(DWORD handle, DWORD job)
{
    return IsRemote() ? CallRemote(KOMA_RPC_StartProgress, job)
                      : CallLocal<KomaJobFn>(KOMA_ORDINAL_STARTPROGRESS, handle, job);
}

DWORD CKomaClient::KOMA_EndProgress(DWORD handle, DWORD job)
{
    return IsRemote() ? CallRemote(KOMA_RPC_EndProgress, job)
                      : CallLocal<KomaJobFn>(KOMA_ORDINAL_ENDPROGRESS, handle, job);
}

DWORD CKomaClient::KOMA_SetJobInfo(DWORD handle, DWORD job, KOM_JOBINFO kind, const void* data)
{
    if (!IsRemote())
        return CallLocal<KomaSetJobInfoFn>(KOMA_ORDINAL_SETJOBINFO, handle, job, kind, data);

    const ByteSpan sent = OrPlaceholder({static_cast<const BYTE*>(data), GetWrittenSize(kind, data)});
    return CallRemote(KOMA_RPC_SetJobInfo, job, kind, sent.size(), sent.data());
}

DWORD CKomaClient::KOMA_GetJobInfo(DWORD handle, DWORD job, KOM_JOBINFO kind, void* buffer, DWORD size, DWORD* needed)
{
    if (!IsRemote())
        return CallLocal<KomaGetJobInfoFn>(KOMA_ORDINAL_GETJOBINFO, handle, job, kind, buffer, size, needed);

    auto placeholder = PLACEHOLDER;
    if (size == 0)
        return CallRemote(KOMA_RPC_GetJobInfo, job, kind, placeholder.size(), placeholder.data(), needed);
    return CallRemote(KOMA_RPC_GetJobInfo, job, kind, size, static_cast<BYTE*>(buffer), needed);
}

bool CKomaClient::IsJobDataTypeEmf(LPCWSTR printerName, DWORD spoolJobId)
{
    const CPrinterHandle printer(printerName);
    if (!printer)
        return false;
    const auto job = GetSpoolerInfo<JOB_INFO_2W>([&](BYTE* buffer, DWORD size, DWORD* needed) {
        return GetJobW(printer.Get(), spoolJobId, 2, buffer, size, needed);
    });
    return job && job->pDatatype && wcsstr(job->pDatatype, L"EMF");
}

bool CKomaClient::IsEmfDespoolingEnabled(LPCWSTR printerName)
{
    if (GetOsVersion().major < FIRST_VERSION_WITH_CLIENT_RENDERING)
        return true;

    CPrinterHandle printer;
    if (!printerName || !printer.Open(printerName))
        return false;
    // The block is zeroed and at least a word long, however short the value is.
    WCHAR valueName[] = L"EMFDespoolingSetting";
    const auto setting = GetSpoolerInfo<DWORD>([&](BYTE* buffer, DWORD size, DWORD* needed) {
        const DWORD result = GetPrinterDataW(printer.Get(), valueName, nullptr, buffer, size, needed);
        *needed = std::max<DWORD>(*needed, sizeof(DWORD));
        return result == ERROR_SUCCESS;
    });
    return setting && *setting.get() != 0;
}
