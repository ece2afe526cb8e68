#include "ui/preferences/wait_dlg.h"

#include "core/base/library_loader.h"
#include "core/base/paths.h"
#include "core/base/program_starter.h"
#include "core/base/registry_key.h"
#include "core/base/window_messages.h"
#include "core/log/trace.h"
#include "ui/preferences/plain_dialog.h"
#include "ui/preferences/resource_ids.h"

namespace
{

// The switch starts once the window has been painted.
constexpr UINT_PTR START_TIMER = 1;
constexpr UINT START_DELAY_MS = 100;

constexpr UINT_PTR TIMEOUT_TIMER = 10;
constexpr UINT TIMEOUT_MS = 10000;

SAgentOperation OperationOf(CWaitDlg::Mode mode)
{
    if (mode == CWaitDlg::MODE_ON)
        return SAGENT_OP_START;
    return mode == CWaitDlg::MODE_OFF ? SAGENT_OP_UNINSTALL : SAGENT_OP_INSTALL;
}

} // namespace

bool RunKxapiSetup(bool on, HWND replyWindow)
{
    const CString folder =
        CRegistryKey(HKEY_LOCAL_MACHINE, KXAPI_INFO_KEY).GetString(L"InstallDir", L"", MAX_PATH * sizeof(wchar_t));
    const CString arguments = FormatString(L"/Act=Ch /KXP=A:NC /Ret=WM:%x;%x %s", replyWindow, WM_KXAPI_SETUP,
                                           on ? L" /Agt=On" : L" /Agt=Off");
    return ExecuteProgram(JoinPath(folder, L"kxapiset.exe"), arguments);
}

CWaitDlg::CWaitDlg(LPCWSTR resourceLibrary, HWND parent)
    : m_hParent(parent), m_hLibrary(LoadDriverLibrary(resourceLibrary))
{
}

CWaitDlg::CWaitDlg(LPCWSTR driver, LPCWSTR printer, LPCWSTR resourceLibrary, HWND parent)
    : CWaitDlg(resourceLibrary, parent)
{
    m_agentControl.Initialize(driver, printer);
}

bool CWaitDlg::Run(Mode mode)
{
    if (!m_hLibrary)
        return false;
    if (!FindResourceW(m_hLibrary.get(), MAKEINTRESOURCEW(IDD_AGENT_WAIT), RT_DIALOG))
        return SetSAgentEx(mode);

    m_nMode = mode;
    RunPlainDialog(m_hLibrary.get(), IDD_AGENT_WAIT, m_hParent, *this);
    m_hWnd = nullptr;
    return m_bStarted;
}

INT_PTR CWaitDlg::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM)
{
    switch (message)
    {
    case WM_INITDIALOG:
        m_hWnd = window;
        OnInitDialog();
        return TRUE;
    case WM_TIMER:
        OnTimer(wParam);
        return TRUE;
    case WM_KXAPI_SETUP:
    case WM_AGENT_CONTROL:
        OnSwitchEnded();
        return TRUE;
    case WM_CLOSE:
        EndDialog(window, IDCANCEL);
        return TRUE;
    case WM_DESTROY:
        StopTimer();
        return TRUE;
    default:
        return FALSE;
    }
}

void CWaitDlg::OnInitDialog()
{
    const HMENU systemMenu = GetSystemMenu(m_hWnd, FALSE);
    EnableMenuItem(systemMenu, SC_CLOSE, MF_DISABLED);
    EnableMenuItem(systemMenu, SC_MINIMIZE, MF_GRAYED);
    WrapSetWindowLong(m_hWnd, GWL_STYLE, WrapGetWindowLong(m_hWnd, GWL_STYLE) & ~WS_MINIMIZEBOX);

    LoadResourceString(IDS_PREFERENCES_TITLE, m_hLibrary.get()).SetWindowText(m_hWnd);
    LoadResourceString(IDS_AGENT_WAIT, m_hLibrary.get()).SetDlgItemText(m_hWnd, IDC_AGENT_WAIT_TEXT);
    StartTimer(START_TIMER, START_DELAY_MS);
}

void CWaitDlg::OnTimer(UINT_PTR id)
{
    if (id != m_nTimer)
        return;
    StopTimer();
    if (id == START_TIMER)
        m_bStarted = SetSAgentEx(m_nMode);

    if (id == START_TIMER && m_bStarted)
        StartTimer(TIMEOUT_TIMER, TIMEOUT_MS);
    else
        OnSwitchEnded();
}

void CWaitDlg::OnSwitchEnded()
{
    StopTimer();
    SendMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

void CWaitDlg::StartTimer(UINT_PTR id, UINT milliseconds)
{
    m_nTimer = id;
    SetTimer(m_hWnd, id, milliseconds, nullptr);
}

void CWaitDlg::StopTimer()
{
    if (m_nTimer)
        KillTimer(m_hWnd, std::exchange(m_nTimer, 0));
}

bool CWaitDlg::SetSAgentEx(Mode mode)
{
    const CTraceScope trace(L"CWaitDlg::SetSAgentEx");
    trace.Write(L"Mode : %d\n", mode);
    if (!m_agentControl.IsLoaded())
    {
        trace.Write(L"Call Sdk\n");
        return (mode == MODE_OFF || mode == MODE_ON) && RunKxapiSetup(mode == MODE_ON, m_hWnd);
    }

    trace.Write(L"Call Agent Control DLL\n");
    const int result = m_agentControl.ExecuteAsync(OperationOf(mode), m_hWnd, m_hWnd ? WM_AGENT_CONTROL : 0);
    trace.Write(L"Result : %d\n", result);
    return result == SAGENT_HANDED_OVER;
}
