// The status window's answers to a job that waits: one alert for each reason, and what follows from its end.

#include "ui/status/detail.h"

#include "core/base/scope_exit.h"
#include "core/base/window_messages.h"
#include "ui/alerts/black_ink_save_dlg.h"
#include "ui/alerts/black_print_mode_dlg.h"
#include "ui/alerts/csic_wait_dialog.h"
#include "ui/alerts/double_sides_dlg.h"
#include "ui/alerts/ink_popup_dlg.h"
#include "ui/alerts/ink_set_dlg.h"
#include "ui/alerts/paper_path_dlg.h"
#include "ui/alerts/platen_gap_dlg.h"
#include "ui/alerts/scrape_dlg.h"
#include "ui/alerts/tray_alert_dlg.h"
#include "ui/status/resource_ids.h"

#include <new>
#include <utility>

namespace
{
constexpr UINT DEFER_WAIT_MS = 100;

// In any status window of the process.
std::atomic<bool> g_bDoubleSidesOpen = false;

// Without memory for its alert, a job goes on.
template <typename Run>
int RunOrContinue(Run run)
{
    try
    {
        return run();
    }
    catch (const std::bad_alloc&)
    {
        return IDOK;
    }
}
} // namespace

void CDetail::OnProgressIFWait(DWORD jobId)
{
    const CTraceScope trace(L"WM_PROGRESSIF_WAIT");
    if (jobId == 0)
        return trace.Write(L"Exit CDetail::OnProgressIFWait JobID = 0\n");
    if (m_bSizeMove)
    {
        m_dwDeferredJobId = jobId;
        if (m_hWaitTimer == 0)
            m_hWaitTimer = SetTimer(m_hWnd, TIMER_WAIT, DEFER_WAIT_MS, nullptr);
        return;
    }

    const WaitOutcome outcome = AnswerWaits(jobId, trace);
    if (outcome == WaitOutcome::AlertRunning || outcome == WaitOutcome::Deferred || IsEnding())
        return;
    SendMessageW(m_hWnd, WM_PROGRESSIF_STATUS, PROGRESS_SOURCE_WAIT, 0);
    trace.Write(L"Exit CDetail::OnProgressIFWait\n");
}

CDetail::WaitOutcome CDetail::AnswerWaits(DWORD jobId, const CTraceScope& trace)
{
    WaitOutcome outcome = WaitOutcome::Answered;
    const bool nested = std::exchange(m_bDispWaitDlg, true);
    const ScopeExit done([&] { m_bDispWaitDlg = nested && outcome == WaitOutcome::AlertRunning; });
    if (IsIconic(m_hWnd))
        m_DialogView.ShowWindow(SW_RESTORE);

    while (const std::optional<KOM_WAIT> reason = m_ProgressMeter.GetWaitReason())
    {
        outcome = AnswerWait(*reason, jobId, trace);
        if (outcome != WaitOutcome::Answered)
            break;
        m_ProgressMeter.ClearWaitReason(*reason);
    }
    return outcome;
}

