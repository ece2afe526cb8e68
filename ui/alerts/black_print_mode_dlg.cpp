/*
 * Shows the black-print-mode alert in two forms that share a base, which sets the text, brings the
 * window forward and treats closing it as a stop. A derived dialog supplies its template and
 * string numbers through Form and handles its own buttons. The job's wait ending gives IDSTCHANGE,
 * which keeps it apart from the user's IDCANCEL.
 */
#include "ui/alerts/black_print_mode_dlg.h"

#include "comm/status/status_numbers.h"
#include "core/app/app.h"
#include "core/app/usage_counters.h"
#include "ui/alerts/alert_resource_ids.h"

namespace
{
void Count(DetailUsage counter)
{
    CountUsage(counter, GetApp().m_BaseInfo.m_csPrinterName);
}
} // namespace

CString LoadBlackPrintModeText(UINT usualId, UINT alternativeId)
{
    return LoadResourceString(
        GetApp().m_nLoadingLanguage == CK_SPxxxxApp::LOADING_LANGUAGE_WITH_OWN_TEXTS ? alternativeId : usualId);
}

CBkPrintModeDlgBase::CBkPrintModeDlgBase(const Form& form)
    : CJobWaitDlg(form.templateId, {.jobEvent = IDSTCHANGE, .newWait = IDSTCHANGE}), m_form(form)
{
}

void CBkPrintModeDlgBase::OnInitDialog()
{
    if (!TakeOverNotices())
    {
        EndDialog(IDSTCHANGE);
        return;
    }
    Item(m_form.textControl).SetWindowText(LoadBlackPrintModeText(m_form.text, m_form.alternativeText));
    BringForward();
}

bool CBkPrintModeDlgBase::OnMessage(UINT message, WPARAM)
{
    if (message != WM_CLOSE)
        return false;
    // Closing the window stops the job like the stop button does, but adds nothing to the usage
    // counters.
    EndDialog(IDCANCEL);
    return true;
}

CBkPrintModeDlg::CBkPrintModeDlg()
    : CBkPrintModeDlgBase({IDD_BKPRINT_MODE, IDC_BKPRINT_TEXT, IDS_BKPRINT, IDS_BKPRINT_ALT})
{
}

void CBkPrintModeDlg::OnInitDialog()
{
    CBkPrintModeDlgBase::OnInitDialog();
    // The base has already ended the dialog when it could not take over the notices, and such an
    // alert is not counted.
    if (!HasEnded())
        Count(USAGE_BLACK_MODE_DIALOG);
}

bool CBkPrintModeDlg::OnCommand(int id)
{
    if (id != IDC_BKPRINT_STOP)
        return false;
    EndDialog(IDCANCEL);
    return true;
}

CBkPrintModeDlgC2::CBkPrintModeDlgC2()
    : CBkPrintModeDlgBase({IDD_BKPRINT_MODE_C2, IDC_BKPRINT_C2_TEXT, IDS_BKPRINT_C2, IDS_BKPRINT_C2_ALT})
{
}

int CBkPrintModeDlgC2::DoModal(CProgressMeter* meter, int realStatus)
{
    // Stored before the dialog runs, because OnInitDialog reads it to decide whether printing can
    // be offered.
    m_iRealStatus = realStatus;
    return RunOrStop(meter);
}

void CBkPrintModeDlgC2::OnInitDialog()
{
    if (m_iRealStatus == STATUSNO_BLACK_PRINT_MODE)
        Item(IDC_BKPRINT_C2_PRINT).EnableWindow(false);
    CBkPrintModeDlgBase::OnInitDialog();
}

bool CBkPrintModeDlgC2::OnCommand(int id)
{
    switch (id)
    {
    case IDC_BKPRINT_STOP:
        EndDialog(IDCANCEL);
        Count(USAGE_BLACK_MODE_DIALOG_STOP);
        return true;
    case IDC_BKPRINT_C2_PRINT:
        // Disabled first, so that a second click cannot give the answer, and count it, twice.
        Item(id).EnableWindow(false);
        EndDialog(IDOK);
        Count(USAGE_BLACK_MODE_DIALOG_PRINT);
        return true;
    default:
        return false;
    }
}
