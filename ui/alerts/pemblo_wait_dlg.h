#pragma once

#include "ui/alerts/csic_warning_flow.h"

#include <k_rn73w2.h>

// The cartridge check that a driver asks for, outside any job.
class CPembloWaitDlg : public CCsicWarningFlow
{
public:
    explicit CPembloWaitDlg(HWND parent = nullptr);

    // Gives IDCANCEL when the user stopped in the warning, else IDOK. When its window cannot be created it checks all
    // the same, but warns of nothing.
    int DoModal(const CString& printerName);

    // A WMX_CSIC_ code. The two below mean something only for WMX_CSIC_OK.
    int GetResultCode() const { return m_nResult; }
    const WMX_CSIC_RESULT& GetSummary() const { return m_summary; }
    std::span<const WMX_CSIC_INK> GetInks() const { return m_inks; }

private:
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnUnwind() override;

    int OnInitDialog();
    void TakeInkCodes(const CTraceScope& trace, const CPrinterStatus& status);
    int DispError(uint32_t flaggedInks);

    int m_nResult = WMX_CSIC_OK;
    WMX_CSIC_RESULT m_summary = {.bError = FALSE, .nAnswer = IDOK};
    std::array<WMX_CSIC_INK, WMX_CSIC_MAX_INKS> m_inks = {};
};
