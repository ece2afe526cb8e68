#include "ui/alerts/ink_info_dlg.h"

#include "comm/cartridges/csic_status_check.h"
#include "comm/transport/device_command.h"
#include "comm/transport/printer_command_channel.h"
#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/app/usage_counters.h"
#include "core/base/scope_exit.h"
#include "core/base/window_messages.h"
#include "core/config/csic_settings.h"
#include "ui/alerts/csic_resource_ids.h"

namespace
{
// The worker's last act, with a Preparation in wParam. It must never wait for the dialog, which may be waiting for it.
constexpr UINT WM_CHANNEL_PREPARED = WM_APP;

constexpr DWORD WORKER_WAIT_MS = 500;
} // namespace

CInkInfoDlg::CInkInfoDlg(HWND parent) : CModalDialog(IDD_INK_INFO, parent), m_dwLogoResult(DWORD_NOT_REPORTED) {}

CInkInfoDlg::~CInkInfoDlg() = default;

int CInkInfoDlg::DoModal(const CString& profileFile, const CString& printerName,
                         const std::optional<InkCodes>& inkCodes)
{
    m_csProfileFile = profileFile;
    m_csPrinterName = printerName;
    m_inkCodes = inkCodes;
    m_pending = Request::None;
    m_nCurrentInk = 0;
    m_bIconsSet = false;
    m_bClosing = false;
    m_bStop = false;
    return CModalDialog::DoModal();
}

int CInkInfoDlg::DoModal(const CString& profileFile, const CString& printerName,
                         const std::optional<InkCodes>& inkCodes, uint32_t logoResult)
{
    m_dwLogoResult = logoResult;
    return DoModal(profileFile, printerName, inkCodes);
}

bool CInkInfoDlg::Reopen()
{
    m_bCloseRequested = false;
    m_bClosing = false;
    m_bStop = false;

    const CWndObject window(m_hOpenWnd);
    window.ShowWindow(SW_SHOW);
    window.BringToForeground();
    return window.GetHwnd() != nullptr;
}

// OnInitDialog does the same two steps in the other order, so one of the two sees the other.
void CInkInfoDlg::CloseWindow()
{
    m_bCloseRequested = true;
    if (const HWND window = m_hOpenWnd)
        SendMessageW(window, WM_CLOSE, 0, 0);
}

INT_PTR CInkInfoDlg::DialogProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_INITDIALOG:
        OnInitDialog();
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) != IDCANCEL)
            return FALSE;
        [[fallthrough]];
    case WM_CLOSE:
        OnClose();
        return TRUE;
    case WM_DESTROY:
        m_hOpenWnd = nullptr;
        return FALSE;
    case WM_CHANNEL_PREPARED:
        OnChannelPrepared(static_cast<Preparation>(wParam));
        return TRUE;
    case WM_KXSENDREV:
        OnKxSendRev(static_cast<int>(wParam));
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return OnCtlColor(reinterpret_cast<HWND>(lParam));
    default:
        return FALSE;
    }
}

void CInkInfoDlg::OnUnwind()
{
    m_bStop = true;
    ReleaseChannel();
    EndDialog(IDCANCEL);
}

void CInkInfoDlg::OnInitDialog()
{
    m_hOpenWnd = m_hWnd;
    if (m_bCloseRequested)
    {
        EndDialog(IDCANCEL);
        return;
    }

    SetAllRows({});
    if (m_inkCodes)
        SetInkIcon(*m_inkCodes);
    StartWorker();
    CountUsage(USAGE_CARTRIDGE_INFO, m_csPrinterName);
    ShowWindow(SW_SHOWNORMAL);
}

void CInkInfoDlg::OnClose()
{
    const CTraceScope trace(L"CInkInfoDlg::OnClose");
    trace.Write(L"m_iCsicflag[%d] m_iIAflag[%d]\n", m_pending == Request::Chip, m_pending == Request::Codes);
    m_bClosing = true;
    ShowWindow(SW_HIDE);
    if (m_pending != Request::None)
        return;

    m_bStop = true;
    while (m_CsicCartThread.IsRunning())
    {
        trace.Write(L"Before WaitForSingleObject m_CsicCartThread\n");
        WaitForSingleObject(m_CsicCartThread.GetHandle(), WORKER_WAIT_MS);
        trace.Write(L"After WaitForSingleObject m_CsicCartThread\n");
        if (!m_bStop)
            return;
    }

    trace.Write(L"CloseHandle m_CsicCartThread\n");
    ReleaseChannel();
    trace.Write(L"EndDialog\n");
    EndDialog(IDCANCEL);
}

