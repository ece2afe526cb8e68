// The monitoring sequence, but for PrGetStatus.

#include "comm/jobs/file_port_job.h"
#include "comm/transport/device_id.h"
#include "comm/transport/kx_api_channel.h"
#include "core/app/app.h"
#include "core/app/monitor_buffer.h"
#include "core/app/monitoring_targets.h"
#include "core/base/library_loader.h"
#include "core/config/disable_wmx_func.h"
#include "core/config/notify_settings.h"
#include "core/driver/dat_reader.h"
#include "core/driver/driver_paths.h"
#include "core/driver/resource_ids.h"
#include "core/log/trace.h"
#include "exports/boundary.h"

#include <cstdlib>
#include <k_rn73w2.h>

namespace
{
static_assert(static_cast<int>(RegDefaultsResult::Written) == WMX_MONITOR_OK);
static_assert(static_cast<int>(RegDefaultsResult::NoKey) == WMX_MONITOR_FAILED);
static_assert(static_cast<int>(RegDefaultsResult::NotifyFailed) == WMX_MONITOR_NO_NOTIFY_DEFAULTS);

// A network printer is asked this many times less often, unless the driver defines an interval for it.
constexpr int NETWORK_INTERVAL_FACTOR = 3;

// The users of the communication library that PrMonitoringStart has added and PrMonitoringEnd may take away.
unsigned g_nMonitoringUsers = 0;

int Fail(const CTraceScope& trace, LPCWSTR line, int result = WMX_MONITOR_FAILED)
{
    trace.Write(L"%s", line);
    return result;
}

std::optional<WORD> ReadChannelMode(LPCWSTR printerName, DWORD number)
{
    CKxApiChannel channel(KXNAME_PRINTER, printerName);
    if (!channel.IsEnable() || channel.SelectChannel(number, KXMODE_STATUS) != KXSELECT_OK)
        return std::nullopt;
    return channel.GetChannelMode();
}

int ReadResourceInterval(LPCWSTR resourceLibrary, int factor)
{
    const UniqueModule resources = LoadDriverLibrary(resourceLibrary);
    if (!resources)
        return WMX_TIMER_FAILED;
    return _wtoi(LoadResourceString(IDS_POLLING_INTERVAL, resources.get())) * factor;
}
} // namespace

int WMXAPI PrSetRegDefaultValue(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID,
                                LPCWSTR DatFileName)
{
    return GuardExport(WMX_MONITOR_FAILED, [&] {
        const CTraceScope trace(L"PrSetRegDefaultValue()");
        trace.Write(L"PrinterName : %s, DriverName : %s, PortName : %s, ModelID : %s, DatFileName : %s\n", PrinterName,
                    DriverName, PortName, ModelID, DatFileName);

        CString profile = DatFileName;
        if (profile.IsEmpty() && !IsNullOrEmpty(ModelID))
            profile = GetProfilePath(DriverName, ModelID, PrinterName);

        CK_SPxxxxApp& app = GetApp();
        if (app.m_BaseInfo.SetPrinterInformation(PrinterName, DriverName, PortName, ModelID, profile) ==
            BASEINFO_INVALID)
            return WMX_MONITOR_FAILED;

        if (IsNullOrEmpty(PrinterName) && IsNullOrEmpty(PortName))
            return Fail(trace, L"ERROR : PrinterName/PortName is NULL\n");
        const CString key = FindTargetKey(PrinterName, PortName);
        if (key.IsEmpty())
            return Fail(trace, TARGET_KEY_NOT_FOUND_TRACE);

        const RegDefaultsResult result = SetTrayIconRegDefaults(profile, ModelID, key);
        if (app.m_bApplyDisableWmxFunc.exchange(false))
            CDisableWmxFunc().LoadAndApply(PrinterName, key);
        return static_cast<int>(result);
    });
}

