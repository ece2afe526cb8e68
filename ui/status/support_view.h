#pragma once

#include "ui/status/status_view_base.h"

// The support button, and the button that folds the ink levels away in the progress form.
class CSupportView : public CStatusViewBase
{
public:
    bool Initialize(HWND window, HMODULE module) override;

    // Takes effect with the next ShowWindow and EnableWindow.
    void SetSupportButtonState(bool enabled, bool shown);

    // Whether the model has the folding button. With it, the ink levels start folded away.
    void SetInkTankViewCtrl(bool offered);
    void ToggleInkTankViewState();

    // Whether the progress forms are to show the ink levels.
    bool GetInkTankViewState() const { return m_bInkTankViewState; }

private:
    void EnableControls(bool enable) override;
    void ShowControls(bool show) override;
    void MoveControls(SIZE offset) override;

    void SetInkTankViewCtrlButtonText() const;

    bool m_bSupportEnabled = false;
    bool m_bSupportShown = false;
    bool m_bInkTankViewCtrl = false;
    bool m_bInkTankViewState = true;
    HWND m_hInkTankViewCtrlBtn = nullptr;
};

// Whether the profile's language has its own words for the support page: the IDS_SUPPORT..._ALT texts.
bool UsesAltSupportTexts();
