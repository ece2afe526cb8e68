#include "ui/alerts/pemblo_wait_dlg.h"

#include "comm/status/logo_flags.h"
#include "core/app/app.h"
#include "core/app/model_info.h"

static_assert(WMX_CSIC_MAX_INKS == MAX_INKS);

CPembloWaitDlg::CPembloWaitDlg(HWND parent)
    : CCsicWarningFlow({.className = L"CPembloWaitDlg", .allowMissingRc = true, .hasFY12Form = false}, parent)
{
}

int CPembloWaitDlg::DoModal(const CString& printerName)
{
    const CTraceScope trace(L"CPembloWaitDlg::DoModal");
    trace.Write(L"csPrinterName = %s\n", printerName);
    if (!Initialize(printerName, GetApp().m_BaseInfo.m_csProfileName))
    {
        m_nResult = WMX_CSIC_ERR_PRINTER_NAME;
        return IDOK;
    }

    if (const int code = CModelessDialog::DoModal(); code != DIALOG_NOT_CREATED)
        return code;

    trace.Write(L"Failed to create dialog window\n");
    m_pCheckWindow = nullptr;
    return OnInitDialog();
}

INT_PTR CPembloWaitDlg::DialogProc(UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG)
    {
        const int code = OnInitDialog();
        // A quit that came during the check, also one that closed the warning, leaves it without a verdict.
        if (IsEnding())
            m_nResult = WMX_CSIC_ERR_INTERRUPTED;
        Finish(code);
    }
    return FALSE;
}

void CPembloWaitDlg::OnUnwind()
{
    m_nResult = WMX_CSIC_ERR_INTERRUPTED;
    Finish(IDOK);
}

int CPembloWaitDlg::OnInitDialog()
{
    const CTraceScope trace(L"CPembloWaitDlg::OnInitDialog()");
    CsicStatusCheck status;
    if (!ReadStatus(trace, status))
    {
        m_nResult = WMX_CSIC_ERR_STATUS;
        return IDOK;
    }
    StoreCartridgeCodes(*status.GetStatusChannel());
    TakeInkCodes(trace, *status.GetStatusChannel());

    trace.Write(L"RCcode = %#x\n", status.GetRCcodeField());
    const auto plan = Plan(trace, status);
    if (!plan)
        return IDOK;
    if (const auto flaggedInks = FindFlaggedInks(trace, status, *plan))
    {
        const int code = DispError(*flaggedInks);
        TraceChipsDone(trace, status, *plan);
        return code;
    }

    if (plan->byRcCode)
        m_nResult = WMX_CSIC_ERR_EXCHANGE;
    return IDOK;
}

void CPembloWaitDlg::TakeInkCodes(const CTraceScope& trace, const CPrinterStatus& status)
{
    const CStatusBuff& record = *status.GetStatusBuff();
    for (int ink = 0; ink < GetInkCount(); ++ink)
    {
        m_inks[ink].byInkCode = LOBYTE(record.m_wInkCode[ink]);
        m_inks[ink].byColorCode = LOBYTE(record.m_wInkColor[ink]);
        trace.Write(L"Ink field m1 = %#x, m2 = %#x\n", m_inks[ink].byInkCode, m_inks[ink].byColorCode);
    }
}

int CPembloWaitDlg::DispError(uint32_t flaggedInks)
{
    const CTraceScope trace(L"CPembloWaitDlg::DispError");
    for (int ink = 0; ink < GetInkCount(); ++ink)
        m_inks[ink].bLogoError = IsFlagged(flaggedInks, ink);
    m_summary.bError = flaggedInks != 0;

    trace.Write(m_summary.bError ? L"Check result : logo error occured\n" : L"Check result : all OK\n");
    const bool canWarn = m_hWnd && !IsEnding();
    if (m_summary.bError && canWarn && Warn(trace, flaggedInks, m_hWnd, nullptr) == IDCANCEL)
        m_summary.nAnswer = IDCANCEL;
    return m_summary.nAnswer;
}
