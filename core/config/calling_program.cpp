#include "core/config/calling_program.h"

#include "core/base/paths.h"
#include "core/base/program_starter.h"
#include "core/driver/dat_reader.h"
#include "core/driver/driver_paths.h"
#include "core/driver/printer_identity.h"
#include "core/log/trace.h"
#include "core/printer/spooler_info.h"

namespace
{
bool HasSmartOrdering(const CString& driverName, const CTraceScope& trace)
{
    if (!IsIoUrlKeyPresent(driverName))
        return false;
    const CString library =
        CDatReader::GetPrivateRegStringByDriver(driverName, GetDriverKey(driverName), SMART_ORDERING_VALUE);
    trace.Write(L"dll name = %s\n", library);
    return IsFileExist(library);
}
} // namespace

bool IsMyTargetPrinter(LPCWSTR name, ParamType nameType)
{
    const CTraceScope trace(L"IsMyTargetPrinter() : start");
    trace.Write(L"lpTarget = %s\n", name);
    const CString driver = GetDriverOfName(name, nameType, trace);
    if (driver.IsEmpty())
        return false;

    const auto refuse = [&](LPCWSTR reason) {
        trace.Write(reason);
        return false;
    };
    const CString program = CDatReader::GetPrivateRegString(name, GetDriverKey(driver), ORDERING_PROGRAM_VALUE);
    trace.Write(L"strDepexeName = %s\n", program);
    if (program.IsEmpty())
        return refuse(L"can't open resigtry. (V_RUN)\n");
    const CString caller = GetModulePath(nullptr);
    if (caller.IsEmpty())
        return refuse(L"can't get module name.\n");
    if (program.CompareNoCase(caller) != 0)
        return refuse(L"can't match module name.\n");
    trace.Write(L"IsMyTargetPrinter() : end\n");
    return true;
}

bool ExecuteInkOrderWithSameDrivers(LPCWSTR driverName, LPCWSTR modelId, LPCWSTR mode)
{
    const CTraceScope trace(L"ExecuteInkOrderWithSameDrivers() : start");
    trace.Write(L"DriverName = \"%s\"\n", driverName);
    trace.Write(L"ModelID = \"%s\"\n", modelId);
    trace.Write(L"Mode = \"%s\"\n", mode);
    if (CString(mode) != L"MENU")
        return false;

    const CString caller = GetModulePath(nullptr);
    trace.Write(L"Myself Path = \"%s\"\n", caller);
    const CString driver = driverName;
    const LPCWSTR action = HasSmartOrdering(driver, trace) ? L"/ASMRT" : L"/A";
    const auto printers = EnumPrinterInfo2(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS);
    for (const PRINTER_INFO_2W& printer : printers)
    {
        // A print server chooses the names of its printers and ports.
        if (driver != printer.pDriverName || HoldsQuote({printer.pPrinterName, printer.pPortName, driver, modelId}))
            continue;
        Execute(caller, FormatString(L"%s /T \"%s\" /P \"%s\" /O\"%s\" /D \"%s\" /M \"%s\"", action, mode,
                                     printer.pPrinterName, CString(printer.pPortName), driver, CString(modelId)));
    }
    return static_cast<bool>(printers);
}

bool Execute(LPCWSTR program, LPCWSTR arguments)
{
    const CTraceScope trace(L"Execute() : start");
    trace.Write(L"Execute - %s\n", BuildCommandLine(program, arguments));
    if (!ExecuteProgram(program, arguments))
        return false;
    trace.Write(L"success execute.\n");
    return true;
}
