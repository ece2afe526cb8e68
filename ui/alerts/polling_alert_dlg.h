#pragma once

#include "ui/alerts/status_alert_dlg.h"

// An alert that polls the printer for as long as it runs, and judges each status.
class CPollingAlertDlg : public CStatusAlertDlg
{
public:
    // The port names a printer that has no name.
    int DoModal(LPCWSTR printerName, LPCWSTR portName, LPCWSTR modelId, CProgressMeter* meter, DWORD jobId);

protected:
    CPollingAlertDlg(const AlertForm& form, KOM_WAIT reason, LPCWSTR traceName);

    // Starts the polling, unless it ends the dialog.
    void OnInitDialog() override;

    virtual void OnStatusRecord(const CStatusBuff& record) = 0;
    // The status could not be read or decoded. Once the dialog shows, failures are passed over.
    virtual void OnFailureWhileHidden() = 0;

    CString m_csPrinterName;

private:
    bool OnMessage(UINT message, WPARAM wParam) final;
    void OnResultKXStatus(int result) final;
    void DeleteObj() final;
    void OnFailure();

    const KOM_WAIT m_reason;
    const LPCWSTR m_traceName;
    std::unique_ptr<CDetailKxStatus> m_pStatusSource;
    CString m_csModelID;
    CString m_csPortName;
};
