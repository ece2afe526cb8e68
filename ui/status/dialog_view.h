#pragma once

#include "comm/jobs/progress_info.h"
#include "ui/alerts/ink_info_dlg.h"
#include "ui/status/button_view.h"
#include "ui/status/dialog_type.h"
#include "ui/status/ink_tank_view.h"
#include "ui/status/maintenance_tank_view.h"
#include "ui/status/progress_view.h"
#include "ui/status/simple_status_view.h"
#include "ui/status/status_view.h"
#include "ui/status/support_view.h"
#include "ui/status/tip_view.h"

#include <windows.h>

#include <array>
#include <memory>

enum JobMatch
{
    JOB_MATCH_NO_JOB = 0, // the window follows no job
    JOB_MATCH_SAME = 1,
    JOB_MATCH_OTHER = 2,
};

// The content of the status window: it stacks the views that the current form needs and passes each status to them.
// Build it while the driver's resource library is loaded and before the window exists; destroy it after the window.
class CDialogView
{
public:
    CDialogView();

    // `module` is the resource library.
    bool Initialize(HWND window, HMODULE module);
    void Uninitialize();

    // Sets the form up and shows it as ShowByDialogType does. Gives the previous type.
    DialogType ChangeDialogType(DialogType type);
    DialogType GetDialogType() const { return m_type; }

    // After SW_HIDE no change of form shows the window, until SW_SHOW. The hidden progress form never shows.
    bool ShowWindow(int command);
    bool IsVisible() const { return m_bVisible; }

    // Brings the window forward, or hides it, as suits the type (by default the current one). False after SW_HIDE.
    bool ShowByDialogType(DialogType type = WMX_DLGTYPE_NONE) const;

    // Stacks the visible views and fits the window to them.
    void LayoutViews();
    // The window's size as last laid out.
    SIZE GetWindowSize() const { return m_size; }
    // Moves the window up when it reaches below the work area, and tells whether it did.
    bool PositionAutoAdjust() const;

    CString GetTitleText() const;
    // Sets the window's caption, with the mark that a right-to-left resource library needs.
    void SetTitle(const CString& title) const;
    // For WM_SIZE: a restored window no longer shows the job's percentage in its caption.
    void RestoreTitle(WPARAM sizeType) const;

    // Shows the status, after rewording one that misleads as it stands. Does nothing without a status.
    void SetViewStatus(CPrinterStatus* status, const CProgressInfo& progress);

    // Whether the printer works on the job that the window follows.
    static JobMatch CompareJobID(const CPrinterStatus& status, const CProgressInfo& progress);

    // The ids of the buttons' captions, which tell what a press means; 0 for no button.
    UINT GetMainButtonId() const { return m_uMainButtonId; }
    UINT GetSubButtonId() const { return m_uSubButtonId; }
    // The last status asked for a button that stops the job, but the window follows none.
    bool HasNoJobData() const { return m_bNoJobData; }

    void EnableMainButtons(bool enable) const;
    void EnableCancelButtons(bool enable) const;
    void EnablePauseButton(bool enable) const;
    void LockTroubleButton(bool lock) { m_StatusView.LockTroubleButton(lock); }

    // What these four set shows with the next change of form.
    void SetSupportButtonState(bool enabled, bool shown) { m_SupportView.SetSupportButtonState(enabled, shown); }
    void ShowInkOrderButton(bool show);
    void SetInkTankViewCtrl(bool offered) { m_SupportView.SetInkTankViewCtrl(offered); }
    void ToggleInkTankViewState() { m_SupportView.ToggleInkTankViewState(); }

    void SetInkOrderButtonText(LPCWSTR text);
    void ChangeDispTcode(const CString& reply) const { m_InkTankView.ChangeDispTcode(reply); }

    // Unfolds or folds the tips, and keeps the choice in the printer's key.
    void SetDisplayTips(bool display);
    bool GetDisplayTips() const { return m_TipView.GetDisplayTips(); }
    // The help topic of the current tip; negative when there is none.
    int GetTipNumber() const { return m_TipView.GetTipNumber(); }

    // It is closed by Uninitialize, and by a change to any form but the detail one.
    CInkInfoDlg& GetInkInfoDlg() { return m_InkInfoDlg; }

    // For WM_DRAWITEM.
    void OnCommand(int id, const DRAWITEMSTRUCT& item) const;
    // For WM_CTLCOLORSTATIC of IDC_NON_GENUINE_TEXT.
    HBRUSH OnCtlColorInkTank(HDC dc, HWND control) const { return m_InkTankView.OnCtlColor(dc, control); }

private:
    struct Form;

    void SetUpViews(const Form& form);
    void SetUpSystemMenu(const Form& form) const;
    void EnableSystemCommand(UINT command, bool enable) const;
    bool MainButtonAllowsClose(bool offlineCancelToo) const;

    void ShowProgressInTitle(const CProgressInfo& progress) const;
    UINT ChooseMainButton(const CPrinterStatus& status, const CProgressInfo& progress);
    void UpdateButtons(const CPrinterStatus& status, const CProgressInfo& progress);

    CInkInfoDlg m_InkInfoDlg;
    CStatusView m_StatusView;
    CProgressView m_ProgressView;
    CInkTankView m_InkTankView;
    CTipView m_TipView;
    CSupportView m_SupportView;
    CButtonView m_ButtonView;
    CSimpleStatusView m_SimpleStatusView;
    const std::unique_ptr<CMaintenanceTankView> m_pMaintenanceTankView;
    const std::array<CStatusViewBase*, 8> m_views; // from the top of the window down

    HWND m_hWnd = nullptr;
    bool m_bVisible = true;
    DialogType m_type = WMX_DLGTYPE_NONE;
    SIZE m_size = {};
    UINT m_uMainButtonId = 0;
    UINT m_uSubButtonId = 0;
    bool m_bNoJobData = false;
};
