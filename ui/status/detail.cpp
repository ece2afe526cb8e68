// Which handler of the status window gets which message.

#include "ui/status/detail.h"

#include "core/app/model_info.h"
#include "core/base/window_messages.h"
#include "ui/preferences/about_box.h"
#include "ui/status/resource_ids.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int LABELLED_INKS = 6;

// The labels that stand on the window's white ground.
constexpr int WHITE_CONTROLS[] = {
    IDC_STATUS_TITLE,      IDC_STATUS_DOCUMENT,   IDC_STATUS_MESSAGE,       IDC_TROUBLE_SHOOT_ICON,
    IDC_PROGRESS_DOCUMENT, IDC_PROGRESS_PAGES,    IDC_PROGRESS_TIME,        IDC_PROGRESS_PAPER,
    IDC_INKTANK_GROUP,     IDC_INKTANK_NOTE,      IDC_INKTANK_DETAIL_GROUP, IDC_NON_GENUINE_TEXT,
    IDC_MAINTENANCE_GROUP, IDC_MAINTENANCE_NAME1, IDC_MAINTENANCE_NAME2,    IDC_MAINTENANCE_TEXT,
    IDC_TIP_TEXT,          IDC_TIP_ICON,          IDC_SIMPLE_MESSAGE,       IDC_SIMPLE_ICON,
};

bool IsWhiteControl(int id)
{
    const auto isInkLabel = [id](int first) { return id >= first && id < first + LABELLED_INKS; };
    return isInkLabel(IDC_INK_CODE_FIRST) || isInkLabel(IDC_INK_NAME_FIRST) || std::ranges::count(WHITE_CONTROLS, id);
}

ByteSpan BytesOf(const COPYDATASTRUCT* copy)
{
    return copy && copy->lpData ? AsBytes(copy->lpData, copy->cbData) : ByteSpan();
}
} // namespace

CDetail::CDetail(HWND parent) : CModelessDialog(IDD_DETAIL, parent) {}

INT_PTR CDetail::DialogProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_bPrimThreadEnd || IsEnding())
        return FALSE;

    switch (message)
    {
    case WM_INITDIALOG:
        OnInitDialog();
        return TRUE;
    case WM_CLOSE:
        OnClose();
        return FALSE;
    case WM_ENDSESSION:
        OnSystemEnd();
        return FALSE;
    case WM_POWERBROADCAST:
        if (wParam != PBT_APMSUSPEND)
            return TRUE;
        OnSystemEnd();
        return FALSE;

    case WM_COMMAND:
        OnCommand(LOWORD(wParam));
        return TRUE;
    case WM_SYSCOMMAND:
        OnSysCommand(wParam);
        return FALSE;
    case WM_COPYDATA:
        OnCopyData(BytesOf(reinterpret_cast<const COPYDATASTRUCT*>(lParam)));
        return TRUE;
    case WM_TIMER:
        OnTimer(wParam);
        return FALSE;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_ACTIVE && m_hWaitDlg && !IsWindowVisible(m_hWnd))
            SetForegroundWindow(m_hWaitDlg);
        return TRUE;

    case WM_MOVE:
        OnMove();
        return FALSE;
    case WM_MOVING:
        OnMoving(*reinterpret_cast<RECT*>(lParam));
        return TRUE;
    case WM_SIZE:
        OnSize(wParam);
        return TRUE;
    case WM_WINDOWPOSCHANGING:
        OnWindowPosChanging(*reinterpret_cast<WINDOWPOS*>(lParam));
        return FALSE;
    case WM_ENTERSIZEMOVE:
    case WM_EXITSIZEMOVE:
        m_bSizeMove = message == WM_ENTERSIZEMOVE;
        return TRUE;

    case WM_DRAWITEM:
        m_DialogView.OnCommand(static_cast<int>(wParam), *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_CTLCOLORDLG:
        return reinterpret_cast<HWND>(lParam) == m_hWnd ? reinterpret_cast<INT_PTR>(WhiteBrush()) : FALSE;
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<INT_PTR>(
            OnCtlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
    case WM_QUERYNEWPALETTE:
        InvalidateRect(m_hWnd, nullptr, TRUE);
        return TRUE;

    default:
        return OnPrivateMessage(message, wParam, lParam);
    }
}

