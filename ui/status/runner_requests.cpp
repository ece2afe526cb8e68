#include "ui/status/runner_requests.h"

#include "core/base/desktop.h"
#include "core/base/program_starter.h"
#include "core/base/temp_data_file.h"
#include "core/config/current_user_key.h"
#include "core/config/driver_paths.h"
#include "core/config/notify_settings.h"
#include "core/config/ordering_settings.h"
#include "core/config/promotion_state.h"
#include "core/config/startup_entry.h"
#include "core/config/usage_info_library.h"
#include "core/log/trace.h"
#include "ui/status/entry_icon_dlg.h"

namespace
{
bool WriteRequest(CTempDataFile& file, LPCWSTR action, LPCWSTR printerName)
{
    return file.WriteText(FormatString(L"%s\n/P%d \"%s\"", action, SafeStrlen(printerName), printerName));
}

void MarkFirstView(LPCWSTR printerName, const CTraceScope& trace)
{
    CPromotionState state;
    if (!state.Open(printerName, trace) || !state.IsFirstTime())
        return;
    const CScopedKOAUDFRouting routing(KOAUDF_BY_PRINTER, printerName);
    state.MarkFirstTime(trace);
}

// Entries of the older kind are named after the printer.
bool HasStartupEntry(LPCWSTR printerName)
{
    const CRegistryKey startup(HKEY_CURRENT_USER, STARTUP_KEY);
    const CString entryName = GetStartupEntryName(printerName);
    return (!entryName.IsEmpty() && !startup.GetString(entryName).IsEmpty()) ||
           !startup.GetString(printerName).IsEmpty();
}
} // namespace

void RequestFirstPromotion(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId, LPCWSTR profileFile,
                           const CTraceScope& trace)
{
    if (!IsIoUrlKeyPresent(driverName))
        return;
    const int promotion = IsPromotionDlgEnabled(modelId, profileFile);
    if (promotion == PROMOTION_DLG_FIRST)
        MarkFirstView(printerName, trace);
    if (promotion == PROMOTION_DLG_NONE || GetPromotionSetting(printerName) != PromotionSetting::Undecided ||
        !IsInternetConnected())
        return;

    const CString runner = GetRunnerExePath(driverName, modelId, printerName);
    CTempDataFile file;
    if (!runner.IsEmpty() && WriteRequest(file, L"/PR", printerName) && !file.StartProgram(runner))
        trace.Write(L"Kick Error First Promotion dialog\n");
}

void RequestEntryIconDialog(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId, const CTraceScope& trace)
{
    if (!OpenCurrentUserKey(KEY_READ | KEY_SET_VALUE).GetDWORD(REG_VALUE_TRAY_ICON_ENABLE, FALSE) ||
        HasStartupEntry(printerName))
        return;

    const CString runner = GetRunnerExePath(driverName, modelId, printerName);
    CTempDataFile file;
    if (runner.IsEmpty() || CEntryIconDlg::MultiEntryIconDlgCheck(printerName) ||
        !WriteRequest(file, L"/TD", printerName))
        return;
    trace.Write(L"Entry icon param : %s\n", BuildCommandLine(runner, FormatParamFileArguments(file.GetPath())));
    if (!file.StartProgram(runner))
        trace.Write(L"Kick Error Entry icon dialog\n");
}
