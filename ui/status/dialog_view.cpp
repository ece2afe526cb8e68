#include "ui/status/dialog_view.h"

#include "core/app/app.h"
#include "core/app/current_user_key.h"
#include "core/base/desktop.h"
#include "core/config/promo_window.h"
#include "core/log/trace.h"
#include "ui/framework/gdi.h"
#include "ui/status/resource_ids.h"

namespace
{
constexpr wchar_t DISPLAY_TIPS_VALUE[] = L"DisplayTips";

// With its mark and its terminator, a right-to-left title takes MAX_PATH characters at most.
constexpr UINT MAX_MARKED_TITLE = MAX_PATH - 2;

void EnableButton(const CStatusViewBase& view, int id, bool enable)
{
    const int state = view.GetButtonState(id);
    view.SetButtonState(id, enable ? state | BUTTON_ENABLED : state & ~BUTTON_ENABLED);
}

RECT WindowRectOf(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

// In screen coordinates, on the monitor of the foreground window.
int WorkAreaBottom()
{
    const POINT end = GetForegroundMonitorWorkEnd();
    const bool secondary = end.x != 0 || end.y != 0;
    if (secondary && end.y > GetForegroundMonitorWorkOrigin().y)
        return end.y;
    return GetPrimaryWorkSize().cy;
}
} // namespace

CDialogView::CDialogView()
    : m_pMaintenanceTankView(CreateMaintenanceTankView()),
      m_views{&m_StatusView, &m_ProgressView, &m_SupportView,     &m_InkTankView, m_pMaintenanceTankView.get(),
              &m_ButtonView, &m_TipView,      &m_SimpleStatusView}
{
}

bool CDialogView::Initialize(HWND window, HMODULE module)
{
    m_hWnd = window;
    for (CStatusViewBase* view : m_views)
    {
        if (!view->Initialize(window, module))
            return false;
    }
    m_TipView.SetProgressView(&m_ProgressView);

    CRegistryKey key = OpenCurrentUserKey(KEY_ALL_ACCESS, OPEN_OR_CREATE_KEY);
    m_TipView.SetDisplayTips(key.GetDWORD(DISPLAY_TIPS_VALUE, FALSE) != FALSE);

    m_size = {Width(WindowRectOf(window)), ClientOrigin().y};
    m_uMainButtonId = IDS_OK;
    m_uSubButtonId = 0;
    return true;
}

void CDialogView::Uninitialize()
{
    for (CStatusViewBase* view : m_views)
        view->Uninitialize();
    m_InkInfoDlg.CloseWindow();
}

bool CDialogView::ShowWindow(int command)
{
    if (command == SW_SHOW || command == SW_HIDE)
        m_bVisible = command == SW_SHOW;
    if (command == SW_SHOW && m_type == WMX_DLGTYPE_HIDEPROGRESS)
        command = SW_HIDE;
    return ::ShowWindow(m_hWnd, command);
}

bool CDialogView::ShowByDialogType(DialogType type) const
{
    if (!m_bVisible)
        return false;

    constexpr UINT SHOW_IN_PLACE = SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW;
    switch (type != WMX_DLGTYPE_NONE ? type : m_type)
    {
    case WMX_DLGTYPE_HIDEPROGRESS:
        ::ShowWindow(m_hWnd, SW_HIDE);
        return true;
    case WMX_DLGTYPE_PROGRESS:
        // Above the other windows, but the user keeps the keyboard.
        ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
        SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SHOW_IN_PLACE | SWP_NOACTIVATE);
        SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SHOW_IN_PLACE | SWP_NOACTIVATE);
        break;
    default:
        SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SHOW_IN_PLACE | SWP_NOZORDER);
        SetForegroundWindow(m_hWnd);
    }
    ActivatePromoDlg(IDS_PROMO_DIALOG_TITLE, IDS_PROMO_DIALOG2_TITLE, GetApp().m_BaseInfo.m_csPrinterName);
    return true;
}

