/*
 * Shows a notice with an animated preview of the taskbar corner and records how the user answers.
 * WM_INITDIALOG sets up the picture's size, period and frames together with the text, and OK or
 * Cancel ends the dialog and counts that choice for the printer.
 */
#include "ui/status/entry_icon_dlg.h"

#include "core/app/app.h"
#include "core/app/usage_counters.h"
#include "core/log/trace.h"
#include "ui/preferences/resource_ids.h"
#include "ui/status/notice_resource_ids.h"

namespace
{
// The corner of the taskbar, with the icon and without it in turn.
constexpr UINT FRAMES[] = {IDB_TRAY_PREVIEW_STYLE0, IDB_TRAY_PREVIEW_OFF};
constexpr SIZE FRAME_SIZE = {105, 80};
constexpr UINT FRAME_PERIOD_MS = 1000;
} // namespace

CEntryIconDlg::CEntryIconDlg(HWND parent) : CNoticeDlg(IDD_ENTRY_ICON, parent) {}

void CEntryIconDlg::OnAttach(HWND window)
{
    m_Picture.Attach(GetDlgItem(window, IDC_ENTRY_ICON_PICTURE));
    m_Picture.SetResourceModule(GetBitmapModule());
}

INT_PTR CEntryIconDlg::DialogProc(UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
        OnInitDialog();

    // Messages other than WM_COMMAND give 0, which is neither IDOK nor IDCANCEL, so one test turns
    // them all away. WM_INITDIALOG also leaves with FALSE, which tells Windows not to set the
    // default focus.
    const int button = message == WM_COMMAND ? LOWORD(wParam) : 0;
    if (button != IDOK && button != IDCANCEL)
        return FALSE;
    EndDialog(button);
    CountUsage(button == IDOK ? USAGE_ENTRY_ICON_OK : USAGE_ENTRY_ICON_CANCEL, m_csPrinterName);
    return TRUE;
}

void CEntryIconDlg::OnInitDialog()
{
    const CTraceScope trace(L"CEntryIconDlg::OnInitDialog");
    m_Picture.SetImageSize(FRAME_SIZE.cx, FRAME_SIZE.cy);
    m_Picture.SetPeriod(FRAME_PERIOD_MS);
    m_Picture.SetImageSequence(FRAMES);
    Item(IDC_ENTRY_ICON_TEXT).SetResourceText(IDS_ENTRY_ICON_TEXT);
    ComeForward();
}
