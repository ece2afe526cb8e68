#pragma once

#include "ui/framework/animated_picture.h"
#include "ui/status/notice_dlg.h"

// Offers to put the printer's icon into the notification area. Ends with IDOK or IDCANCEL; the caller acts on that.
class CEntryIconDlg : public CNoticeDlg
{
public:
    explicit CEntryIconDlg(HWND parent = nullptr);

    // Whether the printer's dialog is open, in any process.
    static bool MultiEntryIconDlgCheck(LPCWSTR printerName) { return IsMutexHeld(MUTEX_FORMAT, printerName); }
    // To be kept while the dialog runs. Null when it is open already.
    static UniqueHandle CreateMutex(LPCWSTR printerName) { return TakeMutex(MUTEX_FORMAT, printerName); }

private:
    static constexpr wchar_t MUTEX_FORMAT[] = L"ENTRY_ICON_DLG_MUOBJNAME_%s";

    void OnAttach(HWND window) override;
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog();

    CAnimatedPicture m_Picture;
};
