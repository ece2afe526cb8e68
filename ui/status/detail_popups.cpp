// The two statuses for which the status window makes way for a pop-up.

#include "ui/status/detail.h"

#include "core/app/model_info.h"
#include "core/base/object_names.h"
#include "core/base/scope_exit.h"
#include "core/config/ink_info.h"
#include "ui/alerts/csic_wait_dialog.h"
#include "ui/alerts/ink_popup_dlg.h"

#include <algorithm>

namespace
{
constexpr int LISTED_INKS = 6;

// The numbers outside these are the window's own, such as "searching", and say nothing of the printer.
constexpr int FIRST_PRINTER_STATUS = 1;
constexpr int LAST_PRINTER_STATUS = 200;

// The cartridges that the status is about, one a line.
CString ListInks(const CPrinterStatus& status, LPCWSTR printerName)
{
    const CStatusBuff record = status.GetStatusBuff() ? *status.GetStatusBuff() : CStatusBuff();
    const InkStateBit state = status.RealStatusNo() == STATUSNO_BLACK_PRINT_MODE ? INK_STATE_EMPTY : INK_STATE_FAULTY;
    CPrnInkInfoEx inks(printerName);
    CString text;
    for (int ink = 0; ink < std::min(GetInkCountMax(), LISTED_INKS); ++ink)
    {
        if (!(record.InkState(ink) & state))
            continue;
        if (const auto name = inks.GetInkCartName(record.ReportedInkCodes(), ink); name && !name->IsEmpty())
            text += *name + L"\r\n";
    }
    return text + L"\r\n";
}
} // namespace

DialogType CDetail::ExclusiveErrPopUp(const CPrinterStatus* status, DialogType type)
{
    const CTraceScope trace(L"CDetail::ExclusiveErrPopUp");
    const int realStatus = RealStatusOf(status);
    const bool wantsPopUp = (type == WMX_DLGTYPE_POPUP || type == WMX_DLGTYPE_DETAIL) &&
                            (realStatus == STATUSNO_BLACK_PRINT_MODE || realStatus == STATUSNO_INITIAL_FILL);

    if (wantsPopUp && !m_bPopUpShown && !m_pPopUp)
        type = OpenPopUp(*status, type, trace);
    else if (wantsPopUp && m_iExclusivePopUpState == EXCLUSIVE_POPUP_WITH_STOP && m_ProgressMeter.GetJobCount() <= 0)
    {
        trace.Write(L"job true disable\n");
        m_pPopUp->DisableStopBtn();
    }

    if (m_bPopUpShown && realStatus >= FIRST_PRINTER_STATUS && realStatus <= LAST_PRINTER_STATUS &&
        realStatus != m_iPopUpStatus)
        type = WithdrawPopUp(type, trace);
    trace.Write(L"iNewNewDlgType %d\n", type);
    return type;
}

DialogType CDetail::OpenPopUp(const CPrinterStatus& status, DialogType type, const CTraceScope& trace)
{
    // The cartridge check is still reading the printer, and its warning comes first.
    const std::optional<KOM_WAIT> reason = m_ProgressMeter.GetWaitReason();
    if (reason == KOM_WAIT_CARTRIDGE_CHECK && m_pCsicWaitDlg && !m_pCsicWaitDlg->IsCSICWindowVisible())
        return type;

    m_iPopUpStatus = status.RealStatusNo();
    m_bPopUpShown = true;
    if (IsWindowVisible(m_hWnd))
        m_DialogView.ShowWindow(SW_HIDE);
    if (reason != KOM_WAIT_DUPLEX_TURN)
        ShowAlert(false);

    const auto run = [&](CInkPopUpDlg&& popUp) {
        return RunPopUp(popUp, status, type == WMX_DLGTYPE_POPUP && !reason, trace);
    };
    const std::optional<int> code =
        m_iPopUpStatus == STATUSNO_BLACK_PRINT_MODE ? run(CBkPrintModeDlgApop()) : run(CInitialFillDlg());
    if (!code)
    {
        // It went with a dialog under it. Nobody has answered it, so the next check opens it again.
        m_bPopUpShown = false;
        return type;
    }

    switch (*code)
    {
    case IDOK:
        m_DialogView.ShowWindow(SW_SHOW);
        return type;
    case IDSTCHANGE:
        return type == WMX_DLGTYPE_POPUP ? WMX_DLGTYPE_HIDEPROGRESS : type;
    case IDCANCEL:
        trace.Write(L"*** Cancel job ***\n");
        PressStop();
        return WMX_DLGTYPE_NONE;
    default:
        trace.Write(L"PopUp IDUnKnown = %d\n", *code);
        return type;
    }
}

std::optional<int> CDetail::RunPopUp(CInkPopUpDlg& popUp, const CPrinterStatus& status, bool offerStop,
                                     const CTraceScope& trace)
{
    const CString inkText = ListInks(status, m_csPrinterName);
    trace.Write(L"InkMsg = %s\n", inkText);

    const CString mutexName = popUp.GetMutexName(m_csPrinterName);
    if (MutexExists(mutexName))
        trace.Write(L"Mutex 'hMutex' has already exist.\n");
    const UniqueHandle mutex(CreateMutexW(nullptr, FALSE, mutexName));

    m_pPopUp = &popUp;
    m_iExclusivePopUpState = offerStop ? EXCLUSIVE_POPUP_WITH_STOP : EXCLUSIVE_POPUP_WITHOUT_STOP;
    const ScopeExit done([this] {
        m_pPopUp = nullptr;
        m_iExclusivePopUpState = EXCLUSIVE_POPUP_NONE;
    });
    const int code = popUp.DoModal(m_csPrinterName, inkText, offerStop, PM_CURRENT_JOB, m_ProgressMeter, m_ProgressInfo,
                                   status.GetTroubleInfo());
    if (popUp.WasUnwound() || IsEnding())
        return std::nullopt;
    return code;
}

// The status has moved on. A pop-up that is still open lies further down the stack, where its end is dealt with.
DialogType CDetail::WithdrawPopUp(DialogType type, const CTraceScope& trace)
{
    m_bPopUpShown = false;
    if (!m_pPopUp)
        return type;
    if (type != WMX_DLGTYPE_NONE)
    {
        m_pPopUp->DestroyWindow(IDSTCHANGE);
        return type;
    }

    trace.Write(L"IDCANCEL\n");
    m_pPopUp->DestroyWindow(IDCANCEL);
    m_DialogView.ShowWindow(SW_HIDE);
    return WMX_DLGTYPE_DETAIL;
}
