#include "comm/direct/get_printer_status.h"

#include "comm/direct/os_class.h"
#include "comm/transport/device_id.h"
#include "comm/transport/kx_api_channel.h"
#include "core/app/model_info.h"
#include "core/base/library_loader.h"
#include "core/base/scope_exit.h"
#include "core/driver/dat_reader.h"
#include "core/driver/driver_paths.h"
#include "core/driver/printer_identity.h"
#include "core/printer/printer_handle.h"

#include <k_rn73w2.h>

#include <utility>

static_assert(WMX_DEVICE_EXCEPTION == KXER_EXCEPTION);

namespace
{
constexpr int SAME_MODEL = 1;

constexpr DWORD FIRST_VERSION_IN_DRIVER_FOLDER = 4;
constexpr wchar_t KXAPI_VERSION_4_FILE[] = L"KXAPI4.DLL";

// Older libraries, and all of them on older systems, are installed for the whole computer.
bool IsInDriverFolder(const CString& file, DWORD version)
{
    if (CheckOSVersion() != OS_WIN2000_OR_LATER)
        return false;
    return version == 0 ? file.CompareNoCase(KXAPI_VERSION_4_FILE) == 0 : version >= FIRST_VERSION_IN_DRIVER_FOLDER;
}

// Up to the first zero byte.
CString AnsiText(ByteSpan bytes)
{
    return CString(std::string(AsText(bytes)).c_str());
}
} // namespace

CGetPrinterStatus::~CGetPrinterStatus()
{
    EndProc();
}

int CGetPrinterStatus::ProcMain(LPCWSTR printerName, Bytes& status, HANDLE printer)
{
    const CTraceScope trace(L"CGetPrinterStatus::ProcMain");
    status.clear();
    trace.Write(L"PrinterName = %s\n", printerName);
    if (IsNullOrEmpty(printerName))
        return WMX_DEVICE_NO_NAME;

    const ScopeExit end([this] { EndProc(); });
    if (const int result = StartExchange(trace, printerName, printer); result < 0)
        return result;
    if (const int result = CheckModelID(printer); result <= 0)
        return TraceFailure(trace, L"CheckModelID", result);
    if (const int result = SelectChannel(); result <= 0)
        return TraceFailure(trace, L"SelectChannel", result);
    const int size = GetPrnStatus(status);
    if (size <= 0)
        return TraceFailure(trace, L"GetPrnStatus", size);

    trace.Write(L"Status : %s\n", AnsiText(status));
    TraceBinaryDump(trace, status, TRACE_DUMP_LINE, L"Binary_Data:");
    trace.Write(L"StatusSize : %d\n", size);
    return size;
}

int CGetPrinterStatus::TraceFailure(const CTraceScope& trace, LPCWSTR step, int result)
{
    trace.Write(L"Error : %s() : %d\n", step, result);
    return result;
}

std::optional<CString> CGetPrinterStatus::GetWmxDrvRegData(LPCWSTR valueName, HANDLE printer) const
{
    const CTraceScope trace(L"CGetPrinterStatus::GetWmxDrvRegData");
    CPrinterHandle ownPrinter;
    if (!printer)
        ownPrinter.OpenPlain(m_csPrinterName);
    const CString driver = GetPrinterDriverNameByHandle(printer ? printer : ownPrinter.Get());
    ownPrinter.Close();
    if (driver.IsEmpty())
        return std::nullopt;

    const CString key = GetDriverKey(driver);
    trace.Write(L"strDriverName : %s\n", driver);
    trace.Write(L"strRegKey : %s\n", key);
    trace.Write(L"csFriendlyName : %s\n", m_csPrinterName);
    const CString value = printer ? CDatReader::GetPrivateRegStringByHandle(printer, m_csPrinterName, key, valueName)
                                  : CDatReader::GetPrivateRegString(m_csPrinterName, key, valueName);
    trace.Write(L"cDatReader.GetPrivateRegString : strValue : %s\n", value);
    return value;
}

