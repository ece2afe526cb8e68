#include "ui/alerts/paper_path_dlg.h"

#include "core/app/app.h"
#include "core/app/usage_counters.h"
#include "ui/alerts/alert_resource_ids.h"

struct PaperPathForm
{
    AlertForm alert;
    KOM_WAIT reason;
    uint32_t CStatusBuff::*flag;
    LPCWSTR showLine;
};

namespace
{
constexpr int MAX_FAILED_READS = 3;

constexpr PaperPathForm ROLL_PAPER = {
    {.templateId = IDD_ROLL_PAPER, .stopButton = IDC_ROLL_PAPER_STOP, .deleteReason = KOM_DELREASON_ROLL_PAPER},
    KOM_WAIT_ROLL_PAPER,
    &CStatusBuff::m_dwReserved4,
    L"A show of Roll paper alert\n",
};

constexpr PaperPathForm PHOTO_PAPER = {
    {.templateId = IDD_PHOTO_PAPER, .stopButton = IDC_PHOTO_PAPER_STOP, .deleteReason = KOM_DELREASON_PHOTO_PAPER},
    KOM_WAIT_PHOTO_PAPER,
    &CStatusBuff::m_dwReserved5,
    L"A show of Photo paper alert\n",
};
} // namespace

CPaperPathAlertDlg::CPaperPathAlertDlg(const PaperPathForm& path)
    : CStatusAlertDlg(path.alert, Mode::ReadStatusOnce), m_path(path)
{
}

void CPaperPathAlertDlg::OnInitDialog()
{
    CStatusAlertDlg::OnInitDialog();
    if (m_dwWaitType != m_path.reason)
        EndDialog(IDOK);
    ShowWindow(SW_HIDE);
}

void CPaperPathAlertDlg::OnResultKXStatus(int result)
{
    const CTraceScope trace(L"WM_RESULT_KXSTATUS");
    if (result <= 0)
    {
        OnFailure(Failure::NotRead);
        return;
    }

    const Bytes reply = m_pKxStatus->GetStatusData();
    std::optional<CStatusBuff> record;
    if (reply.size() > STATUS_HEADER_SIZE)
        record = DecodeStatus(m_pKxStatus->GetChannel(), reply, m_pKxStatus->GetChannelMode());
    if (!record)
    {
        OnFailure(Failure::BadReply);
        return;
    }

    if (!((*record).*m_path.flag))
    {
        trace.Write(L"dialog end\n");
        EndDialog(IDOK);
        return;
    }
    trace.Write(m_path.showLine);
    BringForward();
    SetFocus(Item(m_form.stopButton).GetHwnd());
}

CPhotoAlertDlg::CPhotoAlertDlg() : CPaperPathAlertDlg(PHOTO_PAPER) {}

CRollPaperAlertDlg::CRollPaperAlertDlg() : CPaperPathAlertDlg(ROLL_PAPER) {}

void CRollPaperAlertDlg::OnInitDialog()
{
    CPaperPathAlertDlg::OnInitDialog();
    if (m_dwWaitType == ROLL_PAPER.reason)
        CountUsage(USAGE_ROLL_PAPER_ALERT, GetApp().m_BaseInfo.m_csPrinterName);
}

void CRollPaperAlertDlg::OnFailure(Failure failure)
{
    const CTraceScope trace(L"CRollPaperAlertDlg::OnResultKXStatus");
    const LPCWSTR what = failure == Failure::BadReply ? L"Status(Bin)" : L"Status";
    trace.Write(L"CRollPaperAlertDlg::%s/Registry Not Found Retry %d\n", what, ++m_nRetryCount);
    if (m_nRetryCount >= MAX_FAILED_READS)
    {
        trace.Write(L"CRollPaperAlertDlg::%s/Registry Not Found Retry Limit Out%d\n", what, m_nRetryCount);
        EndDialog(IDOK);
        return;
    }

    // The thread reads only once.
    m_pKxStatus->EndStatusThread(true);
    if (!m_pKxStatus->StartStatusThread(m_hWnd))
        EndDialog(IDOK);
}
