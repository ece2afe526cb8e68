// The information exports that ask the printer under the device lock.

#include "comm/cartridges/csic_ii_status_check.h"
#include "comm/status/logo_flags.h"
#include "comm/transport/kx_api_channel.h"
#include "comm/transport/model_check.h"
#include "core/app/model_info.h"
#include "core/app/resource_modules.h"
#include "core/base/object_names.h"
#include "core/config/ink_info.h"
#include "core/config/notify_settings.h"
#include "core/driver/dat_reader.h"
#include "core/driver/driver_paths.h"
#include "core/driver/ink_colors.h"
#include "core/driver/usage_info_library.h"
#include "exports/boundary.h"
#include "exports/information_query.h"
#include "ui/alerts/csic_check_window.h"

#include <cstdlib>
#include <vector>

namespace
{
static_assert(WMX_INFO_MAX_INKS == MAX_INKS && WMX_INFO_NOT_CONFIRMED == MODEL_ID_NOT_CONFIRMED);
static_assert(WMX_INK_NORMAL == CARTRIDGE_NORMAL && WMX_INK_LOW == CARTRIDGE_LOW && WMX_INK_EMPTY == CARTRIDGE_EMPTY &&
              WMX_INK_END == CARTRIDGE_END && WMX_INK_UNRECOGNIZED == CARTRIDGE_UNRECOGNIZED &&
              WMX_INK_NOT_GENUINE == CARTRIDGE_NOT_GENUINE && WMX_INK_FAULTY == CARTRIDGE_FAULTY);
static_assert(WMX_TANK_NORMAL == TANK_NORMAL && WMX_TANK_NEARLY_FULL == TANK_NEARLY_FULL && WMX_TANK_FULL == TANK_FULL);

constexpr wchar_t KXAPI_MUTEX[] = L"WMXPIC_MUTEX_KXAPI";
constexpr DWORD USUAL_LOCAL_INTERVAL = 10;
constexpr DWORD USUAL_NETWORK_INTERVAL = 30;

using InkBytes = std::array<uint8_t, MAX_INKS>;

// One call's use of the printer. The lock, which all processes of the logon share, is the mutex's mere existence.
class CDeviceAccess
{
public:
    ~CDeviceAccess() { UnlockKxapiMutex(); }

    // Takes the lock and checks the printer's model. The result is negative on failure.
    int Begin(const CTraceScope& trace, const QueriedPrinter& printer)
    {
        if (!LockKxapiMutex())
        {
            trace.Write(L"Multi KXAPI error : thread = %#x\n", GetCurrentThreadId());
            return WMX_INFO_DEVICE_IN_USE;
        }
        m_route.emplace(KxRoutePrinter{printer.name, printer.driver, printer.model});
        return CheckModelID(printer.name, printer.model);
    }

private:
    bool LockKxapiMutex()
    {
        m_hMutex = ClaimMutex(KXAPI_MUTEX).mutex;
        return static_cast<bool>(m_hMutex);
    }

    void UnlockKxapiMutex()
    {
        m_route.reset();
        m_hMutex.reset();
    }

    UniqueHandle m_hMutex;
    std::optional<CKxApi> m_route;
};

// What an ink-status query knows when it comes to the caller's header.
struct InkQuery
{
    const CTraceScope& trace;
    QueriedPrinter printer{};
    std::span<const ColorNotifyRow> rows{};

