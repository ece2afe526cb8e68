#pragma once

#include "core/base/string.h"
#include "ui/framework/dialog.h"

// A small modal dialog about one printer, of which there is at most one across all processes: whoever shows it holds
// a mutex named after the printer meanwhile.
class CNoticeDlg : public CModalDialog
{
public:
    int DoModal(LPCWSTR printerName);

protected:
    using CModalDialog::CModalDialog;

    static bool IsMutexHeld(LPCWSTR nameFormat, LPCWSTR printerName);
    // Null when somebody else holds it.
    static UniqueHandle TakeMutex(LPCWSTR nameFormat, LPCWSTR printerName);

    // In front of everything but the printer's promotion dialog.
    void ComeForward() const;

    CString m_csPrinterName;
};
