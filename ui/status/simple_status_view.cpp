/*
 * Shows the printer's status as one message with an icon, and a main button whose caption is
 * chosen from outside. Initialize loads both icons and the message font once, and SetViewStatus
 * then only picks between them. Enabling, showing and moving are driven by the base class and
 * cover the same list of controls.
 */
#include "ui/status/simple_status_view.h"

#include "ui/status/resource_ids.h"

namespace
{
constexpr auto SIMPLE_CONTROLS = {IDC_SIMPLE_MAIN_BTN, IDC_SIMPLE_ICON, IDC_SIMPLE_MESSAGE, IDC_SIMPLE_QUEUE_BTN,
                                  IDC_SHOWDETAIL_BTN};
}

bool CSimpleStatusView::Initialize(HWND window, HMODULE module)
{
    CStatusViewBase::Initialize(window, module);
    m_hErrorIcon = LoadViewIcon(IDI_SIMPLE_ERROR);
    m_hWarningIcon = LoadViewIcon(IDI_SIMPLE_WARNING);
    m_messageFont = ApplyMessageFont(IDC_SIMPLE_MESSAGE);
    // The band begins at the marker that ends the progress view and takes the rest of the window.
    SetBand(TopOf(IDC_PROGRESS_END), WindowBottom());
    return true;
}

bool CSimpleStatusView::SetFocus()
{
    return FocusIfVisible(IDC_SIMPLE_MAIN_BTN);
}

void CSimpleStatusView::SetViewStatus(const CPrinterStatus& status, const CProgressInfo&)
{
    Item(IDC_SIMPLE_MESSAGE).SetWindowText(status.ReplacePaperPlaceholders());

    const uint32_t kind = status.GetStatusParams().iconKind;
    // Other kinds clear the icon. If the icon for an error or a warning could not be loaded, the
    // previous one stays.
    if (kind != ICON_KIND_ERROR && kind != ICON_KIND_WARNING)
        SetItemIcon(IDC_SIMPLE_ICON, nullptr);
    else if (const HICON icon = kind == ICON_KIND_ERROR ? m_hErrorIcon : m_hWarningIcon)
        SetItemIcon(IDC_SIMPLE_ICON, icon);
}

void CSimpleStatusView::SetMainButton(UINT mainId) const
{
    CString caption;
    if (mainId == 0 || !caption.LoadString(mainId) || !IsVisible())
        return;
    const CWndObject button = Item(IDC_SIMPLE_MAIN_BTN);
    // Enabled whatever the view's own enabled state is; only its visibility was tested above.
    button.EnableWindow(true);
    button.Show(true);
    button.SetWindowText(caption);
}

void CSimpleStatusView::EnableControls(bool enable)
{
    EnableItems(SIMPLE_CONTROLS, enable);
}

void CSimpleStatusView::ShowControls(bool show)
{
    ShowItems(SIMPLE_CONTROLS, show);
}

void CSimpleStatusView::MoveControls(SIZE offset)
{
    MoveItems(SIMPLE_CONTROLS, offset);
}

CWndObject CSimpleStatusView::FindButton(int id) const
{
    return ItemAmong(SIMPLE_CONTROLS, id);
}