    // The first row of that cartridge, or null.
    const ColorNotifyRow* FindCartridge(uint8_t inkCode) const
    {
        const auto row = std::ranges::find(rows, inkCode, &ColorNotifyRow::inkCode);
        return row != rows.end() ? &*row : nullptr;
    }
};

// The differences between the two ink-status exports.
struct InkQueryKind
{
    LPCWSTR name;
    LPCWSTR exitLine;
    ResourceUse resourceUse;
    int modelNotConfirmed;
    DWORD headerSize;
    // `header` is there, and `size` becomes the header's own when one of its arrays is too small.
    int (*fill)(const InkQuery& query, void* header, DWORD& size);
};

int AskForInks(const CTraceScope& trace, const InkQueryKind& kind, LPCWSTR printerName, void* header, DWORD& size)
{
    InkQuery query{trace};
    int result = GetColorNotifyRows(printerName, query.rows);
    if (result == WMX_INFO_OK)
        result = ResolvePrinter(trace, printerName, {.profile = true, .resources = true}, query.printer);
    if (result != WMX_INFO_OK)
        return result;
    CResourceModules modules;
    if (!modules.LoadResources(query.printer.resourcePath, kind.resourceUse))
        return WMX_INFO_NO_RESOURCES;

    CDeviceAccess access;
    if (result = access.Begin(trace, query.printer); result < 0)
        return result == MODEL_ID_NOT_CONFIRMED ? kind.modelNotConfirmed : result;
    if (!HasRoom(size, kind.headerSize))
        return WMX_INFO_BUFFER_TOO_SMALL;
    return header ? kind.fill(query, header, size) : WMX_INFO_NULL_ARGUMENT;
}

int RunInkQuery(const InkQueryKind& kind, LPCWSTR printerName, void* header, DWORD& size)
{
    const CTraceScope trace(kind.name);
    const CScopedKOAUDFRouting routing(KOAUDF_BY_PRINTER, printerName);
    if (routing.Failed())
        return WMX_INFO_NO_ROUTING;
    const int result = AskForInks(trace, kind, printerName, header, size);
    trace.Write(kind.exitLine);
    return result;
}

// The caller's arrays are sized by the model's maximum.
int CountReportedInks()
{
    return std::min(GetInkCount(), GetInkCountMax());
}

InkBytes ReadInkBytes(const CPrinterStatus& status, InkStatusKind kind)
{
    InkBytes bytes = {};
    status.GetInkStatus(kind, bytes);
    return bytes;
}

std::vector<IcStatus> DescribeInks(const InkQuery& query, const CsicStatusCheck& check)
{
    const CPrinterStatus& status = *check.GetStatusChannel();
    const InkBytes remains = ReadInkBytes(status, INK_STATUS_LETTERS);
    const InkBytes capacities = ReadInkBytes(status, INK_STATUS_SIZES);
    const InkBytes conditions = ReadInkBytes(status, INK_STATUS_CONDITIONS);
    const InkBytes codes = ReadInkBytes(status, INK_STATUS_CODES);

    CPrnInkInfo names;
    std::vector<IcStatus> inks(CountReportedInks());
    for (int index = 0; index < std::ssize(inks); ++index)
    {
        IcStatus& ink = inks[index];
        ink.byGenuine = check.IsEvaluated() ? !IsFlagged(check.GetLogoResult(), index) : WMX_INK_GENUINE_UNKNOWN;
        ink.byCondition = conditions[index];
        ink.byRemain = remains[index];
        ink.byCapacity = capacities[index];
        const ColorNotifyRow* row = query.FindCartridge(codes[index]);
        ink.dwColorCode = row ? ColorIndexToCode(row->colorIndex) : 0;
        if (ink.dwColorCode != 0)
            SetTextField(ink.szName, names.GetInkName(query.printer.name, row->inkCode, index));

        query.trace.Write(L"%d : IcStatus::byGenuine = 0x%x\n", index, ink.byGenuine);
        query.trace.Write(L"%d : IcStatus::byCondition = 0x%x\n", index, ink.byCondition);
        query.trace.Write(L"%d : IcStatus::byRemain = %d\n", index, ink.byRemain);
        query.trace.Write(L"%d : IcStatus::byCapacity = 0x%x\n", index, ink.byCapacity);
        query.trace.Write(L"%d : IcStatus::dwColorCode = 0x%x\n", index, ink.dwColorCode);
        query.trace.Write(L"%d : IcStatus::szName = %s\n", index, ink.szName);
    }
    return inks;
}

void WriteTanks(const CTraceScope& trace, const CPrinterStatus& status, IcStatusHeader& header)
{
    if (!header.pTankStatus || header.dwTankStatusSize == 0)
        return;
    const std::span<TankStatus> tanks(header.pTankStatus, header.dwTankStatusSize / sizeof(TankStatus));
    trace.Write(L"number of MaintenanceTank : %d\n", tanks.size());
    if (tanks.empty())
        return;

    // The status tells of a pair of tanks or of none.
    const auto levels = status.GetPairInfo(TANK_INFO_LEVELS);
    const auto conditions = status.GetPairInfo(TANK_INFO_CONDITIONS);
    const bool isPair = levels && conditions && tanks.size() == levels->size();
    for (size_t index = 0; index < tanks.size(); ++index)
    {
        tanks[index] = isPair ? TankStatus{(*levels)[index], (*conditions)[index]}
                              : TankStatus{WMX_TANK_LEVEL_UNKNOWN, WMX_TANK_NORMAL};
    }
    header.dwTankStatusSize = tanks.size_bytes();
}

int FillInkStatus(const InkQuery& query, void* data, DWORD& size)
{
    IcStatusHeader& header = *static_cast<IcStatusHeader*>(data);
    const DWORD inksSize = GetInkCountMax() * sizeof(IcStatus);
    const DWORD tanksSize = ReadTankCount(query.printer) * sizeof(TankStatus);
    if (header.dwIcStatusSize < inksSize || header.dwTankStatusSize < tanksSize)
    {
        size = sizeof(header);
        header.dwIcStatusSize = inksSize;
        header.dwTankStatusSize = tanksSize;
        return WMX_INFO_BUFFER_TOO_SMALL;
    }

    CsicStatusCheck check;
    check.SetUseWindow(RunInCheckWindow);
    if (const CsicCheckResult result = check.CheckPrnStatus(query.printer.name); result != CSIC_CHECK_OK)
    {
        query.trace.Write(L"error CsicStatusCheck::CheckPrnStatus\n");
        return result;
    }
    if (!header.pIcStatus)
        return WMX_INFO_NULL_ARGUMENT;

    const CPrinterStatus& status = *check.GetStatusChannel();
    const std::vector<IcStatus> inks = DescribeInks(query, check);
    std::ranges::copy(status.GetInfo1F(sizeof(header.abyInfo1F)), header.abyInfo1F);
    header.byLogoChecked = check.IsEvaluated();
    header.dwIcStatusSize = inks.size() * sizeof(IcStatus);
    std::ranges::copy(inks, header.pIcStatus);
    WriteTanks(query.trace, status, header);
    return WMX_INFO_OK;
}

// One record for each slot.
std::vector<IcStatusEx> DescribeChips(const InkQuery& query, const CsicIIStatusCheck& check)
{
    const InkBytes codes = ReadInkBytes(*check.GetStatusChannel(), INK_STATUS_CODES);
    std::vector<IcStatusEx> inks(GetInkCountMax());
    for (int index = 0; index < CountReportedInks(); ++index)
    {
        const CsicCartridgeRecord& chip = check.GetCartridgeRecords()[index];
        IcStatusEx& ink = inks[index];
        ink.byGenuine = !IsFlagged(check.GetLogoResult(), index);
        SetTextField(ink.Logo, chip.logo.c_str());
        ink.byYear = chip.year;
        ink.byMonth = chip.month;
        const ColorNotifyRow* row = query.FindCartridge(codes[index]);
        ink.dwColorCode = row ? ColorIndexToCode(row->colorIndex) : 0;
        if (ink.dwColorCode != 0)
            SetTextField(ink.szName, check.GetCartridgeText(chip));

        query.trace.Write(L"%d : IcStatusEx::byGenuine = 0x%x\n", index, ink.byGenuine);
        query.trace.Write(L"%d : IcStatusEx::Logo = %s\n", index, ink.Logo);
        query.trace.Write(L"%d : IcStatusEx::byYear = 0x%x\n", index, ink.byYear);
        query.trace.Write(L"%d : IcStatusEx::byMonth = 0x%x\n", index, ink.byMonth);
        query.trace.Write(L"%d : IcStatusEx::dwColorCode = 0x%x\n", index, ink.dwColorCode);
        query.trace.Write(L"%d : IcStatusEx::szName = %s\n", index, ink.szName);
    }
    return inks;
}

int FillInkStatusEx(const InkQuery& query, void* data, DWORD& size)
{
    IcStatusExHeader& header = *static_cast<IcStatusExHeader*>(data);
    if (!HasRoom(header.dwIcStatusExSize, GetInkCountMax() * sizeof(IcStatusEx)))
    {
        size = sizeof(header);
        return WMX_INFO_BUFFER_TOO_SMALL;
    }

    CsicIIStatusCheck check(query.printer.profilePath);
    check.SetUseWindow(RunInCheckWindow);
    if (const CsicCheckResult result = check.CheckComInkStatus(query.printer.name); result != CSIC_CHECK_OK)
        return result;
    if (!header.pIcStatusEx)
        return WMX_INFO_NULL_ARGUMENT;

    const std::vector<IcStatusEx> inks = DescribeChips(query, check);
    header.dwCheckedCount = check.GetCheckedCount();
    header.dwIcStatusExSize = inks.size() * sizeof(IcStatusEx);
    std::ranges::copy(inks, header.pIcStatusEx);
    return WMX_INFO_OK;
}

int GetInkStatus1(LPCWSTR printerName, void* header, DWORD& size)
{
    constexpr InkQueryKind KIND = {.name = L"GetInkStatus1",
                                   .exitLine = L"Exit  GetInkStatus1\n",
                                   .resourceUse = ResourceUse::Application,
                                   .modelNotConfirmed = WMX_INFO_NOT_CONFIRMED,
                                   .headerSize = sizeof(IcStatusHeader),
                                   .fill = FillInkStatus};
    return RunInkQuery(KIND, printerName, header, size);
}

int GetInkStatusEx1(LPCWSTR printerName, void* header, DWORD& size)
{
    constexpr InkQueryKind KIND = {.name = L"GetInkStatusEx1",
                                   .exitLine = L"Exit GetInkStatusEx1\n",
                                   .resourceUse = ResourceUse::Both,
                                   .modelNotConfirmed = WMX_INFO_NOT_CONFIRMED_EX,
                                   .headerSize = sizeof(IcStatusExHeader),
                                   .fill = FillInkStatusEx};
    return RunInkQuery(KIND, printerName, header, size);
}

int FindConnection(const CTraceScope& trace, LPCWSTR printerName, bool& network)
{
    const auto fail = [&](LPCWSTR reason, int result) {
        trace.Write(L"error : %s\n", reason);
        return result;
    };

    trace.Write(L"Printer = %s\n", printerName);
    CKxApiChannel channel(KXNAME_PRINTER, printerName);
    if (!channel.IsEnable())
        return fail(L"channel is disable", WMX_INFO_NO_LIBRARY);
    const uint32_t number = channel.SelectFirstChannel(KXMODE_COMMAND);
    trace.Write(L"dwReadWriteChannelNo = 0x%x\n", number);
    if (number == KXCH_NONE)
        return fail(L"0 == dwReadWriteChannelNo", WMX_INFO_NO_CHANNEL);
    if (channel.OpenChannel() <= 0)
        return fail(L"0 >= ReadWriteChannelHandle", WMX_INFO_NO_CHANNEL);

    network = channel.GetChannelMode() & KXMODE_NETWORK;
    channel.CloseChannel();
    return WMX_INFO_OK;
}

DWORD ReadInterval(const CTraceScope& trace, const QueriedPrinter& printer, bool network)
{
    const CString key = GetDriverKey(printer.driver);
    trace.Write(L"G_csCommonKey = %s\n", key);
    const auto read = [&](LPCWSTR valueName, LPCWSTR label, DWORD usual) -> DWORD {
        const CString text = CDatReader::GetPrivateRegString(printer.name, key, valueName);
        trace.Write(L"cDatReader.GetPrivateRegString : %s : %s\n", label, text);
        return text.IsEmpty() ? usual : _wtoi(text);
    };

    const DWORD localSeconds = read(LOCAL_MONITORING_TIMER, L"csLocal", USUAL_LOCAL_INTERVAL);
    const DWORD networkSeconds = read(NETWORK_MONITORING_TIMER, L"csNetWk", USUAL_NETWORK_INTERVAL);
    trace.Write(L"Local = %d, NetWk = %d\n", localSeconds, networkSeconds);
    return network ? networkSeconds : localSeconds;
}

int GetMonitorTimer(const CTraceScope& trace, LPCWSTR printerName, DWORD& networkFlag, DWORD& interval)
{
    CreatePrinterDependInfoManager(printerName);
    QueriedPrinter printer;
    if (const int result = ResolvePrinter(trace, printerName, {.modelLabel = L"ModelID"}, printer);
        result != WMX_INFO_OK)
        return result;

    CDeviceAccess access;
    if (const int result = access.Begin(trace, printer); result < 0)
    {
        if (result != WMX_INFO_DEVICE_IN_USE)
            trace.Write(L"iCheck = %d\n", result);
        return result;
    }
    bool network = false;
    if (const int result = FindConnection(trace, printerName, network); result != WMX_INFO_OK)
        return result;

    interval = ReadInterval(trace, printer, network);
    networkFlag = network;
    return WMX_INFO_OK;
}
} // namespace

