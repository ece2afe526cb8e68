/*
 * Decides whether a dialog is due for a printer and, if so, has the runner program show it. Each
 * request first makes its own tests, which read settings, the startup entries or the mutex of an
 * open dialog, and returns quietly when one fails. What is left goes to StartRunner with one of
 * the constant dialog records, which supply the option and the trace texts. Nothing is reported
 * back to the caller.
 */
#include "ui/status/runner_requests.h"

#include "core/app/current_user_key.h"
#include "core/base/desktop.h"
#include "core/base/program_starter.h"
#include "core/base/temp_data_file.h"
#include "core/config/notify_settings.h"
#include "core/config/ordering_settings.h"
#include "core/config/promotion_state.h"
#include "core/config/startup_entry.h"
#include "core/driver/driver_paths.h"
#include "core/driver/usage_info_library.h"
#include "core/log/trace.h"
#include "ui/status/entry_icon_dlg.h"
#include "ui/status/print_notify_dlg.h"

namespace
{
// A dialog that the runner shows in a process of its own.
struct RunnerDialog
{
    LPCWSTR option;
    LPCWSTR commandTrace; // null when the command line is not traced
    LPCWSTR failureTrace;
};

constexpr RunnerDialog FIRST_PROMOTION = {L"/PR", nullptr, L"Kick Error First Promotion dialog\n"};
constexpr RunnerDialog ENTRY_ICON = {L"/TD", L"Entry icon param : %s\n", L"Kick Error Entry icon dialog\n"};
constexpr RunnerDialog PRINT_NOTIFY = {L"/PN", L"Print Notify param : %s\n", L"Kick Error Print Notify dialog\n"};

// The parameters travel in a temporary file: the option on the first line, the length and the
// quoted name on the second. For the print notice of a printer called Office that is /PN, then /P6
// "Office". A name that holds a quote itself would break this form, so it is refused, without a
// trace.
void StartRunner(const RunnerDialog& dialog, LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId,
                 const CTraceScope& trace)
{
    const CString runner = GetRunnerExePath(driverName, modelId, printerName);
    CTempDataFile file;
    if (runner.IsEmpty() || HoldsQuote({printerName}) ||
        !file.WriteText(FormatString(L"%s\n/P%d \"%s\"", dialog.option, SafeStrlen(printerName), printerName)))
        return;
    if (dialog.commandTrace)
        trace.Write(dialog.commandTrace, BuildCommandLine(runner, FormatParamFileArguments(file.GetPath())));
    if (!file.StartProgram(runner))
        trace.Write(dialog.failureTrace);
}

void MarkFirstView(LPCWSTR printerName, const CTraceScope& trace)
{
    CPromotionState state;
    if (!state.Open(printerName, trace) || !state.IsFirstTime())
        return;
    // The routing lasts as long as this object, so it has to be declared before the mark is
    // written and stay in scope until then.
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
    // The first view is marked before the tests below, so it is recorded even when the user has
    // already decided or there is no connection. The connection is tested last, only when the
    // dialog is otherwise due.
    if (promotion == PROMOTION_DLG_FIRST)
        MarkFirstView(printerName, trace);
    if (promotion == PROMOTION_DLG_NONE || GetPromotionSetting(printerName) != PromotionSetting::Undecided ||
        !IsInternetConnected())
        return;
    StartRunner(FIRST_PROMOTION, printerName, driverName, modelId, trace);
}

void RequestEntryIconDialog(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId, const CTraceScope& trace)
{
    // A missing value counts as FALSE, so no icon is offered unless the setting is there.
    if (!OpenCurrentUserKey(KEY_READ | KEY_SET_VALUE).GetDWORD(REG_VALUE_TRAY_ICON_ENABLE, FALSE) ||
        HasStartupEntry(printerName) || CEntryIconDlg::MultiEntryIconDlgCheck(printerName))
        return;
    StartRunner(ENTRY_ICON, printerName, driverName, modelId, trace);
}

void RequestPrintNotifyDialog(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId, const CTraceScope& trace)
{
    if (!CPrintNotifyDlg::MultiPrintNotifyDlgCheck(printerName))
        StartRunner(PRINT_NOTIFY, printerName, driverName, modelId, trace);
}
