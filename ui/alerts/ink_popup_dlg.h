#pragma once

#include "comm/status/status_action.h"
#include "comm/transport/printer_command_channel.h"
#include "ui/alerts/alert_codes.h"
#include "ui/alerts/job_reset.h"
#include "ui/framework/dialog.h"

#include <memory>

struct InkPopUpForm;

// A pop-up for a status in which the printer wants other cartridges. It stands in for the status window.
class CInkPopUpDlg : public CModalDialog
{
public:
    // IDOK after Close, IDCANCEL when its window is closed, or the code given to DestroyWindow. `inkText` lists the
    // cartridges, one a line; `jobId` may be PM_CURRENT_JOB.
    int DoModal(LPCWSTR printerName, const CString& inkText, bool offerStop, DWORD jobId, CProgressMeter& meter,
                const CProgressInfo& progress, const StatusActionInfo& action);

    // Ends the pop-up from outside.
    void DestroyWindow(int code);
    void DisableStopBtn() const;
    void EndDialog(int code) override;

    // The mutex that exists while this pop-up runs for the printer.
    CString GetMutexName(LPCWSTR printerName) const;

protected:
    explicit CInkPopUpDlg(const InkPopUpForm& form);

    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void SetTexts() const = 0;

    CString m_csPrinterName;
    CString m_csInkText;

private:
    void OnUnwind() override { EndDialog(IDSTCHANGE); }
    void OnInitDialog() const;
    bool OnCommand(int id);
    void OnReplace() const;
    void OnStop();
    void OnKxSendRev(int channelHandle, int result);
    // Whether Stop may be pressed again.
    bool OnStopReply(ByteSpan reply, int result);

    bool SendStopCommand();
    bool SendResetCommand();
    void ReleaseChannel();

    const InkPopUpForm& m_form;
    bool m_bOfferStop = false;
    DWORD m_dwJobId = PM_CURRENT_JOB;
    CProgressMeter* m_pProgressIFTask = nullptr;
    const CProgressInfo* m_pProgressInfo = nullptr;
    StatusActionInfo m_ActionInfo;

    std::unique_ptr<CPrinterCmdChnl> m_pCommandChannel; // from a press of Stop on
    bool m_bSent = false;
    CJobReset m_reset;
};

// Colour ink has run out, and the printer offers to print in black.
class CBkPrintModeDlgApop : public CInkPopUpDlg
{
public:
    CBkPrintModeDlgApop();

    // Whether it runs for the printer, in any process.
    static bool CheckBPM_APopup(LPCWSTR printerName);

private:
    void SetTexts() const override;
};

// The cartridges hold too little ink for the printer's first charge.
class CInitialFillDlg : public CInkPopUpDlg
{
public:
    CInitialFillDlg();

    // Whether it runs for the printer, in any process.
    static bool CheckInitiallFillPopup(LPCWSTR printerName);

private:
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void SetTexts() const override;
    void OnPaint() const;
};
