/*
 * Runs the dialog shown while a duplex job waits for its paper to be turned. OnInitDialog places
 * the window, fills in the text and takes over the notices, and only then registers the dialog
 * with m_hForwardWnd through WM_SETWAITDLG. m_bRegistered records that link: OnMove passes
 * positions on only while it is set, and EndDialog undoes it. The text goes into the template's
 * edit control or, for right-to-left reading, into one created in its place, and m_hEdit holds the
 * one in use.
 */
#include "ui/alerts/double_sides_dlg.h"

#include "core/base/desktop.h"
#include "core/base/library_loader.h"
#include "core/base/os_version.h"
#include "core/base/text_checks.h"
#include "core/base/window_functions.h"
#include "core/base/window_messages.h"
#include "ui/alerts/alert_resource_ids.h"
#include "ui/framework/gdi.h"

#include <richedit.h>

namespace
{
constexpr int PICTURE_WIDTH = 418;
constexpr int PICTURE_HEIGHT = 102;
constexpr UINT CODE_PAGE_UTF16 = 1200;
constexpr LRESULT OPTION_AUTO_FONT = 0x2;

// Leaves the other style bits as they are. A changed frame shows only after a SetWindowPos with
// SWP_FRAMECHANGED, which is left to the caller.
void SetStyleBits(HWND window, int index, LONG bits, bool set)
{
    const LONG style = WrapGetWindowLong(window, index);
    WrapSetWindowLong(window, index, set ? style | bits : style & ~bits);
}
} // namespace

// Loading RichEd32.Dll registers the "RichEdit" window class, which must exist before
// CreateRtlEdit can create its control.
CDoubleSidesDlg::CDoubleSidesDlg()
    : CStatusAlertDlg(
          {IDD_DOUBLE_SIDES, IDC_DOUBLE_SIDES_CONTINUE, IDC_DOUBLE_SIDES_STOP, KOM_DELREASON_DUPLEX, IDCANCEL}),
      m_hRichEdit(LoadDriverLibrary(L"RichEd32.Dll"))
{
}

void CDoubleSidesDlg::OnInitDialog()
{
    // Any other wait needs no turning, so the dialog ends at once as if the user had confirmed.
    if (m_dwWaitType != KOM_WAIT_DUPLEX_TURN)
    {
        EndDialog(IDOK);
        return;
    }

    PlaceOverStatusWindow();
    EnableMenuItem(GetSystemMenu(m_hWnd, FALSE), SC_CLOSE, MF_GRAYED);
    SetUpText();
    // The reason is checked again because it may have changed during the set-up. An empty result
    // also compares unequal and ends with IDCANCEL, while another reason ends with IDOK.
    if (const auto reason = TakeOverNotices(); reason != KOM_WAIT_DUPLEX_TURN)
    {
        EndDialog(reason ? IDOK : IDCANCEL);
        return;
    }

    // Set only after the last early exit, so that those exits do not unregister a dialog that was
    // never registered.
    m_bRegistered = true;
    m_picture.Attach(Item(IDC_DOUBLE_SIDES_PICTURE).GetHwnd());
    m_picture.SetImageSize(PICTURE_WIDTH, PICTURE_HEIGHT);
    m_picture.SetImage(IDB_DOUBLE_SIDES);
    BringForward();
    SendMessageW(m_hForwardWnd, WM_SETWAITDLG, 0, reinterpret_cast<LPARAM>(m_hWnd));
}

void CDoubleSidesDlg::EndDialog(int code)
{
    // The exchange clears the flag as it reads it, so a repeated call does not send the null
    // handle again. It is sent before the base class ends the dialog, so the other window does not
    // keep the handle of one that is closing.
    if (std::exchange(m_bRegistered, false))
        SendMessageW(m_hForwardWnd, WM_SETWAITDLG, 0, 0);
    CStatusAlertDlg::EndDialog(code);
}

// True means handled; for other messages the base class's answer is passed on. The error message
// goes through this class's EndDialog, so the dialog is unregistered as well.
bool CDoubleSidesDlg::OnMessage(UINT message, WPARAM wParam)
{
    if (message == WM_MOVE)
        OnMove();
    else if (message == WM_WAITDLG_ERROR)
        EndDialog(IDCANCEL);
    else
        return CStatusAlertDlg::OnMessage(message, wParam);
    return true;
}

// The dialog stays until the job has gone.
void CDoubleSidesDlg::OnStop()
{
    // The buttons go first, so that no second click arrives while the job is being cancelled.
    DisableButtons();
    CancelJob();
}

