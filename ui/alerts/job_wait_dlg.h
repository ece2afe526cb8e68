#pragma once

#include "comm/jobs/progress_meter.h"
#include "ui/alerts/alert_codes.h"
#include "ui/framework/dialog.h"

// A dialog about a job that waits. While it is open, the progress meter's messages come to it and not to the status
// window. It has no owner, and stays hidden until it brings itself forward.
class CJobWaitDlg : public CModelessDialog
{
public:
    void EndDialog(int code) override;

    // The status window, which is told of a new wait.
    HWND m_hForwardWnd = nullptr;

protected:
    // The codes with which the dialog ends when the job changes under it.
    struct EndCodes
    {
        int jobEvent;
        int newWait;
    };

    CJobWaitDlg(UINT templateId, EndCodes codes);

    int Run(CProgressMeter& meter);

    // Makes the dialog the meter's notice window, and gives the reason for which the job waits by now.
    std::optional<KOM_WAIT> TakeOverNotices();
    // Does nothing once the dialog has ended.
    void BringForward() const;

    // None of these three is called after the end. Each of the last two tells whether it knew its message.
    virtual void OnInitDialog() = 0;
    virtual bool OnCommand(int id) = 0;
    virtual bool OnMessage(UINT message, WPARAM wParam) = 0;

    CProgressMeter* m_pProgressIFTask = nullptr;

private:
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) final;
    void OnUnwind() final { OnProgressIFStatus(); }
    void OnProgressIFStatus();
    void OnProgressIFWait(WPARAM wParam, LPARAM lParam);
    void GiveNoticesBack();

    const EndCodes m_endCodes;
    HWND m_hSavedNoticeWnd = nullptr;
};
