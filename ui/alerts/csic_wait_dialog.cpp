/*
 * Decides how a job goes on that waits for the cartridge check, doing all the work while its own
 * dialog handles WM_INITDIALOG. DoModal stores the meter and prepares the flow, then OnInitDialog
 * reads the status, makes a plan and finds the flagged inks. DispErrorAndSendEXCmd turns these
 * into IDOK or a warning, whose answer becomes the result.
 */
#include "ui/alerts/csic_wait_dialog.h"

#include "comm/jobs/progress_meter.h"
#include "ui/alerts/alert_codes.h"
#include "ui/alerts/csic_warning_dlg.h"

CCsicWaitDialog::CCsicWaitDialog(HWND parent)
    : CCsicWarningFlow({.className = L"CCsicWaitDialog", .allowMissingRc = false, .hasFY12Form = true}, parent)
{
}

int CCsicWaitDialog::DoModal(const CString& printerName, const CString& profileFile, CProgressMeter* meter)
{
    const CTraceScope trace(L"CCsicWaitDialog::DoModal");
    trace.Write(L"csPrinterName = %s, csInfoFileName = %s\n", printerName, profileFile);
    m_pProgressMeter = meter;
    // The meter is tested here because OnInitDialog uses it without a test of its own.
    if (!meter || !Initialize(printerName, profileFile))
        return IDSTCHANGE;

    const int code = CModelessDialog::DoModal();
    return code == DIALOG_NOT_CREATED ? IDSTCHANGE : code;
}

bool CCsicWaitDialog::IsCSICWindowVisible() const
{
    const CTraceScope trace(L"CCsicWaitDialog::IsCSICWindowVisible");
    if (!m_CsicModalBox)
        return false;
    trace.Write(L"m_CsicModalBox != NULL\n");
    return IsWindowVisible(m_CsicModalBox->GetHwnd());
}

void CCsicWaitDialog::ShowCSICWindow(int command) const
{
    if (m_CsicModalBox)
        m_CsicModalBox->ShowWindow(command);
}

INT_PTR CCsicWaitDialog::DialogProc(UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG)
        Finish(OnInitDialog());
    else if (message == WM_CLOSE)
        Finish(IDSTCHANGE);
    return message == WM_CLOSE;
}

void CCsicWaitDialog::OnUnwind()
{
    Finish(IDSTCHANGE);
}

// Whatever cannot be found out lets the job pass.
int CCsicWaitDialog::OnInitDialog()
{
    const CTraceScope trace(L"CCsicWaitDialog::OnInitDialog()");
    CsicStatusCheck status;
    // Without a wait reason the job no longer waits, so the status is not even read.
    if (!m_pProgressMeter->GetWaitReason() || !ReadStatus(trace, status))
        return IDSTCHANGE;

    trace.Write(L"RCcode : %#x\n", status.GetRCcodeField());
    const auto plan = Plan(trace, status);
    // No value and zero differ: no value means that the inks could not be judged and gives
    // IDSTCHANGE, while zero means that none is flagged and gives IDOK.
    const auto flaggedInks = plan ? FindFlaggedInks(trace, status, *plan) : std::nullopt;
    if (!flaggedInks)
        return IDSTCHANGE;

    const int code = DispErrorAndSendEXCmd(*flaggedInks);
    TraceChipsDone(trace, status, *plan);
    return code;
}

int CCsicWaitDialog::DispErrorAndSendEXCmd(uint32_t flaggedInks)
{
    const CTraceScope trace(L"CCsicWaitDialog::DispErrorAndSendEXCmd\r\n");
    // The dialog may have begun to end while the status was being read, and then no warning may
    // open.
    if (IsEnding())
        return IDSTCHANGE;
    if (flaggedInks == 0)
    {
        trace.Write(L"Check result : all OK\n");
        return IDOK;
    }

    const int result = Warn(trace, flaggedInks, m_hForwardWnd, m_pProgressMeter);
    // Other results, such as a warning that could not be created, are folded into IDSTCHANGE, so
    // that just three codes leave here.
    return result == IDOK || result == IDCANCEL ? result : IDSTCHANGE;
}
