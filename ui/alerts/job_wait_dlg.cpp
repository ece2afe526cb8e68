#include "ui/alerts/job_wait_dlg.h"

#include "core/base/window_messages.h"
#include "core/log/trace.h"

CJobWaitDlg::CJobWaitDlg(UINT templateId, EndCodes codes) : CModelessDialog(templateId), m_endCodes(codes) {}

int CJobWaitDlg::Run(CProgressMeter& meter)
{
    m_pProgressIFTask = &meter;
    const int code = CModelessDialog::DoModal();
    // A dialog inside this one that ended later has handed the notices to our window, which is gone now.
    GiveNoticesBack();
    return code;
}

void CJobWaitDlg::EndDialog(int code)
{
    if (HasEnded())
        return;
    GiveNoticesBack();
    CModelessDialog::EndDialog(code);
}

std::optional<KOM_WAIT> CJobWaitDlg::TakeOverNotices()
{
    m_hSavedNoticeWnd = m_pProgressIFTask->ExchangeNoticeWindow(m_hWnd);
    return m_pProgressIFTask->GetWaitReason();
}

void CJobWaitDlg::GiveNoticesBack()
{
    if (m_hSavedNoticeWnd)
        m_pProgressIFTask->ExchangeNoticeWindow(m_hSavedNoticeWnd);
}

void CJobWaitDlg::BringForward() const
{
    if (HasEnded())
        return;
    BringToForeground(0);
    ShowWindow(SW_SHOW);
}

INT_PTR CJobWaitDlg::DialogProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The meter announces a wait only once, so it is passed on even after the end.
    if (message == WM_PROGRESSIF_WAIT)
    {
        OnProgressIFWait(wParam, lParam);
        return TRUE;
    }
    if (HasEnded())
        return FALSE;

    switch (message)
    {
    case WM_INITDIALOG:
        OnInitDialog();
        return IsWindowVisible(m_hWnd); // a hidden dialog must not take the keyboard
    case WM_COMMAND:
        return OnCommand(LOWORD(wParam));
    case WM_PROGRESSIF_STATUS:
        OnProgressIFStatus();
        return TRUE;
    default:
        return OnMessage(message, wParam);
    }
}

void CJobWaitDlg::OnProgressIFStatus()
{
    const CTraceScope trace(L"WM_PROGRESSIF_STATUS");
    trace.Write(L"dialog end(%d)\n", m_endCodes.jobEvent);
    EndDialog(m_endCodes.jobEvent);
}

void CJobWaitDlg::OnProgressIFWait(WPARAM wParam, LPARAM lParam)
{
    const CTraceScope trace(L"WM_PROGRESSIF_WAIT");
    trace.Write(L"dialog end(%d)\n", m_endCodes.newWait);
    if (m_hForwardWnd)
        PostMessageW(m_hForwardWnd, WM_PROGRESSIF_WAIT, wParam, lParam);
    EndDialog(m_endCodes.newWait);
}
