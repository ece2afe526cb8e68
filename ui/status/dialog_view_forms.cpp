// How CDialogView sets up each form of the status window.

#include "ui/status/dialog_view.h"

#include "core/app/model_info.h"
#include "core/log/trace.h"
#include "ui/status/resource_ids.h"

#include <utility>

namespace
{
enum Presence
{
    OFF,    // hidden and disabled
    ON,     // shown and enabled
    HIDDEN, // follows the statuses unseen, ready for the details button
    INERT,  // takes its room in a window that is not shown
};

struct ViewSetup
{
    Presence presence = OFF;
    ViewMode mode = VIEW_MODE_NONE; // none: the view keeps its mode
};

void SetUp(CStatusViewBase& view, ViewSetup setup, bool mayShow = true)
{
    if (setup.mode != VIEW_MODE_NONE)
        view.SetMode(setup.mode);
    view.ShowWindow(mayShow && (setup.presence == ON || setup.presence == INERT));
    view.EnableWindow(setup.presence == ON || setup.presence == HIDDEN);
}
} // namespace

struct CDialogView::Form
{
    static Form Of(DialogType type);

    LPCWSTR name;
    ViewSetup status;
    ViewSetup progress;
    ViewSetup support;
    ViewSetup inkTanks;
    ViewSetup buttons;
    ViewSetup tips;
    ViewSetup boxes;
    ViewSetup simple;
    bool followsJob = false; // can be minimized but not closed, and its ink levels fold away
    bool neverStops = false; // the main button does not take a Stop over from another form
};

CDialogView::Form CDialogView::Form::Of(DialogType type)
{
    switch (type)
    {
    case WMX_DLGTYPE_POPUP:
        return {.name = L"WMX_DLGTYPE_POPUP",
                .status = {ON, VIEW_MODE_POPUP},
                .support = {ON, VIEW_MODE_POPUP},
                .inkTanks = {ON, AlwaysRecommendsGenuineInk() ? VIEW_MODE_DETAIL : VIEW_MODE_POPUP},
                .buttons = {ON, VIEW_MODE_POPUP},
                .boxes = {ON}};
    case WMX_DLGTYPE_PROGRESS:
        return {.name = L"WMX_DLGTYPE_PROGRESS",
                .status = {OFF, VIEW_MODE_POPUP},
                .progress = {ON},
                .support = {ON, VIEW_MODE_PROGRESS},
                .inkTanks = {ON, VIEW_MODE_POPUP},
                .buttons = {OFF, VIEW_MODE_PROGRESS},
                .tips = {ON},
                .followsJob = true};
    case WMX_DLGTYPE_HIDEPROGRESS:
        return {.name = L"WMX_DLGTYPE_HIDEPROGRESS",
                .status = {OFF, VIEW_MODE_POPUP},
                .progress = {INERT},
                .support = {INERT, VIEW_MODE_HIDDEN},
                .inkTanks = {INERT, VIEW_MODE_HIDDEN},
                .buttons = {OFF, VIEW_MODE_HIDDEN},
                .tips = {INERT},
                .followsJob = true};
    case WMX_DLGTYPE_SIMPLE:
    case WMX_DLGTYPE_SIMPLEPOPUP:
        return {.name = L"WMX_DLGTYPE_SIMPLE(WMX_DLGTYPE_SIMPLEPOPUP)",
                .status = {HIDDEN},
                .support = {HIDDEN},
                .inkTanks = {HIDDEN, VIEW_MODE_DETAIL},
                .buttons = {HIDDEN, VIEW_MODE_DETAIL},
                .boxes = {HIDDEN},
                .simple = {ON}};
    case WMX_DLGTYPE_ZMODE:
        return {.name = L"WMX_DLGTYPE_ZMODE",
                .status = {OFF, VIEW_MODE_DETAIL},
                .support = {OFF, VIEW_MODE_DETAIL},
                .inkTanks = {ON, VIEW_MODE_DETAIL},
                .buttons = {ON, VIEW_MODE_ZOOM},
                .neverStops = true};
    default:
        return {.name = L"WMX_DLGTYPE_DETAIL",
                .status = {ON, VIEW_MODE_DETAIL},
                .support = {ON, VIEW_MODE_DETAIL},
                .inkTanks = {ON, VIEW_MODE_DETAIL},
                .buttons = {ON, VIEW_MODE_DETAIL},
                .boxes = {ON},
                .neverStops = true};
    }
}

DialogType CDialogView::ChangeDialogType(DialogType type)
{
    CTraceScope trace(L"CDialogView::ChangeDialogType");
    if (type == m_type && m_SupportView.GetInkTankViewState() == m_InkTankView.IsVisible())
    {
        trace.Write(L"Same dialog type : %d\n", type);
        return m_type;
    }

    const DialogType previous = std::exchange(m_type, type);
    const Form form = Form::Of(type);
    SetTitle(GetTitleText());
    SetUpViews(form);
    SetUpSystemMenu(form);
    trace.Write(L"Dialog type : %s\n", form.name);

    if (IsIconic(m_hWnd))
        ::ShowWindow(m_hWnd, SW_RESTORE);
    if (type != WMX_DLGTYPE_DETAIL)
        m_InkInfoDlg.CloseWindow();
    LayoutViews();
    PositionAutoAdjust();
    ShowByDialogType(type);
    if (IsSimpleForm(type))
        m_SimpleStatusView.SetFocus();
    else if (type != WMX_DLGTYPE_PROGRESS)
        m_ButtonView.SetFocus();
    return previous;
}

void CDialogView::SetUpViews(const Form& form)
{
    if (form.neverStops && m_uMainButtonId == IDS_STOP)
        m_uMainButtonId = IDS_OK;

    SetUp(m_StatusView, form.status);
    SetUp(m_ProgressView, form.progress);
    SetUp(m_SupportView, form.support);
    SetUp(m_InkTankView, form.inkTanks, !form.followsJob || m_SupportView.GetInkTankViewState());
    SetUp(m_ButtonView, form.buttons);
    if (form.buttons.presence == ON)
        m_ButtonView.SetButtonCondition(m_uMainButtonId, m_uSubButtonId);
    SetUp(m_TipView, form.tips);
    SetUp(*m_pMaintenanceTankView, form.boxes);
    SetUp(m_SimpleStatusView, form.simple);
    m_SimpleStatusView.SetMainButton(m_uMainButtonId);
}

void CDialogView::SetUpSystemMenu(const Form& form) const
{
    EnableSystemCommand(SC_CLOSE, !form.followsJob && MainButtonAllowsClose(m_type == WMX_DLGTYPE_POPUP));
    EnableSystemCommand(SC_MINIMIZE, form.followsJob);
    const LONG style = GetWindowLongW(m_hWnd, GWL_STYLE);
    SetWindowLongW(m_hWnd, GWL_STYLE, form.followsJob ? style | WS_MINIMIZEBOX : style & ~WS_MINIMIZEBOX);
}

void CDialogView::EnableSystemCommand(UINT command, bool enable) const
{
    EnableMenuItem(GetSystemMenu(m_hWnd, FALSE), command, enable ? MF_ENABLED : MF_GRAYED);
}

bool CDialogView::MainButtonAllowsClose(bool offlineCancelToo) const
{
    if (m_uMainButtonId == IDS_INK_OFFLINE_CANCEL)
        return offlineCancelToo && GetCompileSw().offlineCancelOnMainButton == SWITCH_ON;
    return m_uMainButtonId == IDS_OK;
}
