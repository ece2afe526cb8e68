#include "ui/status/support_view.h"

#include "core/app/app.h"
#include "core/log/trace.h"
#include "ui/status/resource_ids.h"

bool UsesAltSupportTexts()
{
    return GetApp().m_nLanguage == CK_SPxxxxApp::LANGUAGE_WITH_OWN_TEXTS;
}

bool CSupportView::Initialize(HWND window, HMODULE module)
{
    CStatusViewBase::Initialize(window, module);
    Item(IDC_SUPPORT_BTN).SetWindowText(LoadResourceString(UsesAltSupportTexts() ? IDS_SUPPORT_ALT : IDS_SUPPORT));
    m_hInkTankViewCtrlBtn = Item(IDC_INKTANKVIEW_CTRL_BTN).GetHwnd();
    SetInkTankViewCtrl(false);
    SetBand(TopOf(IDC_STATUS_END), TakeMarker(IDC_SUPPORT_END));
    return true;
}

void CSupportView::SetSupportButtonState(bool enabled, bool shown)
{
    m_bSupportEnabled = enabled;
    m_bSupportShown = shown;
}

void CSupportView::SetInkTankViewCtrl(bool offered)
{
    m_bInkTankViewCtrl = offered;
    m_bInkTankViewState = !offered;
}

void CSupportView::ToggleInkTankViewState()
{
    CTraceScope trace(L"CSupportView::ToggleInkTankViewState");
    m_bInkTankViewState = !m_bInkTankViewState;
    trace.Write(L"m_bInkTankViewState : %d\n", m_bInkTankViewState);
    SetInkTankViewCtrlButtonText();
}

void CSupportView::SetInkTankViewCtrlButtonText() const
{
    CTraceScope trace(L"CSupportView::SetInkTankViewCtrlButtonText");
    if (!m_hInkTankViewCtrlBtn)
        return;
    const CString caption = LoadResourceString(m_bInkTankViewState ? IDS_HIDE_INKTANK : IDS_SHOW_INKTANK);
    trace.Write(L"Button text : %s\n", caption);
    caption.SetWindowText(m_hInkTankViewCtrlBtn);
}

void CSupportView::EnableControls(bool enable)
{
    Item(IDC_SUPPORT_BTN).EnableWindow(enable && m_bSupportEnabled);
}

void CSupportView::ShowControls(bool show)
{
    CTraceScope trace(L"CSupportView::ShowWindow");
    Item(IDC_SUPPORT_BTN).Show(show && m_bSupportShown);
    if (!m_hInkTankViewCtrlBtn)
        return;
    trace.Write(L"NULL != m_hInkTankViewCtrlBtn\n");
    const int command = show && m_bInkTankViewCtrl && m_mode == VIEW_MODE_PROGRESS ? SW_SHOW : SW_HIDE;
    trace.Write(L"nInkTankViewCtrlBtn : %d\n", command);
    ::ShowWindow(m_hInkTankViewCtrlBtn, command);
    SetInkTankViewCtrlButtonText();
}

void CSupportView::MoveControls(SIZE offset)
{
    MoveItems({IDC_SUPPORT_BTN}, offset);
}