CDetail::WaitOutcome CDetail::AnswerWait(KOM_WAIT reason, DWORD jobId, const CTraceScope& trace)
{
    if (m_pAlertDlg && reason != KOM_WAIT_DUPLEX_TURN)
    {
        if (!IsPopupErrorStatus(m_pPrinterStatus.get()))
            ShowAlert(true);
        const bool checking = m_pCsicWaitDlg && reason == KOM_WAIT_CARTRIDGE_CHECK;
        trace.Write(checking ? L"CSIC check is running. return 0\n" : L"running return 0\n");
        return WaitOutcome::AlertRunning;
    }

    const KxPrinterName printer = ChooseKxPrinterName(m_csPrinterName, m_csPortName);
    const auto plain = [&](auto&& dialog) {
        return RunAlert(dialog, reason, &m_ProgressMeter, printer.type, printer.name, jobId);
    };
    const auto polling = [&](auto&& dialog) {
        return RunAlert(dialog, m_csPrinterName, m_csPortName, m_csModelID, &m_ProgressMeter, jobId);
    };
    // A tray alert that stops the job has cancelled it, and the reason is cleared all the same.
    const auto tray = [&](auto&& dialog) { return polling(dialog) ? WaitOutcome::Answered : WaitOutcome::Left; };

    switch (reason)
    {
    case KOM_WAIT_CARTRIDGE_CHECK:
        return AnswerCartridgeCheck();
    case KOM_WAIT_DUPLEX_MEDIA:
    case KOM_WAIT_DUPLEX_TURN:
        return AnswerDoubleSides(reason, jobId, trace);
    case KOM_WAIT_BLACK_INK_SAVE:
        return AnswerBlackInkSave(jobId);
    case KOM_WAIT_BLACK_PRINT_MODE:
    case KOM_WAIT_BLACK_PRINT_MODE_2:
        return AnswerBlackPrintMode(reason, trace);
    case KOM_WAIT_CDDVD_TRAY:
        return tray(CCdDvdTrayAlertDlg2());
    case KOM_WAIT_SHEET_FEEDER_TRAY:
        return tray(CAsfTrayAlertDlg2());
    case KOM_WAIT_INKSET:
        return ContinueOrStop(polling(CInkSetDlg2()));
    case KOM_WAIT_ROLL_PAPER:
        return ContinueOrStop(plain(CRollPaperAlertDlg()));
    case KOM_WAIT_PHOTO_PAPER:
        return ContinueOrStop(plain(CPhotoAlertDlg()));
    case KOM_WAIT_SCRAPE_REDUCTION:
        return ContinueOrStop(plain(CScrapeDlg()));
    case KOM_WAIT_PLATEN_GAP:
    case KOM_WAIT_PLATEN_GAP_2:
        return ContinueOrStop(plain(CPGapDlg()));
    default:
        return WaitOutcome::Answered;
    }
}

template <typename Dialog, typename... Arguments>
std::optional<int> CDetail::RunAlert(Dialog& dialog, const Arguments&... arguments)
{
    if constexpr (!std::is_same_v<Dialog, CPGapDlg>)
        m_dwDeferredJobId = 0;
    dialog.m_hForwardWnd = m_hWnd;

    // The double-sided dialog has a flag of its own, and may open over another alert.
    CModelessDialog* const outer = m_pAlertDlg;
    const ScopeExit done([&] { m_pAlertDlg = outer; });
    if constexpr (!std::is_same_v<Dialog, CDoubleSidesDlg>)
    {
        m_pAlertDlg = &dialog;
        m_bAlertHidden = false;
    }

    const int code = RunOrContinue([&] { return dialog.DoModal(arguments...); });
    if (dialog.WasUnwound() || IsEnding() || (m_pPopUp && m_pPopUp->HasEnded()))
        return std::nullopt;
    return code;
}

CDetail::WaitOutcome CDetail::ContinueOrStop(std::optional<int> code)
{
    if (code == IDCANCEL)
        m_ProgressInfo.SetShowCompletion(false);
    return code && code != IDCANCEL ? WaitOutcome::Answered : WaitOutcome::Left;
}

CDetail::WaitOutcome CDetail::AnswerCartridgeCheck()
{
    CCsicWaitDialog dialog;
    m_pCsicWaitDlg = &dialog;
    const ScopeExit done([&] { m_pCsicWaitDlg = nullptr; });
    const std::optional<int> code = RunAlert(dialog, m_csPrinterName, m_csProfileName, &m_ProgressMeter);

    if (code == IDOK)
        m_pResetChannel->RequestCsicReplacementReset();
    else if (code == IDCANCEL)
        PressStop();
    return code && code != IDCANCEL ? WaitOutcome::Answered : WaitOutcome::Left;
}