bool CDetail::OnPrivateMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_USERADDJOB:
        OnUserAddJob(wParam, lParam);
        return true;
    case WM_USERDETAIL:
        OnUserDetail();
        return true;
    case WM_KXSENDREV:
        OnKxSendRev(static_cast<int>(wParam), lParam);
        return true;
    case WM_PROGRESSIF_STATUS:
        OnProgressIFStatus(wParam, lParam);
        return true;
    case WM_PROGRESSIF_WAIT:
        OnProgressIFWait(lParam);
        return true;
    case WM_PRINT_NOTIFY:
        OnPrintNotify();
        return true;
    case WM_RESULT_KXDEVICEID:
        OnResultKXDeviceID(static_cast<int>(wParam));
        return true;
    case WM_RESULT_KXSTCHANNEL:
        OnResultKXStChannel(static_cast<int>(wParam));
        return true;
    case WM_RESULT_KXSTATUS:
        OnResultKXStatus(static_cast<int>(wParam));
        return true;
    case WM_UPDATESTATUS:
        UpdateStatus(static_cast<CallReason>(wParam), lParam);
        return true;
    case WM_SETWAITDLG:
        m_hWaitDlg = reinterpret_cast<HWND>(lParam);
        return true;
    default:
        return false;
    }
}

void CDetail::OnSysCommand(WPARAM command)
{
    // The low four bits are Windows' own.
    constexpr WPARAM COMMAND_BITS = 0xFFF0;
    if ((command & COMMAND_BITS) == IDM_ABOUTBOX)
        CAboutBox(m_hWnd).DoModal();
}

void CDetail::OnCommand(int id)
{
    switch (id)
    {
    case IDOK:
    case IDC_SIMPLE_MAIN_BTN:
        return OnOK();
    case IDC_SHOWDETAIL_BTN:
        return OnShowDetailBtn();
    case IDC_CSICINFO_BTN:
        return OnCsicInfoBtn();
    case IDC_SUB_BTN:
        return OnSubBtn();
    case IDC_PRNSTOP_BTN:
        return OnPrnStopBtn();
    case IDC_PRNPAUSE_BTN:
        return OnPrnPauseBtn();
    case IDC_PRNCANCEL_BTN:
        return OnPrnCancelBtn();
    case IDC_TROUBLE_SHOOT_BTN:
        return OnTroubleShootBtn();
    case IDC_SERVICE_CALL_BTN:
        return OnServiceCallBtn();
    case IDC_TIP_BTN:
        return OnTipBtn();
    case IDC_TIP_HELP_BTN:
        return OnHelpBtn();
    case IDC_SUPPORT_BTN:
        return OnSupportBtn();
    case IDC_INKTANKVIEW_CTRL_BTN:
        return OnInkTankViewCtrlBtn();
    case IDC_INKORDER_BTN:
    case IDC_PROGRESS_INKORDER_BTN:
        return OnInkOrderBtn(id == IDC_PROGRESS_INKORDER_BTN);
    case IDC_QUEUE_BTN:
    case IDC_PROGRESS_QUEUE_BTN:
    case IDC_SIMPLE_QUEUE_BTN:
        return OnQueueBtn();
    }
}

void CDetail::OnTimer(UINT_PTR id)
{
    if (id == m_hGraceTimer)
        EndGracePeriod();
    else if (id == m_hWaitTimer)
    {
        PostMessageW(m_hWnd, WM_PROGRESSIF_WAIT, 0, std::exchange(m_dwDeferredJobId, 0));
        StopTimer(m_hWaitTimer);
    }
    else if (id == m_hProgressTimer)
        OnProgressTimer();
}

HBRUSH CDetail::OnCtlColorStatic(HDC dc, HWND control) const
{
    const int id = GetDlgCtrlID(control);
    if (id == IDC_INKORDER_BTN)
        return m_hHighlightBrush.get();
    if (id == IDC_NON_GENUINE_TEXT && GetPrinterDependInfoManager().GetCountryID() == COUNTRY_DOMESTIC)
        return m_DialogView.OnCtlColorInkTank(dc, control);
    return IsWhiteControl(id) ? WhiteBrush() : nullptr;
}

CRegistryKey CDetail::OpenPrinterKey(REGSAM access) const
{
    return {HKEY_CURRENT_USER, m_csRegKey, OPEN_EXISTING_KEY, access};
}

void CDetail::StopTimer(UINT_PTR& timer) const
{
    if (timer != 0)
        KillTimer(m_hWnd, std::exchange(timer, 0));
}

std::array<CKxCmdChnl*, 4> CDetail::CommandChannels() const
{
    return {m_pCommandChannel.get(), m_pResetChannel.get(), m_pIaChannel.get(), m_pAppletChannel.get()};
}

std::span<const InkStatusRow> CDetail::GetpInkStatusInfo()
{
    return GetPrinterDependInfoManager().GetInkStatusInfo();
}
