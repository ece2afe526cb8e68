#include "ui/alerts/platen_gap_dlg.h"

#include "ui/alerts/alert_resource_ids.h"

namespace
{
constexpr int PICTURE_WIDTH = 111;
constexpr int PICTURE_HEIGHT = 88;
} // namespace

CPGapDlg::CPGapDlg()
    : CStatusAlertDlg({IDD_PLATEN_GAP, IDC_PLATEN_GAP_RESUME, IDC_PLATEN_GAP_STOP, KOM_DELREASON_PLATEN_GAP})
{
}

void CPGapDlg::OnInitDialog()
{
    CStatusAlertDlg::OnInitDialog();
    if (HasEnded())
        return;

    const bool second = m_dwWaitType == KOM_WAIT_PLATEN_GAP_2;
    if (second)
        Item(IDC_PLATEN_GAP_TEXT).SetWindowText(LoadResourceString(IDS_PLATEN_GAP_2));
    m_picture.Attach(Item(IDC_PLATEN_GAP_PICTURE).GetHwnd());
    m_picture.SetImageSize(PICTURE_WIDTH, PICTURE_HEIGHT);
    m_picture.SetImage(second ? IDB_PLATEN_GAP_2 : IDB_PLATEN_GAP);
    m_picture.EnableWindow(true);
    m_picture.Show(true);
    BringForward();
}
