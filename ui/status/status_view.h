#pragma once

#include "ui/framework/ellipsis_label.h"
#include "ui/status/status_view_base.h"

// The top band of the detail and pop-up forms: the status in a picture and in words, and the button that helps with it.
class CStatusView : public CStatusViewBase
{
public:
    bool Initialize(HWND window, HMODULE module) override;
    void Uninitialize() override { m_Picture.StopAnimation(); }

    // The pop-up names the document; the detail mode gives that room to the title. False for an unknown mode.
    bool SetMode(ViewMode mode) override;

    void SetViewStatus(const CPrinterStatus& status, const CProgressInfo& progress) override;

    // Keeps the troubleshooting button disabled, whatever is shown meanwhile, until it is unlocked.
    void LockTroubleButton(bool lock);

private:
    void EnableControls(bool enable) override;
    void ShowControls(bool show) override;
    void MoveControls(SIZE offset) override;
    CWndObject FindButton(int id) const override;

    void UpdateTroubleButton(TroubleType type);
    void EnableTroubleControls(bool enable) const;

    CAnimatedPicture m_Logo;
    CAnimatedPicture m_Picture;
    CEllipsisLabel m_Document;
    CString m_csTitle;
    bool m_bOffersHelp = false;
    bool m_bTroubleLocked = false;
    RECT m_rcTitle = {};
    RECT m_rcDetailTitle = {};
    UniqueFont m_messageFont;
    UINT m_uBlinkIconId = 0;
};
