#pragma once

#include "ui/alerts/status_alert_dlg.h"
#include "ui/framework/animated_picture.h"

// Asks for the printed sheets to be put back for their second side. It takes the place of the status window, with
// which it registers as the wait dialog.
class CDoubleSidesDlg : public CStatusAlertDlg
{
public:
    CDoubleSidesDlg();

    void EndDialog(int code) override;

private:
    void OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam) override;
    void OnStop() override;
    void OnResultKXStChannel() override {}
    void OnMove() const;

    void PlaceOverStatusWindow() const;
    void SetUpText();
    bool JudgeRtlRightReading() const;
    // Null when the control cannot be made.
    HWND CreateRtlEdit() const;
    CString ComposeText() const;
    void ChangeEditStyle() const;

    const UniqueModule m_hRichEdit;
    bool m_bRegistered = false;
    HWND m_hEdit = nullptr;
    CAnimatedPicture m_picture;
};
