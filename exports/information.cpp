// The information exports that need no device lock.

#include "comm/direct/applet_info.h"
#include "comm/direct/print_counters.h"
#include "core/app/model_info.h"
#include "core/app/resource_modules.h"
#include "core/base/process_heap.h"
#include "core/config/ink_info.h"
#include "core/driver/ini_file.h"
#include "core/driver/ink_colors.h"
#include "core/driver/usage_info_library.h"
#include "exports/boundary.h"
#include "exports/information_query.h"
#include "ui/framework/printer_queue_window.h"

#include <cwchar>
#include <vector>

namespace
{
constexpr DWORD MONITOR_TIME_OUT = 20;

WmxSpecInfo ReadWmxSpec(const CTraceScope& trace, const QueriedPrinter& printer)
{
    WmxSpecInfo info = {};
    info.dwTimeOut = MONITOR_TIME_OUT;
    trace.Write(L"dwTimeOut = %d\n", info.dwTimeOut);
    SetTextField(info.szKowver, ReadIniString(printer.model, L"KOWVER", printer.profilePath));
    trace.Write(L"Kowver = %s\n", info.szKowver);
    SetTextField(info.szDriver, ReadIniString(printer.model, L"DRVNAME", printer.profilePath));
    trace.Write(L"Driver = %s\n", info.szDriver);

    const int iiNum = ReadIniInt(L"CSIC", L"IInum", 0, printer.profilePath);
    info.byCsic = iiNum != 0;
    info.byIInum = LOBYTE(iiNum);
    trace.Write(L"IInum = %d\n", iiNum);
    info.byMainteTankNum = LOBYTE(ReadTankCount(printer));
    trace.Write(L"MainteTankNum = %d\n", info.byMainteTankNum);
    return info;
}

int GetWmxSpec1(LPCWSTR printerName, void* data, DWORD& size)
{
    CreatePrinterDependInfoManager(printerName);

    const CTraceScope trace(L"GetWmxSpec1");
    if (!HasRoom(size, sizeof(WmxSpecInfo)))
        return WMX_INFO_BUFFER_TOO_SMALL;
    const CScopedKOAUDFRouting routing(KOAUDF_BY_PRINTER, printerName);
    if (routing.Failed())
        return WMX_INFO_NO_ROUTING;
    QueriedPrinter printer;
    if (const int result = ResolvePrinter(trace, printerName, {.profile = true}, printer); result != WMX_INFO_OK)
        return result;

    const WmxSpecInfo info = ReadWmxSpec(trace, printer);
    if (!data)
        return WMX_INFO_NULL_ARGUMENT;
    *static_cast<WmxSpecInfo*>(data) = info;
    return WMX_INFO_OK;
}

PrinterUsageInfo SumUp(const CTraceScope& trace, const PrintCounters& counters)
{
    const DWORD front = counters.front + counters.secondFront.value_or(0);
    trace.Write(L"dwNumOfPrintRear = %d\n", counters.rear);
    trace.Write(L"dwNumOfPrintFront = %d\n", counters.front);
    if (counters.secondFront)
        trace.Write(L"dwNumOfPrintFront1+2 = %d\n", front);
    trace.Write(L"dwNumOfPrintCD = %d\n", counters.discs);
    return {.dwNumOfPrintTotal = counters.rear + front,
            .dwNumOfPrintRear = counters.rear,
            .dwNumOfPrintFront = front,
            .dwNumOfPrintCD = counters.discs};
}

int GetPrinterUsage1(LPCWSTR printerName, void* data, DWORD& size)
{
    const CTraceScope trace(L"GetPrinterUsage1");
    if (!HasRoom(size, sizeof(PrinterUsageInfo)))
        return WMX_INFO_BUFFER_TOO_SMALL;
    if (!data)
        return WMX_INFO_NULL_ARGUMENT;

    CreatePrinterDependInfoManager(printerName);
    DWORD recordSize = 0;
    DWORD dataId = 0;
    GetAppletInfo(nullptr, recordSize, printerName, &dataId);
    if (recordSize == 0)
        return WMX_INFO_NO_COUNTERS;

    const UniqueHeapBlock record(HeapAllocZeroed(recordSize));
    if (!record)
    {
        size = recordSize;
        return WMX_INFO_NO_MEMORY;
    }
    if (!GetAppletInfo(record.get(), recordSize, printerName, &dataId))
        return WMX_INFO_NO_COUNTERS;

    const std::optional<PrintCounters> counters = ReadPrintCounters(AsBytes(record.get(), recordSize), dataId);
    if (!counters)
        return HasPrintCounters(dataId) ? WMX_INFO_NO_COUNTERS : WMX_INFO_UNSUPPORTED;
    *static_cast<PrinterUsageInfo*>(data) = SumUp(trace, *counters);
    return WMX_INFO_OK;
}

StaticInkInfo DescribeSlot(CPrnInkInfo& inks, LPCWSTR printerName, std::span<const ColorNotifyRow> rows, int slot)
{
    StaticInkInfo info = {};
    CString names;
    for (const ColorNotifyRow& row : rows)
    {
        if (row.inkIndex != slot)
            continue;
        info.dwColorCode |= ColorIndexToCode(row.colorIndex);
        if (const CString name = inks.GetInkName(printerName, row.inkCode, slot); !name.IsEmpty())
            AppendInkName(names, name);
    }
    SetTextField(info.szName, names);
    return info;
}

int GetStaticInkInfo1(LPCWSTR printerName, void* data, DWORD& size)
{
    const CTraceScope trace(L"GetStaticInkInfo1");
    std::span<const ColorNotifyRow> rows;
    if (const int result = GetColorNotifyRows(printerName, rows); result != WMX_INFO_OK)
        return result;
    if (!HasRoom(size, GetInkCountMax() * sizeof(StaticInkInfo)))
        return WMX_INFO_BUFFER_TOO_SMALL;

    CPrnInkInfo inks;
    std::vector<StaticInkInfo> slots;
    for (int slot = 0; slot < GetInkCountMax(); ++slot)
    {
        const StaticInkInfo& info = slots.emplace_back(DescribeSlot(inks, printerName, rows, slot));
        trace.Write(L"LeftIdx = %d, ColorCode = %#X, szName = %s\n", slot, info.dwColorCode, info.szName);
    }
    if (!data)
        return WMX_INFO_NULL_ARGUMENT;
    std::ranges::copy(slots, static_cast<StaticInkInfo*>(data));
    return WMX_INFO_OK;
}

int CopyInkName(const CTraceScope& trace, LPCWSTR printerName, DWORD colorCode, LPWSTR buffer, DWORD& size)
{
    CreatePrinterDependInfoManager(printerName);
    QueriedPrinter printer;
    if (const int result = ResolvePrinter(trace, printerName, {.resources = true}, printer); result != WMX_INFO_OK)
        return result;
    CResourceModules modules;
    if (!modules.LoadResources(printer.resourcePath, ResourceUse::Strings))
        return WMX_INFO_NO_RESOURCES;

    const CString names = GetColorCodeNames(colorCode);
    trace.Write(L"InkName = %s\n", names);
    if (names.IsEmpty())
        return WMX_INFO_NO_COLOR;
    if (!HasRoom(size, names.GetLength() + 1))
        return WMX_INFO_BUFFER_TOO_SMALL;
    if (!buffer)
        return WMX_INFO_NULL_ARGUMENT;
    wcscpy(buffer, names);
    return WMX_INFO_OK;
}
} // namespace

