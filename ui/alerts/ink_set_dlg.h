#pragma once

#include "ui/alerts/polling_alert_dlg.h"

// About a job that was made for another set of inks. It has no text for a set, so it never shows itself and ends at
// the first status. Shown by the status window before that, it stays until the printer's set changes.
class CInkSetDlg2 : public CPollingAlertDlg
{
public:
    CInkSetDlg2();

private:
    void OnResume() override;
    void OnStop() override;
    void OnStatusRecord(const CStatusBuff& record) override;
    void OnFailureWhileHidden() override;
    bool IsSameInkSet(uint8_t inkSet, const CTraceScope& trace);

    uint8_t m_byInkSet = 0; // as the first status reported it
    int m_nRetryCount = 0;
};
