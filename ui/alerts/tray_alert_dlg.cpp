#include "ui/alerts/tray_alert_dlg.h"

#include "core/app/usage_counters.h"
#include "ui/alerts/alert_resource_ids.h"

struct TrayAlertForm
{
    struct Text
    {
        int control;
        UINT string;
    };

    KOM_WAIT reason;
    UINT templateId;
    Text texts[2];
    DetailUsage usage;
    bool CStatusBuff::*flag;
    LPCWSTR showLine;
};

namespace
{
constexpr TrayAlertForm SHEET_FEEDER = {
    KOM_WAIT_SHEET_FEEDER_TRAY,
    IDD_ASF_TRAY,
    {{IDC_ASF_TRAY_TEXT1, IDS_ASF_TRAY1}, {IDC_ASF_TRAY_TEXT2, IDS_ASF_TRAY2}},
    USAGE_SHEET_FEEDER_ALERT,
    &CStatusBuff::m_bAsfTray,
    L"A show of Asf tray alert\n",
};

constexpr TrayAlertForm DISC_TRAY = {
    KOM_WAIT_CDDVD_TRAY,
    IDD_CDDVD_TRAY,
    {{IDC_CDDVD_TRAY_TEXT1, IDS_CDDVD_TRAY1}, {IDC_CDDVD_TRAY_TEXT2, IDS_CDDVD_TRAY2}},
    USAGE_DISC_TRAY_ALERT,
    &CStatusBuff::m_bCdDvdTray,
    L"A show of CD/DVD tray alert\n",
};
} // namespace

CAsfTrayAlertDlg2::CAsfTrayAlertDlg2() : CPwAlertDlg(SHEET_FEEDER) {}

CCdDvdTrayAlertDlg2::CCdDvdTrayAlertDlg2() : CPwAlertDlg(DISC_TRAY) {}

CPwAlertDlg::CPwAlertDlg(const TrayAlertForm& tray)
    : CPollingAlertDlg({tray.templateId, IDOK, IDCANCEL, KOM_DELREASON_TRAY_POSITION}, tray.reason, L"CPwAlertDlg"),
      m_tray(tray)
{
}

void CPwAlertDlg::OnInitDialog()
{
    CPollingAlertDlg::OnInitDialog();
    if (HasEnded())
        return;

    for (const auto& [control, string] : m_tray.texts)
    {
        if (const CString text = LoadResourceString(string); !text.IsEmpty())
            Item(control).SetWindowText(text);
    }
    CountUsage(m_tray.usage, m_csPrinterName);
}

void CPwAlertDlg::OnStatusRecord(const CStatusBuff& record)
{
    const CTraceScope trace(L"CPwAlertDlg::OnResultKXStatus");
    if (!(record.*m_tray.flag))
    {
        trace.Write(L"dialog end(IDOK)\n");
        EndDialog(IDOK);
        return;
    }
    trace.Write(m_tray.showLine);
    if (!IsWindowVisible(m_hWnd))
        BringForward();
}