int WMXAPI PrGetWmxSpec(LPCWSTR lpszFriendlyName, DWORD dwLevel, DWORD* lpdwSupportLevel, void* lpData, DWORD* lpdwData)
{
    return RunLevelExport(L"PrGetWmxSpec", GetWmxSpec1, lpszFriendlyName, dwLevel, lpdwSupportLevel, lpData, lpdwData);
}

int WMXAPI PrGetPrinterUsage(LPCWSTR lpszFriendlyName, DWORD dwLevel, DWORD* lpdwSupportLevel, void* lpData,
                             DWORD* lpdwData)
{
    return RunLevelExport(L"PrGetPrinterUsage", GetPrinterUsage1, lpszFriendlyName, dwLevel, lpdwSupportLevel, lpData,
                          lpdwData);
}

int WMXAPI PrGetStaticInkInfo(LPCWSTR lpszFriendlyName, DWORD dwLevel, DWORD* lpdwSupportLevel, void* lpData,
                              DWORD* lpdwData)
{
    return RunLevelExport(L"PrGetStaticInkInfo", GetStaticInkInfo1, lpszFriendlyName, dwLevel, lpdwSupportLevel, lpData,
                          lpdwData);
}

int WMXAPI PrGetInkName(LPCWSTR lpszFriendlyName, DWORD dwColorCode, LPWSTR lpszInkName, DWORD* lpdwData)
{
    return GuardExport(WMX_INFO_FAILED, [&] {
        const CTraceScope trace(L"PrGetInkName");
        trace.Write(L"FriendlyName = %s\n", lpszFriendlyName);
        trace.Write(L"dwColorCode = %#x\n", dwColorCode);
        trace.Write(L"lpdwData = %#x\n", lpdwData);
        if (const int result = CheckArguments(lpszFriendlyName, lpdwData); result != WMX_INFO_OK)
            return result;

        const CScopedKOAUDFRouting routing(KOAUDF_BY_PRINTER, lpszFriendlyName);
        if (routing.Failed())
            return WMX_INFO_NO_ROUTING;
        const int result = CopyInkName(trace, lpszFriendlyName, dwColorCode, lpszInkName, *lpdwData);
        trace.Write(L"Exit PrGetInkName\n");
        return result;
    });
}

int WMXAPI PrDisplaySpoolJob(LPCWSTR lpszFriendlyName, HWND hWnd)
{
    return GuardExport(WMX_SPOOL_JOB_FAILED, [&] {
        const CTraceScope trace(L"PrDisplaySpoolJob");
        const CScopedKOAUDFRouting routing(KOAUDF_BY_PRINTER, lpszFriendlyName);
        CreatePrinterDependInfoManager(lpszFriendlyName);
        if (IsNullOrEmpty(lpszFriendlyName))
            return WMX_SPOOL_JOB_FAILED;
        OpenPrinterQueueWindow(hWnd, lpszFriendlyName);
        return WMX_INFO_OK;
    });
}