int WMXAPI PrGetInkStatus(LPCWSTR lpszFriendlyName, DWORD dwLevel, DWORD* lpdwSupportLevel, void* lpData,
                          DWORD* lpdwData)
{
    return RunLevelExport(L"PrGetInkStatus", GetInkStatus1, lpszFriendlyName, dwLevel, lpdwSupportLevel, lpData,
                          lpdwData);
}

int WMXAPI PrGetInkStatusEx(LPCWSTR lpszFriendlyName, DWORD dwLevel, DWORD* lpdwSupportLevel, void* lpData,
                            DWORD* lpdwData)
{
    return RunLevelExport(L"PrGetInkStatusEx", GetInkStatusEx1, lpszFriendlyName, dwLevel, lpdwSupportLevel, lpData,
                          lpdwData);
}

int WMXAPI PrGetWmxMonitorTimer(LPCWSTR lpszFriendlyName, DWORD* lpdwNetwork, DWORD* lpdwInterval)
{
    return GuardExport(WMX_INFO_FAILED, [&] {
        const CTraceScope trace(L"PrGetWmxMonitorTimer");
        trace.Write(L"FriendlyName = %s\n", lpszFriendlyName);
        if (const int result = CheckArguments(lpszFriendlyName, lpdwNetwork && lpdwInterval); result != WMX_INFO_OK)
            return result;

        const CScopedKOAUDFRouting routing(KOAUDF_BY_PRINTER, lpszFriendlyName);
        if (routing.Failed())
        {
            trace.Write(L"Error KOAUDFRegistry::Initialize\n");
            return WMX_INFO_NO_ROUTING;
        }
        const int result = GetMonitorTimer(trace, lpszFriendlyName, *lpdwNetwork, *lpdwInterval);
        trace.Write(L"Exit PrGetWmxMonitorTimer\n");
        return result;
    });
}
