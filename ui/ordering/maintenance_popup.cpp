#include "ui/ordering/maintenance_popup.h"

#include "core/app/app.h"
#include "core/app/monitoring_targets.h"
#include "core/base/library_loader.h"
#include "core/base/paths.h"
#include "core/log/trace.h"
#include "ui/ordering/ordering_program.h"
#include "ui/ordering/popup_start.h"
#include "ui/ordering/smart_ordering_api.h"

namespace
{
// Empty when the printer has no per-user key, or Windows does not name the program.
CString MakeMutexName(LPCWSTR printerName, const CTraceScope& trace)
{
    const CString key = FindTargetKey(printerName);
    if (key.IsEmpty())
    {
        trace.Write(TARGET_KEY_NOT_FOUND_TRACE);
        return {};
    }
    const CString program = GetModulePath(nullptr);
    if (program.IsEmpty())
        return {};
    return FormatString(L"/KEY %s/MOD %s", FileNameOfPath(key), FileNameOfPath(program));
}

UniqueModule LoadLibraryFor(const CPopUpParam& printer, const CTraceScope& trace)
{
    if (!StoreBaseInfo(printer) || !HasOrderingKey(printer, trace))
        return {};
    const CString path = FindSmartOrderingLibrary(printer, trace);
    return path.IsEmpty() ? UniqueModule() : LoadSmartOrderingLibrary(path, trace);
}
} // namespace

void ShowMaintenancePopUp(const CMaintePopUpParam& printer, const CTraceScope& trace)
{
    const CString mutexName = MakeMutexName(printer.m_csPrinterName, trace);
    if (mutexName.IsEmpty())
        return;
    trace.Write(L"mutex name : %s\n", mutexName);
    const UniqueHandle mutex(CreateMutexW(nullptr, FALSE, mutexName));
    if (GetLastError() == ERROR_ALREADY_EXISTS)
    {
        trace.Write(L"OpenMutex hMutex = %#x\n", mutex.get());
        return;
    }
    trace.Write(L"CreateMutex hMutex = %#x\n", mutex.get());

    const UniqueModule library = LoadLibraryFor(printer, trace);
    const auto popUp = GetExport<MaintenancePopUpFY09Fn>(library.get(), SMART_MAINTENANCE_POPUP_FY09);
    trace.Write(L"func PFN_FY09DUNEKAMAINTENANCEPOPUPW : 0x%08X\n", popUp);
    if (!popUp)
        return;

    trace.Write(L"call smart MaintenancePopUp api\n");
    const CBaseInfo& base = GetApp().m_BaseInfo;
    const int answer = popUp(printer.m_csPrinterName, base.m_csBmpResName, base.m_csResDllName);
    trace.Write(L"result %d\n", answer);
    printer.SetDisableState(answer == SMART_ANSWER_NO_MORE_MAINTENANCE);
}

void ShowMaintenancePopUpFY11(const CMaintePopUpParam& printer, DWORD value, const CTraceScope& trace)
{
    const UniqueModule library = LoadLibraryFor(printer, trace);
    const auto popUp = GetExport<MaintenancePopUpFY11Fn>(library.get(), SMART_MAINTENANCE_POPUP_FY11);
    trace.Write(L"func PFN_FY11DUNEKAMAINTENANCEPOPUPW : 0x%08X\n", popUp);
    if (!popUp)
        return;

    trace.Write(L"call smart MaintenancePopUpFY11 api\n");
    const CBaseInfo& base = GetApp().m_BaseInfo;
    const int answer = popUp(printer.m_csPrinterName, base.m_csBmpResName, base.m_csResDllName, value);
    trace.Write(L"result %d\n", answer);
}