UniqueModule CGetPrinterStatus::LoadKxapi(HANDLE printer) const
{
    const CTraceScope trace(L"CGetPrinterStatus::LoadKxapi");
    const std::optional<CString> file = GetWmxDrvRegData(KXAPI_FILE_VALUE, printer);
    if (!file)
        return {};

    CString path = file->IsEmpty() ? CString(KXAPI_DEFAULT_FILE) : *file;
    const DWORD version = printer ? GetKxapiVersionByHandle(printer, nullptr, m_csPrinterName)
                                  : GetKxapiVersion(nullptr, m_csPrinterName);
    if (IsInDriverFolder(path, version))
    {
        const CString folder = GetWmxDrvRegData(L"InstallPath", printer).value_or(CString());
        if (folder.IsEmpty())
        {
            trace.Write(L"Error : Get Driver Directory\n");
            return {};
        }
        path = folder + L"\\" + path;
    }
    trace.Write(L"KXAPI full path : %s\n", path);
    return LoadDriverLibrary(path);
}

bool CGetPrinterStatus::SetKxapiFunc(UniqueModule module)
{
    m_Library.Attach(std::move(module));
    return m_Library.BindEntryPoints();
}

int CGetPrinterStatus::StartProc(LPCWSTR printerName, HANDLE printer)
{
    const CTraceScope trace(L"CGetPrinterStatus::StartProc");
    m_csPrinterName = printerName;
    m_strAnsiName = ToAnsi(printerName);

    const CString driver = printer ? GetPrinterDriverNameByHandle(printer) : GetPrinterDriverName(printerName);
    m_bService = m_RpcClient.PtpInitialize(printerName, driver, KXAPI_FILE_VALUE) == 0;
    if (m_bService)
    {
        trace.Write(L"RPC success\n");
        return 0;
    }

    UniqueModule module = LoadKxapi(printer);
    trace.Write(L"KXAPI.DLL Instance Handle : 0x%08X\n", module.get());
    if (!module)
        return WMX_DEVICE_NO_LIBRARY;
    return SetKxapiFunc(std::move(module)) ? m_Library.KXInitialize() : WMX_DEVICE_BAD_LIBRARY;
}

int CGetPrinterStatus::StartExchange(const CTraceScope& trace, LPCWSTR printerName, HANDLE printer)
{
    const int result = StartProc(printerName, printer);
    if (result >= 0)
        return result;
    m_Library.Free();
    return TraceFailure(trace, L"StartProc", result);
}

void CGetPrinterStatus::EndProc()
{
    if (!m_bService && !m_Library.GetModule())
        return;

    const CTraceScope trace(L"CGetPrinterStatus::EndProc");
    if (m_bService)
        trace.Write(L"EndProc for RPC\n");
    CloseChannel();
    if (std::exchange(m_bService, false))
        m_RpcClient.PtpDestroy();
    if (m_Library.IsBound())
        m_Library.KXRelease();
    m_Library.Free();
}

CKxRoute& CGetPrinterStatus::Route()
{
    if (m_bService)
        return m_RpcClient;
    return m_Library;
}

KxBlock CGetPrinterStatus::Ask(const KxSizedCall& call)
{
    KxBlock block = ReadKxBlock(call);
    if (block.noMemory)
        block.result = WMX_DEVICE_NO_MEMORY;
    return block;
}

KxBlock CGetPrinterStatus::AskForReply(const KxSizedCall& call)
{
    KxBlock block = Ask(call);
    block.result = std::min(block.result, static_cast<int>(block.bytes.size()));
    block.bytes.resize(std::max(block.result, 0));
    return block;
}

std::optional<CString> CGetPrinterStatus::ReadModel(int& result)
{
    const CTraceScope trace(L"CGetPrinterStatus::ReadModel");
    const KxBlock block = Ask([this](void* buffer, int* size) {
        return Route().KXGetDeviceID(KXNAME_PRINTER, m_strAnsiName.c_str(), buffer, size);
    });
    result = block.result;
    if (!block.read || result < 0)
        return std::nullopt;

    const CString deviceId = AnsiText(block.bytes);
    trace.Write(L"strDeviceID = %s\n", deviceId);
    return CString(GetDeviceIdField(deviceId.View(), DEVICE_ID_MODEL));
}

