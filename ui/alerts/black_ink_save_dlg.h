#pragma once

#include "ui/alerts/job_wait_dlg.h"

// Asks how a job is to go on while black ink is low.
class CBkInkSaveDlg : public CJobWaitDlg
{
public:
    CBkInkSaveDlg();

    // The user's PM_INK_SAVE_CHOICE, and PM_BLACK_CONTINUE without one; DIALOG_NOT_CREATED without the template.
    int DoModal(CProgressMeter* meter);

private:
    void OnInitDialog() override;
    bool OnCommand(int id) override;
    bool OnMessage(UINT message, WPARAM wParam) override;
    bool SetText(int control, UINT string) const;
};
