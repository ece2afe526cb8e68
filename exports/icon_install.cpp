#include <k_rn73w2.h>

#include "core/app/monitoring_targets.h"
#include "core/base/object_names.h"
#include "core/config/calling_program.h"
#include "core/config/tray_registration.h"
#include "core/driver/driver_paths.h"
#include "core/driver/usage_info_library.h"
#include "core/log/trace.h"
#include "core/printer/friendly_name.h"
#include "core/printer/spooler_info.h"
#include "exports/boundary.h"

namespace
{
constexpr DWORD TURN_POLL_MS = 50;
constexpr DWORD TURN_TIMEOUT_MS = 60000;

// One registration at a time, in all processes. Still taken when the other one does not end.
MutexClaim WaitForTurn()
{
    const DWORD start = GetTickCount();
    for (;; Sleep(TURN_POLL_MS))
    {
        MutexClaim claim = ClaimMutex(L"WMX3 StartCallingIcon /I");
        if (!claim.wasTaken || GetTickCount() - start >= TURN_TIMEOUT_MS)
            return claim;
    }
}

CSpoolerInfo<PRINTER_INFO_2W> ListPrinters(const CTraceScope& trace)
{
    return EnumSpoolerInfo<PRINTER_INFO_2W>([&](BYTE* buffer, DWORD size, DWORD* needed, DWORD* count) {
        const BOOL listed =
            EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, buffer, size, needed, count);
        const LPCWSTR call = buffer ? L"2nd" : L"1st";
        trace.Write(L"EnumPrinters[%s] dwNeeded = %d\n", call, *needed);
        trace.Write(L"EnumPrinters[%s] dwReturned = %d\n", call, *count);
        return listed;
    });
}

// Empty stays empty, which stands for all printers of the driver.
CString ResolveTarget(LPCWSTR printerName, const CTraceScope& trace)
{
    if (IsNullOrEmpty(printerName))
        return {};
    trace.Write(L"option printer name is \"%s\"\n", printerName);
    const CString name = SplitPrinterFriendlyName(printerName);
    const CString target = GetRealFriendlyName(name, name);
    trace.Write(L"target printer name is \"%s\"\n", target);
    return target;
}

bool IsToBeRegistered(const PRINTER_INFO_2W& printer, const CString& driver, const CString& target,
                      const CTraceScope& trace)
{
    if (driver.CompareNoCase(printer.pDriverName) != 0)
    {
        trace.Write(L"invalid my target driver. (drvname:%s)\n", printer.pDriverName);
        return false;
    }
    if (!IsMyTargetPrinter(printer.pPrinterName, PARAM_TYPE_PRINTERNAME))
    {
        trace.Write(L"invalid my target printer. (drvname:%s)\n", printer.pDriverName);
        return false;
    }
    const bool wanted = target.IsEmpty() || target.CompareNoCase(printer.pPrinterName) == 0;
    trace.Write(L"Execute is %d\n", wanted);
    return wanted;
}

bool CreateDefaultRegistry(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId, LPCWSTR portName)
{
    const CTraceScope trace(L"CreateDefaultRegistry() : start");
    CleanMonitoringTargets();
    const CString key = CreateMonitoringReg(printerName);
    if (key.IsEmpty())
    {
        trace.Write(L"failed CreateMonitoringReg().\n");
        return false;
    }
    trace.Write(L"CreateMonitoringReg(). - %s\n", key);

    const CString profile = GetProfilePath(driverName, modelId, printerName);
    if (profile.IsEmpty())
        return false;
    PrSetRegDefaultValue(printerName, driverName, portName, modelId, profile);
    trace.Write(L"CreateDefaultRegistry() : end\n");
    return true;
}

bool RegisterPrinter(const PRINTER_INFO_2W& printer, LPCWSTR driverName, LPCWSTR modelId)
{
    std::optional<DWORD> iconEnable = GetTrayIconInfo(printer.pPrinterName);
    if (!iconEnable)
    {
        CreateDefaultRegistry(printer.pPrinterName, driverName, modelId, printer.pPortName);
        iconEnable = GetTrayIconInfo(printer.pPrinterName);
    }
    if (!iconEnable)
        return false;

    RegStartupEntry(printer.pPrinterName, driverName, printer.pPortName, modelId);
    CheckInkOrderReg(driverName);
    ExecuteIcon(printer.pPrinterName, driverName, modelId, *iconEnable, true);
    return true;
}

bool StartCallingIcon(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId)
{
    const CTraceScope trace(L"StartCallingIcon() : start");
    const CString target = ResolveTarget(printerName, trace);
    const CString model = IsNullOrEmpty(modelId) ? GetModelID(driverName, target) : CString(modelId);
    if (model.IsEmpty())
    {
        trace.Write(L"invalid /M parameter.\n");
        return false;
    }

    int number = 0;
    for (const PRINTER_INFO_2W& printer : ListPrinters(trace))
    {
        trace.Write(L"\nPrinter Info No.%d\n", number++);
        trace.Write(L"enum printer name is \"%s\"\n", printer.pPrinterName);
        if (IsToBeRegistered(printer, driverName, target, trace) && !RegisterPrinter(printer, driverName, model))
        {
            trace.Write(L"faild get trayicon info. \n");
            return false;
        }
    }
    return true;
}
} // namespace

int WMXAPI PrIconInstall(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR ModelID)
{
    GuardExport([&] {
        const CTraceScope trace(L"PrIconInstall\n");
        const CScopedKOAUDFRouting routing(KOAUDF_BY_DRIVER, DriverName);
        if (const MutexClaim turn = WaitForTurn(); !turn.wasTaken)
            StartCallingIcon(PrinterName, DriverName, ModelID);
    });
    return TRUE;
}