CDetail::WaitOutcome CDetail::AnswerDoubleSides(KOM_WAIT reason, DWORD jobId, const CTraceScope& trace)
{
    if (g_bDoubleSidesOpen.exchange(true))
    {
        trace.Write(L"WaitDialog is running. return 0\n");
        return WaitOutcome::AlertRunning;
    }
    const ScopeExit done([] { g_bDoubleSidesOpen = false; });
    if (DefersToError(trace))
        return WaitOutcome::Deferred;

    // A warning about supplies is to stay in view.
    const bool warns = m_pPrinterStatus && IsSupplyWarning(m_pPrinterStatus->RealStatusNo());
    if (!warns || GetDialogType() == WMX_DLGTYPE_PROGRESS || GetDialogType() == WMX_DLGTYPE_SIMPLE)
    {
        trace.Write(L"Main Dialog hides\n");
        m_DialogView.ShowWindow(SW_HIDE);
    }

    const KxPrinterName printer = ChooseKxPrinterName(m_csPrinterName, m_csPortName);
    CDoubleSidesDlg dialog;
    const std::optional<int> code = RunAlert(dialog, reason, &m_ProgressMeter, printer.type, printer.name, jobId);
    if (!IsEnding())
        m_DialogView.ShowWindow(SW_SHOW);
    return ContinueOrStop(code);
}

CDetail::WaitOutcome CDetail::AnswerBlackInkSave(DWORD jobId)
{
    CBkInkSaveDlg dialog;
    const std::optional<int> choice = RunAlert(dialog, &m_ProgressMeter);
    if (!choice)
        return WaitOutcome::Left;
    // Only a command ends this wait.
    m_ProgressMeter.SendInkSaveCommand(jobId, choice == DIALOG_NOT_CREATED ? PM_BLACK_CONTINUE : *choice);
    return WaitOutcome::Answered;
}

CDetail::WaitOutcome CDetail::AnswerBlackPrintMode(KOM_WAIT reason, const CTraceScope& trace)
{
    const bool offersBlack = reason == KOM_WAIT_BLACK_PRINT_MODE_2;
    if (DefersToError(trace) || (offersBlack && !m_pPrinterStatus))
        return WaitOutcome::Deferred;

    const auto run = [this](auto&& dialog, auto... status) { return RunAlert(dialog, &m_ProgressMeter, status...); };
    const std::optional<int> code =
        offersBlack ? run(CBkPrintModeDlgC2(), m_pPrinterStatus->RealStatusNo()) : run(CBkPrintModeDlg());
    if (code != IDCANCEL)
        return code ? WaitOutcome::Answered : WaitOutcome::Left;

    m_ProgressMeter.ClearWaitReason(reason);
    PressStop();
    return WaitOutcome::Left;
}

bool CDetail::DefersToError(const CTraceScope& trace) const
{
    if (!IsPopupErrorStatus(m_pPrinterStatus.get()))
        return false;
    trace.Write(L"Reserve processing (error status)\n");
    return true;
}

void CDetail::ShowAlert(bool show)
{
    if (!m_pAlertDlg || m_pAlertDlg->HasEnded())
        return;

    // The cartridge check has no window to show but its warning, which shows itself as it opens.
    const int command = show ? SW_SHOW : SW_HIDE;
    if (m_pCsicWaitDlg)
    {
        if (m_pCsicWaitDlg->IsCSICWindowVisible() != show)
            m_pCsicWaitDlg->ShowCSICWindow(command);
        return;
    }

    // An alert that has not shown itself yet is waiting for the printer, and may well find nothing to ask.
    if (show && !std::exchange(m_bAlertHidden, false))
        return;
    if ((IsWindowVisible(m_pAlertDlg->GetHwnd()) != FALSE) == show)
        return;
    m_pAlertDlg->ShowWindow(command);
    m_bAlertHidden = !show;
}

void CDetail::PressStop()
{
    // Stop acts on the snapshot, which still holds the job before when this one has waited from its start.
    if (const auto job = m_ProgressInfo.GetProgressData(true); job && job->dwJobId != m_ProgressMeter.GetCurrentJobID())
        m_ProgressInfo.Reset();
    SendMessageW(m_hWnd, WM_COMMAND, IDC_PRNSTOP_BTN, 0);
}