void CDialogView::LayoutViews()
{
    const POINT origin = ClientOrigin();
    int y = origin.y;
    for (CStatusViewBase* view : m_views)
    {
        if (!view->IsVisible())
            continue;
        view->MoveTo(origin.x, y);
        y += view->GetSize().cy;
    }

    // Windows may pad the frame beyond what its metric says.
    RECT frame = {0, 0, 0, y - origin.y};
    AdjustWindowRectEx(&frame, GetWindowLongW(m_hWnd, GWL_STYLE), FALSE, GetWindowLongW(m_hWnd, GWL_EXSTYLE));
    const RECT window = WindowRectOf(m_hWnd);
    m_size = {Width(window), Height(frame)};
    SetWindowPos(m_hWnd, nullptr, window.left, window.top, m_size.cx, m_size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(m_hWnd, nullptr, TRUE);
}

bool CDialogView::PositionAutoAdjust() const
{
    CTraceScope trace(L"CDialogView::PositionAutoAdjust");
    const RECT window = WindowRectOf(m_hWnd);
    const int overhang = window.bottom - WorkAreaBottom();
    if (overhang <= 0 || m_type == WMX_DLGTYPE_HIDEPROGRESS)
        return false;

    trace.Write(L"if(sys_height<rect.bottom):Hosei\r\n");
    trace.Write(L"nHoseiY:%d\r\n", overhang);
    SetWindowPos(m_hWnd, nullptr, window.left, window.top - overhang, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return true;
}

CString CDialogView::GetTitleText() const
{
    const CString& printer = GetApp().m_BaseInfo.m_csPrinterName;
    const CString& port = GetApp().m_BaseInfo.m_csPortName;
    switch (m_type)
    {
    case WMX_DLGTYPE_PROGRESS:
        return printer.IsEmpty() ? port : printer + L" - " + port;
    case WMX_DLGTYPE_ZMODE:
        return printer;
    default:
        return LoadResourceString(IDS_STATUS_MONITOR) + L" : " + (printer.IsEmpty() ? port : printer);
    }
}

void CDialogView::SetTitle(const CString& title) const
{
    if (IsResourceRtlReading())
        FormatString(L"%s%c", title.Left(MAX_MARKED_TITLE), LEFT_TO_RIGHT_MARK).SetWindowText(m_hWnd);
    else
        title.SetWindowText(m_hWnd);
}

void CDialogView::RestoreTitle(WPARAM sizeType) const
{
    if (sizeType == SIZE_RESTORED && m_hWnd)
        SetTitle(GetTitleText());
}

void CDialogView::EnableMainButtons(bool enable) const
{
    EnableButton(m_ButtonView, IDC_SUB_BTN, enable);
    EnableButton(m_ButtonView, IDOK, enable);
    EnableButton(m_SimpleStatusView, IDC_SIMPLE_MAIN_BTN, enable);
}

void CDialogView::EnableCancelButtons(bool enable) const
{
    EnableButton(m_ProgressView, IDC_PRNSTOP_BTN, enable);
    EnableButton(m_SimpleStatusView, IDC_SIMPLE_MAIN_BTN, enable);
}

void CDialogView::EnablePauseButton(bool enable) const
{
    EnableButton(m_ProgressView, IDC_PRNPAUSE_BTN, enable);
}

void CDialogView::ShowInkOrderButton(bool show)
{
    m_ButtonView.ShowInkOrderButton(show);
    m_ProgressView.ShowInkOrderButton(show);
}

void CDialogView::SetInkOrderButtonText(LPCWSTR text)
{
    m_ButtonView.SetInkOrderButtonText(text);
    m_ProgressView.SetInkOrderButtonText(text);
}

void CDialogView::SetDisplayTips(bool display)
{
    if (display == m_TipView.GetDisplayTips())
        return;
    m_TipView.SetDisplayTips(display);
    LayoutViews();

    CRegistryKey key = OpenCurrentUserKey(KEY_ALL_ACCESS, OPEN_OR_CREATE_KEY);
    key.SetDWORD(DISPLAY_TIPS_VALUE, display);
}

void CDialogView::OnCommand(int id, const DRAWITEMSTRUCT& item) const
{
    for (CStatusViewBase* view : m_views)
        view->OnCommand(id, item);
}
