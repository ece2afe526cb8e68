#pragma once

#include "ui/alerts/csic_warning_flow.h"

// Answers a job that waits for the cartridge check, with a warning when one is due.
class CCsicWaitDialog : public CCsicWarningFlow
{
public:
    explicit CCsicWaitDialog(HWND parent = nullptr);

    // Gives IDOK: send the replacement reset and go on; IDCANCEL: cancel the job; or IDSTCHANGE.
    int DoModal(const CString& printerName, const CString& profileFile, CProgressMeter* meter);

    // Both are about the warning dialog, while one runs.
    bool IsCSICWindowVisible() const;
    void ShowCSICWindow(int command) const;

    // The status window, to which the warning dialog hands a job's next wait.
    HWND m_hForwardWnd = nullptr;

private:
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnUnwind() override;

    int OnInitDialog();
    int DispErrorAndSendEXCmd(uint32_t flaggedInks);

    CProgressMeter* m_pProgressMeter = nullptr;
};
