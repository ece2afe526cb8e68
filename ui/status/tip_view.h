#pragma once

#include "ui/framework/window_subclass.h"
#include "ui/status/status_view_base.h"
#include "ui/status/tip_list.h"

class CProgressView;

// One tip at a time, below the progress of a job. The user can fold the tip away.
class CTipView : public CStatusViewBase, private CWindowSubclass
{
public:
    static constexpr int NO_TIP = -1;

    bool Initialize(HWND window, HMODULE module) override;
    void Uninitialize() override { KillTipTimer(); }
    SIZE GetSize() const override;
    void SetViewStatus(const CPrinterStatus& status, const CProgressInfo& progress) override;

    // The view whose buttons stand in this band.
    void SetProgressView(const CProgressView* view) { m_pProgressView = view; }

    void SetDisplayTips(bool display);
    bool GetDisplayTips() const { return m_bDisplayTips; }

    // The current tip and the number of its help topic; empty and NO_TIP when there is none.
    CString GetTipString() const;
    int GetTipNumber() const;

private:
    void EnableControls(bool enable) override;
    void ShowControls(bool show) override;
    void MoveControls(SIZE offset) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void LoadTips();
    void UpdateTipList(UINT wanted);
    void FollowInkLevels(const CStatusBuff& record);
    void FollowCartridges(InkStateType state);

    void StartTipTimer();
    void StopTipTimer();
    void KillTipTimer();
    void OnTimer(UINT_PTR timerId);
    void ChangeNextTip();
    void ShowNextTip();

    CTipList m_TipList;
    int m_iNowIndex = NO_TIP;
    UINT m_uConditions = 0; // the conditions that hold, whether or not the resource library has their tips
    bool m_bDisplayTips = false;
    int m_iFoldedHeight = 0;
    UINT_PTR m_uTimerId = 0;
    int m_iTicksLeft = 0;
    std::optional<DWORD> m_lastJobId;
    bool m_bJobEndsSoon = false;
    const CProgressView* m_pProgressView = nullptr;
};
