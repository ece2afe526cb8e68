#pragma once

#include "ui/alerts/status_alert_dlg.h"
#include "ui/framework/animated_picture.h"

// Asks for the platen gap lever to be moved, one way for each of its two wait reasons.
class CPGapDlg : public CStatusAlertDlg
{
public:
    CPGapDlg();

private:
    void OnInitDialog() override;
    void OnResultKXStChannel() override {}

    CAnimatedPicture m_picture;
};
