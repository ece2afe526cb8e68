#pragma once

#include "ui/alerts/status_alert_dlg.h"

struct PaperPathForm;

// Tells that the job cannot be printed on the paper path that is set. It reads the status once, and shows only when
// that confirms it.
class CPaperPathAlertDlg : public CStatusAlertDlg
{
protected:
    enum class Failure
    {
        NotRead,
        BadReply,
    };

    explicit CPaperPathAlertDlg(const PaperPathForm& path);

    void OnInitDialog() override;
    virtual void OnFailure(Failure failure) = 0;

private:
    void OnResultKXStatus(int result) final;

    const PaperPathForm& m_path;
};

class CRollPaperAlertDlg : public CPaperPathAlertDlg
{
public:
    CRollPaperAlertDlg();

private:
    void OnInitDialog() override;
    void OnFailure(Failure failure) override;

    int m_nRetryCount = 0;
};

class CPhotoAlertDlg : public CPaperPathAlertDlg
{
public:
    CPhotoAlertDlg();

private:
    void OnFailure(Failure) override { EndDialog(IDOK); }
};