int CGetPrinterStatus::CheckModelID(HANDLE printer)
{
    const CTraceScope trace(L"CGetPrinterStatus::CheckModelID");
    if (m_strAnsiName.empty())
        return WMX_DEVICE_NO_MEMORY;
    const std::optional<CString> target = GetWmxDrvRegData(MODEL_ID_VALUE, printer);
    if (!target)
        return WMX_DEVICE_NO_DRIVER;
    trace.Write(L"Target ModelID : %s\n", *target);
    if (target->IsEmpty())
        return WMX_DEVICE_WRONG_MODEL;

    int result = 0;
    if (const std::optional<CString> model = ReadModel(result))
        return *model == *target ? SAME_MODEL : WMX_DEVICE_WRONG_MODEL;
    // Behind the service, a printer that has no device ID counts as another model.
    return m_bService && result == 0 ? WMX_DEVICE_WRONG_MODEL : result;
}

int CGetPrinterStatus::ListChannels(KxChannelList& channels)
{
    if (m_strAnsiName.empty())
        return WMX_DEVICE_NO_MEMORY;
    const KxBlock block = Ask([this](void* buffer, int* size) {
        return Route().KXGetAvailableChannel(KXNAME_PRINTER, m_strAnsiName.c_str(), buffer, size);
    });
    channels = ParseChannelList(block.bytes, block.result);
    return block.result;
}

const KxChannelInfo* CGetPrinterStatus::FindChannel(const CTraceScope& trace, const KxChannelList& channels,
                                                    uint32_t channel, uint16_t mask, uint16_t mode)
{
    for (const KxChannelInfo& entry : channels)
    {
        trace.Write(L"ChanBuff.Channel : 0x%08x, ChanBuff.Mode : 0x%04x\n", entry.channel, entry.mode);
        if (entry.channel == channel && (entry.mode & mask) == mode)
            return &entry;
    }
    return nullptr;
}

int CGetPrinterStatus::OpenChannel(const CTraceScope& trace, const KxChannelInfo& channel)
{
    trace.Write(L"Open Channel : 0x%08x\n", channel.channel);
    m_Channel = channel;
    const int handle = Route().KXOpenChannel(KXNAME_PRINTER, m_strAnsiName.c_str(), channel.channel);
    m_hChannel = std::max(handle, 0);
    return handle;
}

void CGetPrinterStatus::CloseChannel()
{
    if (const int handle = std::exchange(m_hChannel, 0))
        Route().KXCloseChannel(handle);
}

int CGetPrinterStatus::SelectChannel()
{
    const CTraceScope trace(L"CGetPrinterStatus::SelectChannel");
    KxChannelList channels;
    if (const int result = ListChannels(channels); result <= 0)
        return result;

    for (size_t i = 0; const uint32_t wanted = CKxApiChannel::EnumStatusChannel(i); ++i)
    {
        trace.Write(L"Target Channel : 0x%08x\n", wanted);
        if (const KxChannelInfo* entry = FindChannel(trace, channels, wanted, KXMODE_STATUS, KXMODE_STATUS))
            return OpenChannel(trace, *entry);
    }
    return WMX_DEVICE_NO_CHANNEL;
}

int CGetPrinterStatus::GetPrnStatus(Bytes& status)
{
    const CTraceScope trace(L"CGetPrinterStatus::GetPrnStatus");
    KxBlock block = AskForReply([&](void* buffer, int* size) {
        const int result = Route().KXGetStatus(m_hChannel, buffer, size);
        if (buffer)
            trace.Write(L"iSize = %d\n", result);
        else if (m_bService)
            trace.Write(L"iRet = %d\n", result);
        else
            trace.Write(L"hChannel = %#x, iRet = %d\n", m_hChannel, result);
        return result;
    });
    status = std::move(block.bytes);
    return block.result;
}

int QueryPrinterStatus(LPCSTR printerName, Bytes& status)
{
    const CString name(printerName);
    CreatePrinterDependInfoManager(name);
    return CGetPrinterStatus().ProcMain(name, status);
}
