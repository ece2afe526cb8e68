#include "ui/alerts/ink_popup_dlg.h"

#include "comm/status/printer_status.h"
#include "comm/transport/device_command.h"
#include "core/app/app.h"
#include "core/app/usage_counters.h"
#include "core/app/utility_library.h"
#include "core/base/object_names.h"
#include "core/base/window_messages.h"
#include "ui/alerts/alert_icon.h"
#include "ui/alerts/alert_resource_ids.h"
#include "ui/alerts/black_print_mode_dlg.h"
#include "ui/alerts/csic_resource_ids.h"
#include "ui/framework/gdi.h"
#include "ui/framework/resource_ids.h"

struct InkPopUpForm
{
    UINT templateId;
    LPCWSTR mutexPrefix;
    DetailUsage replaceUsage;
    DetailUsage stopUsage;
    DetailUsage closeUsage;
};

namespace
{
constexpr InkPopUpForm BLACK_PRINT_MODE = {IDD_BKPRINT_POPUP, L"_BPM_APOP_MUTEX_", USAGE_BLACK_MODE_POPUP_REPLACE,
                                           USAGE_BLACK_MODE_POPUP_STOP, USAGE_BLACK_MODE_POPUP_CLOSE};
constexpr InkPopUpForm INITIAL_FILL = {IDD_INITIAL_FILL, L"_INITIAL_FILL_MUTEX_", USAGE_INITIAL_FILL_REPLACE,
                                       USAGE_INITIAL_FILL_STOP, USAGE_INITIAL_FILL_CLOSE};

constexpr POINT ICON_POSITION = {20, 20};
constexpr SIZE ICON_SIZE = {32, 32};
constexpr wchar_t BUTTON_PLACEHOLDER[] = L"%btn%";

CString MutexName(const InkPopUpForm& form, LPCWSTR printerName)
{
    return form.mutexPrefix + ReplaceBackslashes(printerName, L'_');
}

bool IsRunning(const InkPopUpForm& form, LPCWSTR printerName)
{
    const CTraceScope trace(L"CInkPopUpDlg::IsRunning");
    if (IsNullOrEmpty(printerName))
        return false;
    const CString name = MutexName(form, printerName);
    trace.Write(L"Mutex Name : %s\n", name);
    return MutexExists(name);
}
} // namespace

CInkPopUpDlg::CInkPopUpDlg(const InkPopUpForm& form) : CModalDialog(form.templateId), m_form(form) {}

CString CInkPopUpDlg::GetMutexName(LPCWSTR printerName) const
{
    return MutexName(m_form, printerName);
}

int CInkPopUpDlg::DoModal(LPCWSTR printerName, const CString& inkText, bool offerStop, DWORD jobId,
                          CProgressMeter& meter, const CProgressInfo& progress, const StatusActionInfo& action)
{
    m_csPrinterName = printerName;
    m_csInkText = inkText;
    m_bOfferStop = offerStop;
    m_dwJobId = jobId;
    m_pProgressIFTask = &meter;
    m_pProgressInfo = &progress;
    m_ActionInfo = action;
    return CModalDialog::DoModal();
}

void CInkPopUpDlg::DestroyWindow(int code)
{
    const CTraceScope trace(L"CInkPopUpDlg::DestroyWindow");
    trace.Write(L"CDestroyWindow iID = %d\n", code);
    EndDialog(code);
}

void CInkPopUpDlg::DisableStopBtn() const
{
    Item(IDC_POPUP_STOP).Show(false);
}

void CInkPopUpDlg::EndDialog(int code)
{
    ReleaseChannel();
    CModalDialog::EndDialog(code);
}

INT_PTR CInkPopUpDlg::DialogProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (HasEnded())
        return FALSE;

    switch (message)
    {
    case WM_INITDIALOG:
        OnInitDialog();
        return TRUE;
    case WM_CLOSE:
        EndDialog(IDCANCEL);
        return TRUE;
    case WM_COMMAND:
        return OnCommand(LOWORD(wParam));
    case WM_KXSENDREV:
        OnKxSendRev(static_cast<int>(wParam), static_cast<int>(lParam));
        return TRUE;
    default:
        return FALSE;
    }
}

void CInkPopUpDlg::OnInitDialog() const
{
    SetTexts();
    if (!m_bOfferStop)
        DisableStopBtn();
    if (!IsEnding())
        ShowWindow(SW_SHOWNORMAL);
}

bool CInkPopUpDlg::OnCommand(int id)
{
    switch (id)
    {
    case IDC_POPUP_REPLACE:
        OnReplace();
        return true;
    case IDC_POPUP_STOP:
        OnStop();
        return true;
    case IDC_POPUP_CLOSE:
        EndDialog(IDOK);
        CountUsage(m_form.closeUsage, m_csPrinterName);
        return true;
    default:
        return false;
    }
}

void CInkPopUpDlg::OnReplace() const
{
    const CUtilityLibrary utility;
    if (!utility.IsLoaded())
        return;
    if (m_ActionInfo.dwType == TROUBLESHOOT_TYPE_UTILITY)
        utility.Call(UTILITY_INK_REPLACEMENT);
    else
        utility.ShowInkReplacementWindow(m_ActionInfo.kind);
    CountUsage(m_form.replaceUsage, m_csPrinterName);
}

void CInkPopUpDlg::OnStop()
{
    Item(IDC_POPUP_STOP).EnableWindow(false);
    ReleaseChannel();
    m_bSent = SendStopCommand();
    m_pProgressIFTask->CancelJob(m_dwJobId, KOM_DELREASON_USER);
    CountUsage(m_form.stopUsage, m_csPrinterName);
}

