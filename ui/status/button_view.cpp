#include "ui/status/button_view.h"

#include "ui/status/resource_ids.h"

namespace
{
// WM_NEXTDLGCTL's wParam.
constexpr WPARAM PREVIOUS_CONTROL = 1;
} // namespace

bool CButtonView::Initialize(HWND window, HMODULE module)
{
    CStatusViewBase::Initialize(window, module);
    m_InkOrder.Initialize(Item(IDC_INKORDER_BTN).GetHwnd());
    SetBand(TopOf(IDC_INKTANK_END), TakeMarker(IDC_BUTTON_END));
    return true;
}

bool CButtonView::SetFocus()
{
    if (!IsEnabled() || !IsVisible() || !HasMainButton())
        return false;
    // A pop-up interrupts the user's typing, which must not cancel the job. Until its sub button shows, the focus
    // waits on the main button, from which the sub button takes it over; left elsewhere, on a meter say, it would
    // step back from there to some other button.
    if (m_mode == VIEW_MODE_POPUP && FocusIfVisible(IDC_SUB_BTN))
        return true;
    return FocusIfVisible(IDOK);
}

void CButtonView::OnCommand(int id, const DRAWITEMSTRUCT& item)
{
    if (id == IDC_INKORDER_BTN)
        m_InkOrder.DrawItem(item);
}

void CButtonView::SetButtonCondition(UINT mainId, UINT subId)
{
    m_bMainShown = SetCaption(IDOK, mainId);
    m_bSubShown = SetCaption(IDC_SUB_BTN, subId);
    if (m_bSubShown && subId != IDS_INK_OFFLINE_CANCEL)
        SendMessageW(m_hWnd, WM_NEXTDLGCTL, PREVIOUS_CONTROL, FALSE);
}

bool CButtonView::SetCaption(int buttonId, UINT captionId) const
{
    const CString caption = captionId != 0 ? LoadResourceString(captionId) : CString();
    const bool shown = !caption.IsEmpty();
    const CWndObject button = Item(buttonId);
    button.EnableWindow(shown);
    button.Show(shown);
    button.SetWindowText(caption);
    return shown;
}

void CButtonView::EnableControls(bool enable)
{
    Item(IDOK).EnableWindow(enable && HasMainButton() && m_bMainShown);
    Item(IDC_SUB_BTN).EnableWindow(enable && HasAllButtons() && m_bSubShown);
    m_InkOrder.EnableWindow(enable);
    Item(IDC_QUEUE_BTN).EnableWindow(enable && m_mode != VIEW_MODE_ZOOM);
}

void CButtonView::ShowControls(bool show)
{
    Item(IDOK).Show(show && HasMainButton() && m_bMainShown);
    Item(IDC_SUB_BTN).Show(show && HasAllButtons() && m_bSubShown);
    m_InkOrder.ShowIfOffered(show && HasMainButton());
    Item(IDC_QUEUE_BTN).Show(show && HasAllButtons());
}

void CButtonView::MoveControls(SIZE offset)
{
    MoveItems({IDC_SUB_BTN, IDOK, IDC_INKORDER_BTN, IDC_QUEUE_BTN}, offset);
}

CWndObject CButtonView::FindButton(int id) const
{
    return ItemAmong({IDOK, IDC_SUB_BTN}, id == IDC_PRNCANCEL_BTN ? IDC_SUB_BTN : id);
}
