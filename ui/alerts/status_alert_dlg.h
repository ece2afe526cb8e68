#pragma once

#include "comm/status/status_info.h"
#include "comm/status/status_thread.h"
#include "ui/alerts/job_wait_dlg.h"

#include <memory>
#include <optional>

// What tells one alert from another.
struct AlertForm
{
    UINT templateId;
    int resumeButton; // 0: the job cannot go on
    int stopButton;
    KOM_DELREASON deleteReason;
    int newWaitCode = IDOK;
};

// The base of the alerts that ask for something to be set on the printer. They end with IDOK when the job is to go on,
// also when they cannot run or find nothing wrong, and with IDCANCEL when it has been stopped or has changed.
class CStatusAlertDlg : public CJobWaitDlg
{
public:
    // DIALOG_NOT_CREATED without the template.
    int DoModal(KOM_WAIT reason, CProgressMeter* meter, KxNameType nameType, LPCWSTR name, DWORD jobId);

    void EndDialog(int code) override;

protected:
    enum class Mode
    {
        Plain,
        ReadStatusOnce, // on a thread of the dialog's own, which ends in OnResultKXStatus
    };

    explicit CStatusAlertDlg(const AlertForm& form, Mode mode = Mode::Plain);

    // Ends the dialog when the job no longer waits.
    void OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam) override;
    virtual void OnResume();
    virtual void OnStop();
    virtual void OnResultKXStatus(int result);
    virtual void OnResultKXStChannel();

    // Stops what reads the printer's status, and closes its channel.
    virtual void DeleteObj() { m_pKxStatus.reset(); }

    // Nothing for a reply that cannot be decoded.
    virtual std::optional<CStatusBuff> DecodeStatus(DWORD channel, Bytes reply, uint16_t channelMode) const;

    void DisableButtons() const;
    void CancelJob() const;
    // Cancels the job and ends the dialog.
    void StopJob();

    const AlertForm m_form;
    KOM_WAIT m_dwWaitType = {};
    std::unique_ptr<CKxStatChannel> m_pKxStatus;

private:
    bool OnCommand(int id) final;
    bool OpenOwnChannel(KxNameType nameType, LPCWSTR name);

    const Mode m_mode;
    CStatusInfo m_StatusInfo;
    DWORD m_dwJobId = 0;
};