void CInkInfoDlg::ReleaseChannel()
{
    m_CsicCartThread.Join();
    m_pChannel.reset();
}

void CInkInfoDlg::StartWorker()
{
    const bool started = m_CsicCartThread.Start([this, window = m_hWnd] {
        Preparation preparation = CHANNEL_FAILED;
        const ScopeExit report([&] { PostMessageW(window, WM_CHANNEL_PREPARED, preparation, 0); });
        preparation = CsicCartridgeInfoMain();
    });
    if (!started)
        OnChannelPrepared(CHANNEL_FAILED);
}

// All that may block for long.
CInkInfoDlg::Preparation CInkInfoDlg::CsicCartridgeInfoMain()
{
    const CTraceScope trace(L"CInkInfoDlg::CsicCartridgeInfoMain");
    m_pChannel = std::make_unique<CPrinterCmdChnl>(m_csPrinterName);
    if (m_bStop)
        return CHANNEL_GIVEN_UP;
    if (!m_pChannel->IsEnable() || !OpenChannel(trace))
        return CHANNEL_FAILED;
    if (m_bStop)
        return CHANNEL_GIVEN_UP;

    if (JudgesCartridgesItself() && m_dwLogoResult == DWORD_NOT_REPORTED)
    {
        trace.Write(L"Call CheckPrnStatus\n");
        if (CsicStatusCheck status; status.CheckPrnStatus(m_csPrinterName) == CSIC_CHECK_OK)
            m_dwLogoResult = status.GetLogoResultField();
    }
    return CHANNEL_READY;
}

bool CInkInfoDlg::OpenChannel(const CTraceScope& trace)
{
    if (!m_pChannel->Select())
        return false;
    const int handle = m_pChannel->OpenChannel();
    if (!m_pChannel->IsNetwork())
        return handle > 0;

    trace.Write(L"Channel Open : iRet=%d\n", handle);
    if (handle > 0 && m_pChannel->ReachesPrinter())
        return true;
    trace.Write(L"Error : Channel Open : iRet=%d\n", handle);
    return false;
}

void CInkInfoDlg::OnChannelPrepared(Preparation preparation)
{
    if (HasEnded())
        return;

    m_CsicCartThread.Join();
    if (preparation == CHANNEL_GIVEN_UP)
    {
        // The close that stopped the worker has been taken back.
        ReleaseChannel();
        StartWorker();
    }
    else if (preparation == CHANNEL_FAILED || !m_pChannel->Start(m_hWnd))
        SetAllRows(LoadResourceString(IDS_INK_INFO_UNKNOWN));
    else if (GetApp().m_nCsicKind == CSIC_KIND_CODES_FROM_PRINTER)
    {
        m_pChannel->GetCsicCartridgeInfoIA00();
        m_pending = Request::Codes;
    }
    else
        RequestChip();
}

void CInkInfoDlg::RequestChip()
{
    if (!HasInkInfoCommand(GetInkCount(), m_nCurrentInk))
    {
        SetAllRows(LoadResourceString(IDS_INK_INFO_UNKNOWN));
        return;
    }
    m_pChannel->RequestInkInfoII(GetInkCount(), m_nCurrentInk);
    m_pending = Request::Chip;
}

void CInkInfoDlg::OnKxSendRev(int handle)
{
    const CTraceScope trace(L"CInkInfoDlg::OnKxSendRev");
    if (m_pending == Request::None || !m_pChannel || handle != m_pChannel->GetChannelHandle())
        return;

    if (std::exchange(m_pending, Request::None) == Request::Codes)
        SetTcode(TakeCartridgeReply(*m_pChannel, trace, L"IA"));
    else
    {
        const bool chipRead =
            AnalyzeInfomationData(TakeCartridgeReply(*m_pChannel, trace, L"CSIC"), m_records, m_nCurrentInk);
        trace.Write(L"Analyze CSIC reply result : %d\n", chipRead ? 1 : -1);
        DispData(chipRead);
        ++m_nCurrentInk;
    }

    if (m_nCurrentInk < RowCount())
        RequestChip();
    if (m_pending == Request::None && m_bClosing)
    {
        trace.Write(L"OnKxSendRev OnClose\n");
        OnClose();
    }
}
