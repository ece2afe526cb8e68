#pragma once

#include "ui/framework/ellipsis_label.h"
#include "ui/framework/progress_bar.h"
#include "ui/status/ink_order_button.h"
#include "ui/status/status_view_base.h"

#include <array>

// The job being printed: its name, paper, pages and time, and the buttons that pause and cancel it.
class CProgressView : public CStatusViewBase
{
public:
    bool Initialize(HWND window, HMODULE module) override;
    void Uninitialize() override { m_Picture.StopAnimation(); }
    void SetViewStatus(const CPrinterStatus& status, const CProgressInfo& progress) override;
    void OnCommand(int id, const DRAWITEMSTRUCT& item) override;

    void ShowInkOrderButton(bool show) { m_InkOrder.SetOffered(show); }
    void SetInkOrderButtonText(LPCWSTR text) { m_InkOrder.SetCaption(text); }

    // The buttons stand in the band of the tip view, which moves them with itself.
    void MoveButtons(SIZE offset) const;

private:
    void EnableControls(bool enable) override;
    void ShowControls(bool show) override;
    void MoveControls(SIZE offset) override;
    CWndObject FindButton(int id) const override;

    void ClearProgress();
    void UpdateProgress(const PM_JOB_INFO& job);
    void UpdatePaper(const PM_JOB_INFO& job);
    void UpdateBar(KOM_COUNT progress);
    void UpdatePauseButton(bool paused);

    CAnimatedPicture m_Logo;
    CAnimatedPicture m_Picture;
    CEllipsisLabel m_Document;
    CProgressBar m_Bar;
    CInkOrderButton m_InkOrder;
    std::array<WORD, 3> m_paperCodes = {}; // source, type and size of the paper that is named
};
