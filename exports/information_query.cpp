#include "exports/information_query.h"

#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/driver/driver_paths.h"
#include "core/driver/ini_file.h"
#include "core/driver/printer_identity.h"
#include "exports/boundary.h"

static_assert(MODEL_INFO_OK == WMX_INFO_OK && MODEL_INFO_NO_MEMORY == WMX_INFO_NO_MODEL_DATA &&
              MODEL_INFO_FAILED == WMX_INFO_FAILED);

int RunLevelExport(LPCWSTR exportName, LevelWorker worker, LPCWSTR printerName, DWORD level, DWORD* supportLevel,
                   void* data, DWORD* size)
{
    return GuardExport(WMX_INFO_FAILED, [&] {
        const CTraceScope trace(exportName);
        trace.Write(L"FriendlyName = %s\n", printerName);
        trace.Write(L"Level = %d\n", level);
        trace.Write(L"lpdwSupportLevel = %#x\n", supportLevel);
        trace.Write(L"lpData = %#x\n", data);
        trace.Write(L"lpdwData = %#x\n", size);

        if (const int result = CheckArguments(printerName, size); result != WMX_INFO_OK)
            return result;
        if (level == WMX_INFO_LEVEL)
            return worker(printerName, data, *size);
        if (supportLevel)
            *supportLevel = WMX_INFO_LEVEL;
        return WMX_INFO_UNSUPPORTED;
    });
}

int CheckArguments(LPCWSTR printerName, bool hasPointers)
{
    if (!printerName || !hasPointers)
        return WMX_INFO_NULL_ARGUMENT;
    return *printerName ? WMX_INFO_OK : WMX_INFO_EMPTY_NAME;
}

bool HasRoom(DWORD& size, size_t needed)
{
    if (size >= needed)
        return true;
    size = needed;
    return false;
}

int ResolvePrinter(const CTraceScope& trace, LPCWSTR printerName, const ResolveOptions& options,
                   QueriedPrinter& printer)
{
    printer.name = printerName;
    printer.driver = GetPrinterDriverName(printerName);
    if (printer.driver.IsEmpty())
        return WMX_INFO_NO_DRIVER;
    trace.Write(L"csDrv = %s\n", printer.driver);

    printer.model = GetPrivateModelID(printerName, printer.driver);
    if (printer.model.IsEmpty())
        return WMX_INFO_NO_MODEL_ID;
    trace.Write(L"%s = %s\n", options.modelLabel, printer.model);

    if (options.profile)
    {
        printer.profilePath = GetProfilePath(printer.driver, printer.model, printerName);
        if (printer.profilePath.IsEmpty())
            return WMX_INFO_NO_PROFILE;
        trace.Write(L"DatFile = %s\n", printer.profilePath);
    }
    if (options.resources)
    {
        printer.resourcePath = GetResPath(printer.driver, printer.model, printerName);
        trace.Write(L"csResPath = %s\n", printer.resourcePath);
    }

    GetApp().m_BaseInfo.NoteQueriedPrinter(printer);
    return WMX_INFO_OK;
}

int ReadTankCount(const QueriedPrinter& printer)
{
    return ReadIniInt(printer.model, L"MaintenanceTankNum", 0, printer.profilePath);
}

int GetColorNotifyRows(LPCWSTR printerName, std::span<const ColorNotifyRow>& rows)
{
    if (const int result = CreatePrinterDependInfoManager(printerName); result != MODEL_INFO_OK)
        return result;

    const auto table = GetPrinterDependInfoManager().GetColorNotifyTable();
    rows = RowsBefore(table, &ColorNotifyRow::inkIndex, END_OF_TABLE);
    return table.empty() ? WMX_INFO_FAILED : WMX_INFO_OK;
}

void SetTextField(std::span<WCHAR> field, const CString& text)
{
    text.View().copy(field.data(), field.size() - 1);
}
