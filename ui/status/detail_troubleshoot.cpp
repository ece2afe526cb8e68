// The troubleshooting button of the status window, which does what the status asks for.

#include "ui/status/detail.h"

#include "core/app/app.h"
#include "core/app/usage_counters.h"
#include "core/app/utility_library.h"
#include "core/base/program_starter.h"
#include "core/base/scope_exit.h"
#include "core/base/window_messages.h"
#include "ui/ordering/mainte_order.h"
#include "ui/status/guide_page_dlg.h"
#include "ui/status/resource_ids.h"

#include <algorithm>
#include <shellapi.h>
#include <utility>

namespace
{
struct UtilityAction
{
    TroubleType type;
    LPCWSTR traceName;
    LPCSTR function;
    // Empty for the rows that name no counter; RunUtility then counts nothing.
    std::optional<DetailUsage> counter;
};

constexpr UtilityAction UTILITY_ACTIONS[] = {
    {TROUBLESHOOT_TYPE_UTILITY, L"TROUBLESHOOT_TYPE_UTILITY", UTILITY_INK_REPLACEMENT, USAGE_INK_REPLACEMENT_HELP},
    {TROUBLESHOOT_TYPE_WINDOW, L"TROUBLESHOOT_TYPE_WINDOW", UTILITY_INK_REPLACEMENT_WINDOW, USAGE_INK_REPLACEMENT_HELP},
    {TROUBLESHOOT_TYPE_SETUP, L"TROUBLESHOOT_TYPE_SETUP", UTILITY_SETUP},
    {TROUBLESHOOT_TYPE_PAPERJAM, L"TROUBLESHOOT_TYPE_PAPERJAM", UTILITY_PAPER_JAM_WINDOW},
    {TROUBLESHOOT_TYPE_GENERAL, L"TROUBLESHOOT_TYPE_GENERAL", UTILITY_RESCUE_WINDOW},
    {TROUBLESHOOT_TYPE_TANKWINDOW, L"TROUBLESHOOT_TYPE_TANKWINDOW", UTILITY_TANK_WINDOW, USAGE_MAINTENANCE_BOX_HELP},
};

// Does nothing for an action that is not the utility library's.
void RunUtility(const StatusActionInfo& action, LPCWSTR printerName, const CTraceScope& trace)
{
    const auto* utility = std::ranges::find(UTILITY_ACTIONS, action.dwType, &UtilityAction::type);
    if (utility == std::end(UTILITY_ACTIONS))
        return;
    trace.Write(L"%s\n", utility->traceName);
    const CUtilityLibrary library;
    // When the library cannot be loaded nothing was shown, so the use is not counted either.
    if (!library.IsLoaded())
        return;

    // This window needs the kind from the action, so the function in its table row is not used.
    if (action.dwType == TROUBLESHOOT_TYPE_WINDOW)
        library.ShowInkReplacementWindow(action.kind);
    else
        library.Call(utility->function);
    if (utility->counter)
        CountUsage(*utility->counter, printerName);
}

// The name stands between quotes on the command line, and a quote within it would end the argument
// early, so such a name starts nothing. For a printer called Office, the arguments are /P "Office"
// /M 2 when atOnce is set, and /P "Office" otherwise.
void StartInkChange(LPCWSTR printerName, bool atOnce)
{
    if (!HoldsQuote({printerName}))
        ExecuteProgram(GetApp().m_csInkChangeProgram,
                       FormatString(atOnce ? L"/P \"%s\" /M 2" : L"/P \"%s\"", printerName));
}
} // namespace

void CDetail::OnTroubleShootBtn()
{
    const CTraceScope trace(L"IDC_TROUBLE_SHOOT_BTN");
    // A copy of the shared pointer, because a message handled during the action may make
    // ReplaceStatus swap the member. The action's texts and guide belong to this object and have
    // to outlive the help.
    const std::shared_ptr<const CPrinterStatus> status = m_pPrinterStatus;
    if (!status || status->GetTroubleType() == TROUBLESHOOT_NONE)
        return;

    // While the user follows the help, the window neither changes nor closes behind it.
    const bool autoOpened = std::exchange(m_bAutoOpened, false);
    m_bIgnoreStatusResult = true;
    // Runs on every way out, exceptions included. It restores the earlier value of m_bAutoOpened,
    // not simply true, and posts a good result so that the stored reply is read in place of the
    // results dropped meanwhile.
    const ScopeExit resume([&] {
        m_bAutoOpened = autoOpened;
        m_bIgnoreStatusResult = false;
        PostMessageW(m_hWnd, WM_RESULT_KXSTATUS, STATUS_READ_OK, 0);
    });
    CarryOutAction(*status, trace);
}

// The action is a reference into the status, so the caller has to keep the status alive until this
// returns.
void CDetail::CarryOutAction(const CPrinterStatus& status, const CTraceScope& trace)
{
    const StatusActionInfo& action = status.GetTroubleInfo();
    const HWND button = GetDlgItem(m_hWnd, IDC_TROUBLE_SHOOT_BTN);
    switch (action.dwType)
    {
    case TROUBLESHOOT_OPEN_TEXT:
        ShellExecuteW(m_hWnd, nullptr, action.text, nullptr, nullptr, SW_SHOWNORMAL);
        break;
    case TROUBLESHOOT_STEP_GUIDE:
        // The guide runs while the window still handles messages, so the button is locked around
        // it; otherwise a second click could start another action.
        m_DialogView.LockTroubleButton(true);
        CGuidePageDlg(nullptr).Run(action.guide);
        m_DialogView.LockTroubleButton(false);
        break;
    case TROUBLESHOOT_GOONLINE:
        trace.Write(L"TROUBLESHOOT_GOONLINE\n");
        ::EnableWindow(button, FALSE);
        // The button was disabled first, so the request cannot be repeated while the queue changes
        // state. Resuming a paused queue below works the same way.
        CStatusInfo::SetPrinterOnline(m_csPrinterName);
        break;
    case TROUBLESHOOT_RESUME:
        trace.Write(L"TROUBLESHOOT_RESUME\n");
        ::EnableWindow(button, FALSE);
        CStatusInfo::ResumeSpoolerPause(m_csPrinterName);
        break;
    case TROUBLESHOOT_ORDER_BOX:
        CMainteOrder().CallMainteOrder(&status, MAINTE_ORDER_WASTE_PAD);
        break;
    case TROUBLESHOOT_INK_CHANGE:
    case TROUBLESHOOT_INK_CHANGE_AT_ONCE:
        // A ZMODE window ignores both ink change actions.
        if (GetDialogType() != WMX_DLGTYPE_ZMODE)
            StartInkChange(m_csPrinterName, action.dwType == TROUBLESHOOT_INK_CHANGE_AT_ONCE);
        break;
    default:
        // The remaining types are looked up in UTILITY_ACTIONS, and one without a row does
        // nothing.
        RunUtility(action, m_csPrinterName, trace);
    }
}