int WMXAPI PrMonitoringStart(HWND hMonWnd, LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID,
                             LPCWSTR DatFileName, LPCWSTR ResourceName, const void* pJobInfo)
{
    return GuardExport(WMX_MONITOR_FAILED, [&] {
        const CTraceScope trace(L"PrMonitoringStart()");
        trace.Write(L"PrinterName : %s, DriverName : %s, PortName : %s, ModelID : %s, DatFileName : %s, "
                    L"ResourceName : %s, hMonWnd : %x\n",
                    PrinterName, DriverName, PortName, ModelID, DatFileName, ResourceName, hMonWnd);

        CK_SPxxxxApp& app = GetApp();
        const bool stored = app.m_BaseInfo.SetPrinterInformation(PrinterName, DriverName, PortName, ModelID,
                                                                 DatFileName, ResourceName) != BASEINFO_INVALID;

        if (const std::optional<FilePortJob> job = pJobInfo ? IsPrintingPortFile(pJobInfo) : std::nullopt)
        {
            trace.Write(L"dwJobId = 0x%08X\n", job->dwJobId);
            trace.Write(L"dwGenuineJobId = %d\n", job->dwGenuineJobId);
            WaitForPrintingCompletion(PrinterName, PortName, *job);
            return WMX_MONITOR_FAILED;
        }

        CKxApi api;
        if (!api.IsEnable())
            return WMX_MONITOR_FAILED;
        api.IncrementUserCount();
        ++g_nMonitoringUsers;

        if (stored && !app.pMonitorBuffer)
            app.pMonitorBuffer = std::make_unique<MonitorBuffer>(hMonWnd);
        trace.Write(L"PrMonitoringStart() Exit\n");
        return stored ? WMX_MONITOR_OK : WMX_MONITOR_FAILED;
    });
}

int WMXAPI PrGetChannel(DWORD* pdwChannel)
{
    return GuardExport(WMX_MONITOR_FAILED, [&] {
        const CTraceScope trace(L"PrGetChannel()");
        if (pdwChannel)
            *pdwChannel = KXCH_NONE;

        MonitorBuffer* const context = GetApp().pMonitorBuffer.get();
        const CBaseInfo& info = GetApp().m_BaseInfo;
        if (!context)
            return Fail(trace, L"PrGetChannel : error : NULL == pMonitorBuffer\n");
        if (!info.IsValid())
            return Fail(trace, L"PrGetChannel : error : printerinfo is disable\n");
        CKxApi api;
        if (!api.IsEnable())
            return Fail(trace, L"PrGetChannel : error : kxapi is disable\n");

        const KxPrinterName printer = ChooseKxPrinterName(info.m_csPrinterName, info.m_csPortName);
        CKxApiChannel channel(printer.type, printer.name);
        if (!channel.IsEnable())
            return Fail(trace, L"PrGetChannel : error : channel is disable\n");
        const uint32_t number = channel.SelectFirstChannel(KXMODE_STATUS);
        if (number == KXCH_NONE)
            return Fail(trace, L"PrGetChannel : error : 0 == dwStatusChannelNo\n");
        if (pdwChannel)
            *pdwChannel = number;

        // The handle is the context's, not the channel object's.
        const int handle = api.KXOpenChannel(printer.type, printer.name, number);
        if (handle <= 0)
            return Fail(trace, L"PrGetChannel : error : 0 >= (int)dwStatusChannelHandle\n");
        if (context->hChan > 0 && context->hChan != handle)
            api.KXCloseChannel(context->hChan);
        context->dwChan = number;
        context->wChanMode = channel.GetChannelMode();
        context->hChan = handle;
        return WMX_MONITOR_OK;
    });
}