// The status window is to come back where the user left this one.
void CDoubleSidesDlg::OnMove() const
{
    // Before registration the moves come from this dialog's own placement and must not be passed
    // on. A visible status window keeps its place.
    if (!m_bRegistered || IsWindowVisible(m_hForwardWnd))
        return;
    const RECT rect = GetRectInParent();
    SetWindowPos(m_hForwardWnd, nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDoubleSidesDlg::PlaceOverStatusWindow() const
{
    const RECT status = CWndObject(m_hForwardWnd).GetRectInParent();
    const SIZE size = SizeOf(GetRectInParent());
    const LONG right = GetSystemMetrics(SM_CXFULLSCREEN);
    const LONG bottom = GetPrimaryWorkSize().cy;
    const POINT origin = GetForegroundMonitorWorkOrigin();
    // The limit keeps the right edge on the screen: a dialog 400 wide on a screen of 1920, with
    // the status window at 1800, gets min(1800, 1520) = 1520, plus the monitor's origin.
    const int x = origin.x + std::min(status.left, right - size.cx);
    const int y = origin.y + std::min(status.top, bottom - size.cy);

    const auto place = [&](HWND after) { SetWindowPos(m_hWnd, after, x, y, size.cx, size.cy, 0); };
    if (GetOsVersion().major < OsVersion::MAJOR_2000)
    {
        place(HWND_TOP);
        return;
    }
    // Becoming topmost and giving it up again lifts the window above the other ordinary windows
    // without keeping it there for good.
    place(HWND_TOPMOST);
    place(HWND_NOTOPMOST);
}

void CDoubleSidesDlg::SetUpText()
{
    const CTraceScope trace(L"CDoubleSidesDlg::OnInitDialog");
    const bool rightToLeft = JudgeRtlRightReading();
    trace.Write(rightToLeft ? L"Window style is RTL\n" : L"Window style is not RTL\n");

    const CWndObject templateEdit = Item(IDC_DOUBLE_SIDES_TEXT);
    // If the replacement cannot be created, the template's control stays visible and takes the
    // text instead.
    const HWND replacement = rightToLeft ? CreateRtlEdit() : nullptr;
    if (rightToLeft)
        templateEdit.Show(!replacement);
    m_hEdit = replacement ? replacement : templateEdit.GetHwnd();

    SendMessageW(m_hEdit, EM_SETOPTIONS, 0, SendMessageW(m_hEdit, EM_GETOPTIONS, 0, 0) & ~OPTION_AUTO_FONT);
    SendMessageW(m_hEdit, EM_SETBKGNDCOLOR, FALSE, GetSysColor(COLOR_BTNFACE));

    const CString text = ComposeText();
    const SETTEXTEX unicode = {ST_DEFAULT, CODE_PAGE_UTF16};
    if (replacement || IsWinNT())
        SendMessageW(m_hEdit, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&unicode),
                     reinterpret_cast<LPARAM>(text.GetString()));
    else
        text.SetWindowText(m_hEdit);
    // Comes after the text is set, because the text decides whether there is a scroll bar.
    ChangeEditStyle();
}

// Either sign is enough, so a right-to-left translation counts even when the window lacks the
// style.
bool CDoubleSidesDlg::JudgeRtlRightReading() const
{
    return (WrapGetWindowLong(m_hWnd, GWL_EXSTYLE) & WS_EX_RTLREADING) ||
           IsRtlText(LoadResourceString(IDS_DOUBLE_SIDES_TURN));
}

// A rich edit control takes its direction only when it is created.
HWND CDoubleSidesDlg::CreateRtlEdit() const
{
    const CWndObject model = Item(IDC_DOUBLE_SIDES_TEXT);
    const DWORD exStyle =
        WrapGetWindowLong(model.GetHwnd(), GWL_EXSTYLE) | WS_EX_RIGHT | WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR;
    const DWORD style = WrapGetWindowLong(model.GetHwnd(), GWL_STYLE) | WS_VSCROLL | ES_RIGHT;
    const SIZE size = SizeOf(ClientRectOf(model.GetHwnd()));
    // Centres the control: a client area 500 wide and a control 420 wide give (500 - 420) / 2 =
    // 40. The top is taken from the template's control.
    const int left = (Width(ClientRectOf(m_hWnd)) - size.cx) / 2;
    const HWND edit =
        CreateWindowExW(exStyle, L"RichEdit", L"DbSideRichEditWnd", style, left, model.GetRectInParent().top, size.cx,
                        size.cy, m_hWnd, reinterpret_cast<HMENU>(IDC_DOUBLE_SIDES_RTL_TEXT), m_hInstance, nullptr);
    if (!edit)
        return nullptr;

    CHARFORMATW format = {.cbSize = sizeof format, .dwMask = ~DWORD{0}};
    SendMessageW(model.GetHwnd(), EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    // SetUpText fills the control later, so the default format is set too, not just that of the
    // text already present.
    for (const WPARAM scope : {SCF_DEFAULT, SCF_ALL})
        SendMessageW(edit, EM_SETCHARFORMAT, scope, reinterpret_cast<LPARAM>(&format));
    return edit;
}

// Puts the paper source above the instruction. If the job status, the format or the source is
// missing, the instruction is shown alone.
CString CDoubleSidesDlg::ComposeText() const
{
    const CTraceScope trace(L"CDoubleSidesDlg::ComposeText");
    const CString text = LoadResourceString(IDS_DOUBLE_SIDES_TURN);
    const auto job = m_pProgressIFTask->GetJobStatus();
    trace.Write(job ? L"Success GetJobStatus\n" : L"FALSE GetJobStatus\n");
    if (!job)
        return text;

    const CString format = LoadResourceString(IDS_DOUBLE_SIDES_SOURCE);
    // The length is bounded, so a name that fills the field without a terminating null is not read
    // past its end.
    const CString source(std::wstring_view(job->szPaperSource, wcsnlen(job->szPaperSource, KOM_TEXT_LENGTH)));
    if (format.IsEmpty() || source.IsEmpty())
        return text;
    const CString lead = FormatString(format + L"\r\n\r\n", source);
    trace.Write(L"csAddText=%s\n", lead);
    return lead + text;
}

// A text that scrolls gets a frame; one that fits looks like part of the dialog.
void CDoubleSidesDlg::ChangeEditStyle() const
{
    SCROLLINFO info = {.cbSize = sizeof info, .fMask = SIF_ALL};
    // The call fails for a control without a vertical scroll bar, and that alone is the test; the
    // values it fills in are not used.
    const bool scrolls = GetScrollInfo(m_hEdit, SB_VERT, &info);
    SetStyleBits(m_hEdit, GWL_STYLE, WS_BORDER, scrolls);
    SetStyleBits(m_hEdit, GWL_EXSTYLE, WS_EX_CLIENTEDGE, scrolls);
    // Makes Windows recalculate the frame with the new styles; the other flags keep position, size
    // and order.
    SetWindowPos(m_hEdit, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
}
