/*
 * Limits a dialog to one per printer by a named mutex, and stores the printer's name for the
 * dialog's own use.
 */
#include "ui/status/notice_dlg.h"

#include "core/base/object_names.h"
#include "core/config/promo_window.h"
#include "ui/status/resource_ids.h"

namespace
{
CString MutexName(LPCWSTR nameFormat, LPCWSTR printerName)
{
    // A backslash has a special meaning in a mutex name, so \\server\printer becomes
    // __server_printer.
    return FormatString(nameFormat, ReplaceBackslashes(printerName, L'_'));
}
} // namespace

int CNoticeDlg::DoModal(LPCWSTR printerName)
{
    // Stored first, because the base call returns only after the dialog has closed.
    m_csPrinterName = printerName;
    return CModalDialog::DoModal();
}

bool CNoticeDlg::IsMutexHeld(LPCWSTR nameFormat, LPCWSTR printerName)
{
    return printerName && MutexExists(MutexName(nameFormat, printerName));
}

UniqueHandle CNoticeDlg::TakeMutex(LPCWSTR nameFormat, LPCWSTR printerName)
{
    return ClaimMutex(MutexName(nameFormat, printerName)).mutex;
}

void CNoticeDlg::ComeForward() const
{
    BringToForeground();
    ActivatePromoDlg(IDS_PROMO_DIALOG_TITLE, IDS_PROMO_DIALOG2_TITLE, m_csPrinterName);
}
