#pragma once

#include "ui/alerts/polling_alert_dlg.h"

struct TrayAlertForm;

// Asks for a tray to be moved. It shows only while the printer reports that the tray is in the wrong place.
class CPwAlertDlg : public CPollingAlertDlg
{
protected:
    explicit CPwAlertDlg(const TrayAlertForm& tray);

private:
    void OnInitDialog() override;
    void OnStatusRecord(const CStatusBuff& record) override;
    void OnFailureWhileHidden() override { EndDialog(IDOK); }

    const TrayAlertForm& m_tray;
};

class CAsfTrayAlertDlg2 : public CPwAlertDlg
{
public:
    CAsfTrayAlertDlg2();
};

class CCdDvdTrayAlertDlg2 : public CPwAlertDlg
{
public:
    CCdDvdTrayAlertDlg2();
};
