#pragma once

#include "ui/status/status_view_base.h"

// The whole of the simple forms: the status in one sentence, and three buttons.
class CSimpleStatusView : public CStatusViewBase
{
public:
    bool Initialize(HWND window, HMODULE module) override;
    bool SetFocus() override;
    void SetViewStatus(const CPrinterStatus& status, const CProgressInfo& progress) override;

    // Gives the main button the caption with that id. Does nothing in a hidden view, or without such a caption.
    void SetMainButton(UINT mainId) const;

private:
    void EnableControls(bool enable) override;
    void ShowControls(bool show) override;
    void MoveControls(SIZE offset) override;
    CWndObject FindButton(int id) const override;

    UniqueFont m_messageFont;
    HICON m_hErrorIcon = nullptr;
    HICON m_hWarningIcon = nullptr;
};
