// The status window's side of the cartridge information dialog.

#include "ui/status/detail.h"

#include "core/config/csic_settings.h"

namespace
{
// Null when the status does not come from this printer.
const CStatusBuff* GetCartridgeRecord(const CPrinterStatus* status)
{
    if (!status || IsCommunicationError(status->RealStatusNo()) || status->RealStatusNo() == STATUSNO_OTHER_PRINTER)
        return nullptr;
    return status->GetStatusBuff();
}
} // namespace

void CDetail::OnCsicInfoBtn()
{
    if (m_DialogView.GetInkInfoDlg().Reopen() || m_CsicInfoThread.IsRunning())
        return;

    // The thread gets a copy, for the window goes on replacing its status.
    const CStatusBuff* record = GetCartridgeRecord(m_pPrinterStatus.get());
    m_CsicInfoThread.Start([this, copy = record ? std::optional(*record) : std::nullopt] { CsicInfoBtnMain(copy); });
}

void CDetail::CsicInfoBtnMain(const std::optional<CStatusBuff>& record)
{
    const CTraceScope trace(L"CDetail:CsicInfoBtnPrinterMain");
    CInkInfoDlg& dialog = m_DialogView.GetInkInfoDlg();
    if (!JudgesCartridgesItself())
        dialog.DoModal(m_csProfileName, m_csPrinterName, std::nullopt);
    else if (record)
        dialog.DoModal(m_csProfileName, m_csPrinterName, record->m_wInkCode, record->m_dwLogoResult);
    else
        dialog.DoModal(m_csProfileName, m_csPrinterName, std::nullopt, DWORD_NOT_REPORTED);
}

void CDetail::RefreshInkInfoIcons()
{
    if (const CStatusBuff* record = GetCartridgeRecord(m_pPrinterStatus.get()))
        m_DialogView.GetInkInfoDlg().SetInkIcon(record->m_wInkCode);
}
