#pragma once

#include "ui/alerts/job_wait_dlg.h"

// One of two texts about the black print mode; the second serves a profile whose LoadingLanguage is 1.
CString LoadBlackPrintModeText(UINT usualId, UINT alternativeId);

// Tells that the job can go on only in black. Ends with IDCANCEL to stop it, or IDSTCHANGE when its wait is over.
class CBkPrintModeDlgBase : public CJobWaitDlg
{
protected:
    struct Form
    {
        UINT templateId;
        int textControl;
        UINT text;
        UINT alternativeText;
    };

    explicit CBkPrintModeDlgBase(const Form& form);

    int RunOrStop(CProgressMeter* meter) { return meter ? Run(*meter) : IDCANCEL; }
    void OnInitDialog() override;

private:
    bool OnMessage(UINT message, WPARAM wParam) final;

    const Form m_form;
};

// The job can only be stopped.
class CBkPrintModeDlg : public CBkPrintModeDlgBase
{
public:
    CBkPrintModeDlg();

    int DoModal(CProgressMeter* meter) { return RunOrStop(meter); }

private:
    void OnInitDialog() override;
    bool OnCommand(int id) override;
};

// Also offers to print in black (IDOK), unless the printer itself still asks about that.
class CBkPrintModeDlgC2 : public CBkPrintModeDlgBase
{
public:
    CBkPrintModeDlgC2();

    int DoModal(CProgressMeter* meter, int realStatus);

private:
    void OnInitDialog() override;
    bool OnCommand(int id) override;

    int m_iRealStatus = 0;
};
