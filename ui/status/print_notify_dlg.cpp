/*
 * Decides whether a recurring notice is due, and shows it. A caller sets the interval and asks
 * CheckDispTiming, which compares the current time with the one kept in the user's registry key.
 * Opening the dialog writes a new time there and so starts the next interval. m_currentTime is
 * taken in the constructor for the check and again when the dialog opens.
 */
#include "ui/status/print_notify_dlg.h"

#include "core/app/app.h"
#include "core/app/current_user_key.h"
#include "core/driver/driver_paths.h"
#include "core/driver/ini_file.h"
#include "core/log/trace.h"
#include "ui/framework/gdi.h"
#include "ui/status/notice_resource_ids.h"

#include <ctime>
#include <cwchar>

namespace
{
constexpr wchar_t LAST_CHECK_VALUE[] = L"PrintNotifyLastCheck";

// A profile without the entry counts as 0, so full screen has to be asked for with exactly 1.
bool ModelWantsFullScreen()
{
    const CBaseInfo& info = GetApp().m_BaseInfo;
    const CString profile = GetProfilePath(info.m_csDriverName, info.m_csModelID, info.m_csPrinterName);
    return ReadIniInt(info.m_csModelID, L"PrintNotifyFullScreen", 0, profile) == 1;
}
} // namespace

CPrintNotifyDlg::CPrintNotifyDlg(HWND parent) : CNoticeDlg(IDD_PRINT_NOTIFY, parent), m_currentTime(_time64(nullptr)) {}

// A refused value leaves the earlier interval in force.
bool CPrintNotifyDlg::SetIntervalForCheckTiming(LONG seconds)
{
    const CTraceScope trace(L"CPrintNotifyDlg::SetIntervalForCheckTiming");
    if (seconds < 1)
    {
        trace.Write(L"CPrintNotifyDlg::SetIntervalForCheckTiming error %ld", seconds);
        return false;
    }
    m_lIntervalSec = seconds;
    trace.Write(L"CPrintNotifyDlg::SetIntervalForCheckTiming m_lIntervalSec=%ld", m_lIntervalSec);
    return true;
}

bool CPrintNotifyDlg::CheckDispTiming()
{
    const CTraceScope trace(L"CPrintNotifyDlg::CheckDispTiming");
    const auto startInterval = [&] {
        if (!SetLastTimeToReg())
            trace.Write(L"CPrintNotifyDlg::CheckDispTiming() SetLastTimeToReg() error ");
    };
    // SetIntervalForCheckTiming does not accept 0, so here it means that there is no interval to
    // wait for.
    if (m_lIntervalSec == 0)
        return true;
    if (!GetLastTimeFromReg())
    {
        // Without a stored time, the first pass only starts the interval and answers no; a later
        // pass answers yes at once.
        if (m_bFirstPass)
            startInterval();
        return !m_bFirstPass;
    }

    const int64_t elapsed = m_currentTime - m_lastTime;
    trace.Write(L"DiffTime %d", static_cast<int>(elapsed));
    trace.Write(L"DiffTime LONG %ld", static_cast<LONG>(elapsed));
    trace.Write(L"m_lIntervalSec %ld", m_lIntervalSec);
    // The clock was set back. Restarting from the present time avoids waiting until it has caught
    // up with the stored one; the answer is still no.
    if (elapsed < 0)
        startInterval();
    // The interval must be exceeded, not just reached: with 3600 seconds and a last time of 1000,
    // 4600 is too early and 4601 is due.
    return elapsed > m_lIntervalSec;
}

INT_PTR CPrintNotifyDlg::DialogProc(UINT message, WPARAM wParam, LPARAM)
{
    switch (message)
    {
    case WM_INITDIALOG:
        OnInitDialog();
        // FALSE keeps the system from setting the default focus.
        return FALSE;
    case WM_PAINT:
        OnPaint();
        return TRUE;
    case WM_COMMAND:
        // IDCANCEL also arrives from the Esc key, and the result tells it apart from the close
        // button.
        if (LOWORD(wParam) != IDC_PRINT_NOTIFY_CLOSE && LOWORD(wParam) != IDCANCEL)
            return FALSE;
        EndDialog(LOWORD(wParam) == IDCANCEL ? IDCANCEL : IDCLOSE);
        return TRUE;
    default:
        return FALSE;
    }
}

void CPrintNotifyDlg::OnInitDialog()
{
    const CTraceScope trace(L"CPrintNotifyDlg::OnInitDialog");
    m_currentTime = _time64(nullptr);
    // Written on opening, so the interval runs from when the notice appears, however long it stays
    // open. A failure is only traced.
    if (!SetLastTimeToReg())
        trace.Write(L"CPrintNotifyDlg::OnInitDialog() SetLastTimeToReg() error ");

    if (const CString position = LoadResourceString(IDS_PRINT_NOTIFY_ICON_POSITION); !position.IsEmpty())
    {
        // For example, "00200010" gives x = 32 and y = 16. An empty resource string leaves the
        // position as it was.
        const DWORD packed = std::wcstoul(position, nullptr, 16);
        m_iconPosition = {HIWORD(packed), LOWORD(packed)};
        trace.Write(L"icon position = X=%d, y=%d", m_iconPosition.x, m_iconPosition.y);
    }
    SetWindowText(m_csPrinterName);
    Item(IDC_PRINT_NOTIFY_TEXT).SetResourceText(IDS_PRINT_NOTIFY_TEXT);

    // The profile can only switch full screen on; it does not undo a setting made before.
    if (ModelWantsFullScreen())
        SetFullScreenDisplay();
    if (m_bFullScreen && !SetWindowPos(m_hWnd, nullptr, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                                       GetSystemMetrics(SM_CYSCREEN), SWP_NOZORDER))
        trace.Write(L"SetWindowsPos() error GetLastError=%d", GetLastError());
    ComeForward();
}

void CPrintNotifyDlg::OnPaint() const
{
    const CPaintDC dc(m_hWnd);
    // With DI_DEFAULTSIZE, the zero width and height stand for the system's icon size.
    DrawIconEx(dc, m_iconPosition.x, m_iconPosition.y, LoadIconW(nullptr, IDI_ASTERISK), 0, 0, 0, nullptr,
               DI_NORMAL | DI_DEFAULTSIZE);
}

bool CPrintNotifyDlg::GetLastTimeFromReg()
{
    const CTraceScope trace(L"CPrintNotifyDlg::GetLastTimeFromReg");
    const CRegistryKey key = OpenCurrentUserKey();
    if (!key.IsOpen())
    {
        trace.Write(L"CPrintNotifyDlg::GetLastTimeFromReg() RegOpenError");
        return false;
    }
    // A value of another size is not read, which keeps the copy within m_lastTime. The test for 0
    // at the end then decides.
    if (key.GetValueSize(LAST_CHECK_VALUE) == sizeof m_lastTime &&
        !key.GetBinaryTo({reinterpret_cast<uint8_t*>(&m_lastTime), sizeof m_lastTime}, LAST_CHECK_VALUE))
    {
        trace.Write(L"CPrintNotifyDlg::GetLastTimeFromReg() RegGetError");
        return false;
    }
    return m_lastTime != 0;
}

// Stores m_currentTime as raw bytes, the form whose size GetLastTimeFromReg checks. m_lastTime
// itself is left unchanged.
bool CPrintNotifyDlg::SetLastTimeToReg() const
{
    return OpenCurrentUserKey(KEY_ALL_ACCESS)
        .SetBinary(LAST_CHECK_VALUE, AsBytes(&m_currentTime, sizeof m_currentTime));
}