// A local printer is told to stop, and a Quolbin print server to drop the job. Other print servers take neither.
bool CInkPopUpDlg::SendStopCommand()
{
    m_pCommandChannel = std::make_unique<CPrinterCmdChnl>(m_csPrinterName);
    CPrinterCmdChnl& channel = *m_pCommandChannel;
    if (!channel.IsEnable() || !channel.Select() || channel.OpenChannel() <= 0)
        return false;
    if (!channel.ReachesPrinter() || !channel.Start(m_hWnd))
        return false;

    if (channel.IsNetwork())
        SendResetCommand();
    else
        channel.RequestStop();
    return true;
}

bool CInkPopUpDlg::SendResetCommand()
{
    const CTraceScope trace(L"CInkPopUpDlg::SendResetCommand");
    if (!m_pCommandChannel->IsChannelOpen())
        return false;
    const auto target = FindResetTarget(*m_pProgressInfo, *m_pProgressIFTask, trace);
    if (target)
        m_reset.Send(*m_pCommandChannel, *target, trace);
    return target.has_value();
}

void CInkPopUpDlg::OnKxSendRev(int channelHandle, int result)
{
    const CTraceScope trace(L"WM_KXSENDREV");
    if (!m_bSent || channelHandle != m_pCommandChannel->GetChannelHandle())
        return;
    const auto record = m_pCommandChannel->GetReply();
    if (!record)
        return;

    TraceReply(trace, *record);
    m_pCommandChannel->RemoveFirstReply();
    if (record->reply.empty() || OnStopReply(record->reply, result))
        Item(IDC_POPUP_STOP).EnableWindow(true);
}

bool CInkPopUpDlg::OnStopReply(ByteSpan reply, int result)
{
    const ResetOutcome outcome = m_reset.OnReply(*m_pCommandChannel, reply, result);
    if (outcome == ResetOutcome::Done || ReplyBeginsWith(reply, REPLY_STOP_DONE))
    {
        DisableStopBtn();
        return false;
    }
    if (outcome == ResetOutcome::Repeat)
    {
        Sleep(COMMAND_REPEAT_DELAY_MS);
        SendResetCommand();
    }
    return outcome != ResetOutcome::Repeat && outcome != ResetOutcome::Refused;
}

void CInkPopUpDlg::ReleaseChannel()
{
    m_bSent = false;
    m_pCommandChannel.reset();
}

CBkPrintModeDlgApop::CBkPrintModeDlgApop() : CInkPopUpDlg(BLACK_PRINT_MODE) {}

bool CBkPrintModeDlgApop::CheckBPM_APopup(LPCWSTR printerName)
{
    return IsRunning(BLACK_PRINT_MODE, printerName);
}

void CBkPrintModeDlgApop::SetTexts() const
{
    CString text = LoadBlackPrintModeText(IDS_BKPRINT_POPUP_TEXT, IDS_BKPRINT_POPUP_TEXT_ALT);
    text.Replace(INK_PLACEHOLDER, m_csInkText);
    text.Replace(BUTTON_PLACEHOLDER, LoadResourceString(IDS_BKPRINT_POPUP_BUTTON_NAME));

    SetWindowText(FormatString(L"%s : %s", LoadResourceString(IDS_STATUS_MONITOR), m_csPrinterName));
    Item(IDC_BKPRINT_POPUP_TITLE).SetWindowText(LoadResourceString(IDS_BKPRINT_POPUP_TITLE));
    Item(IDC_BKPRINT_POPUP_TEXT).SetWindowText(text);
    Item(IDC_BKPRINT_POPUP_INKS).SetWindowText(m_csInkText);
}

CInitialFillDlg::CInitialFillDlg() : CInkPopUpDlg(INITIAL_FILL) {}

bool CInitialFillDlg::CheckInitiallFillPopup(LPCWSTR printerName)
{
    return IsRunning(INITIAL_FILL, printerName);
}

INT_PTR CInitialFillDlg::DialogProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return CInkPopUpDlg::DialogProc(message, wParam, lParam);
    OnPaint();
    return TRUE;
}

void CInitialFillDlg::SetTexts() const
{
    const auto load = [](UINT regionalId, UINT usualId) {
        return LoadResourceString(HasRegionalInkTexts() ? regionalId : usualId);
    };
    CString text = load(IDS_INITIAL_FILL_TEXT_REGIONAL, IDS_INITIAL_FILL_TEXT);
    text.Replace(INK_PLACEHOLDER, m_csInkText);

    SetWindowText(load(IDS_INITIAL_FILL_CAPTION_REGIONAL, IDS_INITIAL_FILL_CAPTION));
    Item(IDC_INITIAL_FILL_TITLE).SetWindowText(load(IDS_INITIAL_FILL_TITLE_REGIONAL, IDS_INITIAL_FILL_TITLE));
    Item(IDC_INITIAL_FILL_TEXT).SetWindowText(text);
}

void CInitialFillDlg::OnPaint() const
{
    const CPaintDC dc(m_hWnd);
    if (const UniqueIcon icon = LoadAlertIcon(IDI_CSIC_WARNING, IDI_CSIC_WARNING_MODEL, ICON_SIZE))
        DrawIconEx(dc, ICON_POSITION.x, ICON_POSITION.y, icon.get(), 0, 0, 0, nullptr, DI_NORMAL);
}
