#pragma once

#include "ui/status/ink_order_button.h"
#include "ui/status/status_view_base.h"

// The row of buttons in the detail, pop-up and zoom forms.
class CButtonView : public CStatusViewBase
{
public:
    bool Initialize(HWND window, HMODULE module) override;
    bool SetFocus() override;
    void OnCommand(int id, const DRAWITEMSTRUCT& item) override;

    // Gives the main and the sub button the captions with these ids. A button without a caption is hidden.
    void SetButtonCondition(UINT mainId, UINT subId);

    void ShowInkOrderButton(bool show) { m_InkOrder.SetOffered(show); }
    void SetInkOrderButtonText(LPCWSTR text) { m_InkOrder.SetCaption(text); }

private:
    void EnableControls(bool enable) override;
    void ShowControls(bool show) override;
    void MoveControls(SIZE offset) override;
    CWndObject FindButton(int id) const override;

    bool HasAllButtons() const { return m_mode == VIEW_MODE_POPUP || m_mode == VIEW_MODE_DETAIL; }
    bool HasMainButton() const { return HasAllButtons() || m_mode == VIEW_MODE_ZOOM; }
    bool SetCaption(int buttonId, UINT captionId) const;

    CInkOrderButton m_InkOrder;
    bool m_bMainShown = true;
    bool m_bSubShown = false;
};