int WMXAPI PrCheckModelID()
{
    return GuardExport(WMX_MODEL_UNREADABLE, [] {
        const CTraceScope trace(L"PrCheckModelID()");
        const CBaseInfo& info = GetApp().m_BaseInfo;
        if (!GetApp().pMonitorBuffer)
            return Fail(trace, L"PrCheckModelID : error : NULL == pMonitorBuffer\n", WMX_MODEL_UNREADABLE);
        if (!info.IsValid())
            return Fail(trace, L"PrCheckModelID : error : 0 > pBaseInfo->IsEnablePrnInfo()\n", WMX_MODEL_UNREADABLE);
        CKxApi api;
        if (!api.IsEnable())
            return WMX_MODEL_UNREADABLE;

        const KxPrinterName printer = ChooseKxPrinterName(info.m_csPrinterName, info.m_csPortName);
        const CString deviceId = api.KXGetDeviceID(printer.type, printer.name);
        const CString model(GetDeviceIdField(deviceId.View(), DEVICE_ID_MODEL));
        if (model.IsEmpty())
            return WMX_MODEL_UNREADABLE;
        return model.CompareNoCase(info.m_csModelID) == 0 ? WMX_MODEL_SAME : WMX_MODEL_DIFFERENT;
    });
}

int WMXAPI PrGetTimerValue(DWORD dwChannel, BOOL* pbNetwork)
{
    return GuardExport(WMX_TIMER_FAILED, [&] {
        const CTraceScope trace(L"PrGetTimerValue()");
        const MonitorBuffer* const context = GetApp().pMonitorBuffer.get();
        const CBaseInfo& info = GetApp().m_BaseInfo;
        if (!pbNetwork)
            return WMX_TIMER_FAILED;
        if (!info.IsValid())
            return Fail(trace, L"PrGetTimerValue : error : 0 > pBaseInfo->IsEnablePrnInfo()\n", WMX_TIMER_FAILED);
        if (!context)
            return Fail(trace, L"PrGetTimerValue : error : NULL == pMonitorBuffer\n", WMX_TIMER_FAILED);

        std::optional<WORD> mode = context->wChanMode;
        if (mode == 0 && dwChannel != KXCH_NONE)
            mode = ReadChannelMode(info.m_csPrinterName, dwChannel);
        if (!mode)
            return WMX_TIMER_FAILED;
        const bool network = *mode & KXMODE_NETWORK;
        *pbNetwork = network;

        const CString defined =
            CDatReader::GetPrivateRegString(info.m_csPrinterName, GetDriverKey(info.m_csDriverName),
                                            network ? NETWORK_MONITORING_TIMER : LOCAL_MONITORING_TIMER);
        if (defined.IsEmpty())
        {
            const bool slower = network && dwChannel != KXCH_NONE;
            return ReadResourceInterval(info.m_csResDllName, slower ? NETWORK_INTERVAL_FACTOR : 1);
        }
        // The number may be followed by a comma and more.
        const int seconds = _wtoi(defined);
        return seconds != 0 ? seconds : WMX_TIMER_FAILED;
    });
}

int WMXAPI PrMonitoringEnd()
{
    return GuardExport(WMX_MONITOR_FAILED, [] {
        const CTraceScope trace(L"PrMonitoringEnd()");
        CKxApi api;
        if (!api.IsEnable())
            return WMX_MONITOR_FAILED;
        if (g_nMonitoringUsers > 0)
        {
            --g_nMonitoringUsers;
            api.DecrementUserCount();
        }

        const std::unique_ptr<MonitorBuffer> context = std::move(GetApp().pMonitorBuffer);
        if (context && context->hChan > 0)
            api.KXCloseChannel(context->hChan);
        return WMX_MONITOR_OK;
    });
}

int WMXAPI PrReleaseRegistry(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID)
{
    return GuardExport(WMX_MONITOR_FAILED, [&] {
        const CTraceScope trace(L"PrReleaseRegistry()");
        trace.Write(L"PrinterName : %s, DriverName : %s, PortName : %s, ModelID : %s\n", PrinterName, DriverName,
                    PortName, ModelID);
        const BaseInfoState state =
            GetApp().m_BaseInfo.SetPrinterInformation(PrinterName, DriverName, PortName, ModelID);
        return state == BASEINFO_INVALID ? WMX_MONITOR_FAILED : WMX_MONITOR_OK;
    });
}
