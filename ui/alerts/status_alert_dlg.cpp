#include "ui/alerts/status_alert_dlg.h"

#include "core/base/window_messages.h"

CStatusAlertDlg::CStatusAlertDlg(const AlertForm& form, Mode mode)
    : CJobWaitDlg(form.templateId, {.jobEvent = IDCANCEL, .newWait = form.newWaitCode}), m_form(form), m_mode(mode)
{
}

int CStatusAlertDlg::DoModal(KOM_WAIT reason, CProgressMeter* meter, KxNameType nameType, LPCWSTR name, DWORD jobId)
{
    const CTraceScope trace(L"CStatusAlertDlg::DoModal");
    trace.Write(L"dwWaitType = %x\n", reason);
    trace.Write(L"pProgressIF = %x\n", meter);
    trace.Write(L"uKXNTType = %x\n", nameType);
    trace.Write(L"lpPrinter = %s\n", name);
    trace.Write(L"dwJobId = 0x%08X\n", jobId);
    if (!meter || !name || jobId == 0)
    {
        trace.Write(L"parameter error: return IDOK\n");
        return IDOK;
    }

    m_dwWaitType = reason;
    m_dwJobId = jobId;
    if (m_mode == Mode::ReadStatusOnce && !OpenOwnChannel(nameType, name))
        return IDOK;
    return Run(*meter);
}

bool CStatusAlertDlg::OpenOwnChannel(KxNameType nameType, LPCWSTR name)
{
    auto status = std::make_unique<CKxStatChannel>(nameType, name);
    if (!status->IsEnable() || status->OpenStatusChannel() != STATUS_CHANNEL_OPENED)
        return false;
    m_pKxStatus = std::move(status);
    return true;
}

void CStatusAlertDlg::EndDialog(int code)
{
    // The dialog goes first: a status read may take its time.
    CJobWaitDlg::EndDialog(code);
    DeleteObj();
}

void CStatusAlertDlg::OnInitDialog()
{
    if (!TakeOverNotices() || (m_pKxStatus && !m_pKxStatus->StartStatusThread(m_hWnd)))
        EndDialog(IDOK);
}

bool CStatusAlertDlg::OnCommand(int id)
{
    if (id == m_form.stopButton)
        OnStop();
    else if (id != 0 && id == m_form.resumeButton)
        OnResume();
    else
        return false;
    return true;
}

bool CStatusAlertDlg::OnMessage(UINT message, WPARAM wParam)
{
    if (message == WM_RESULT_KXSTCHANNEL)
        OnResultKXStChannel();
    else if (message == WM_RESULT_KXSTATUS)
        OnResultKXStatus(static_cast<int>(wParam));
    else
        return false;
    return true;
}

void CStatusAlertDlg::OnResume()
{
    DisableButtons();
    EndDialog(IDOK);
}

void CStatusAlertDlg::OnStop()
{
    DisableButtons();
    StopJob();
}

void CStatusAlertDlg::OnResultKXStatus(int) {}

void CStatusAlertDlg::OnResultKXStChannel()
{
    EndDialog(IDOK);
}

std::optional<CStatusBuff> CStatusAlertDlg::DecodeStatus(DWORD channel, Bytes reply, uint16_t channelMode) const
{
    const auto status = m_StatusInfo.CreateStatusObject(channel, reply, STATUSNO_NONE, channelMode & KXMODE_NETWORK);
    if (!status || !status->GetStatusBuff())
        return std::nullopt;
    return *status->GetStatusBuff();
}

void CStatusAlertDlg::DisableButtons() const
{
    if (m_form.resumeButton != 0)
        Item(m_form.resumeButton).EnableWindow(false);
    Item(m_form.stopButton).EnableWindow(false);
}

void CStatusAlertDlg::CancelJob() const
{
    m_pProgressIFTask->CancelJob(m_dwJobId, m_form.deleteReason);
}

void CStatusAlertDlg::StopJob()
{
    const CTraceScope trace(L"CStatusAlertDlg::StopJob");
    CancelJob();
    trace.Write(L"After m_pProgressIFTask->CancelJob()\n");
    EndDialog(IDCANCEL);
}
