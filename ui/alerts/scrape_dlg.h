#pragma once

#include "ui/alerts/status_alert_dlg.h"

// Points out the setting that keeps the print head from scraping the paper. The user can switch the message off.
class CScrapeDlg : public CStatusAlertDlg
{
public:
    CScrapeDlg();

    void EndDialog(int code) override;

private:
    void OnInitDialog() override;
    void OnResultKXStChannel() override {}
};
