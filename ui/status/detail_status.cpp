// How the status window gets its status: from the reply that its status thread stored, or as a substitute.

#include "ui/status/detail.h"

#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/base/window_functions.h"
#include "core/base/window_messages.h"
#include "core/config/com_status.h"
#include "core/config/csic_settings.h"
#include "core/config/koaudf_registry_key.h"
#include "core/driver/ini_file.h"
#include "ui/status/resource_ids.h"

#include <utility>

namespace
{
// Takes the place of the stored serial identifier's size once the applet data has been asked for: either keeps the
// window from asking again.
constexpr DWORD SERIAL_ID_ASKED = 1;

// What the driver's installer leaves in the registry when the communication library could not be set up.
struct InstallProblem
{
    LPCWSTR valueName;
    UINT textId;
};

// The rows are independent: ShowCommErrorCause shows a box for each value that is set, in this
// order.
constexpr InstallProblem INSTALL_PROBLEMS[] = {
    {L"RST_FREPLACE", IDS_COMM_RESTART_NEEDED},
    {L"ERR_KXAPIINUSE", IDS_COMM_LIBRARY_IN_USE},
    {L"ERR_OTHERS", IDS_COMM_OTHER_ERROR},
};

// The state of the print queue, when it matters more than that of the printer.
int GetQueueStatusNumber(LPCWSTR printerName, bool offlineCounts)
{
    // Offline goes before paused. When offline does not count, a printer that is both is reported
    // as paused.
    if (offlineCounts && CStatusInfo::CheckPrinterOffline(printerName))
        return STATUSNO_OFFLINE;
    return CStatusInfo::CheckPrinterPause(printerName) ? STATUSNO_PAUSED : STATUSNO_NONE;
}
} // namespace

void CDetail::OnResultKXDeviceID(int result)
{
    OnChannelResult(CALL_REASON_DEVICE_ID, result);
}

void CDetail::OnResultKXStChannel(int result)
{
    OnChannelResult(CALL_REASON_STATUS_CHANNEL, result);
}

// ShowCommErrorCause can hold a message box open, and the window may be closed meanwhile, so
// IsEnding is tested after it.
void CDetail::OnChannelResult(CallReason reason, int result)
{
    if (result == COM_CHECK_FAILED)
        ShowCommErrorCause();
    if (!IsEnding())
        UpdateStatus(reason, result);
}

// Results are dropped while OnTroubleShootBtn carries out an action; it posts a fresh one when it
// has finished. Device ID, status channel and watchdog messages are not held back.
void CDetail::OnResultKXStatus(int result)
{
    if (!m_bIgnoreStatusResult)
        UpdateStatus(CALL_REASON_STATUS, result);
}

// Called by the watchdog, so it touches no status and only posts; the work is done when the window
// handles the message.
void CDetail::Emergency() const
{
    PostMessageW(m_hWnd, WM_UPDATESTATUS, CALL_REASON_WATCHDOG, 0);
}

void CDetail::UpdateStatus(CallReason reason, int result)
{
    const CTraceScope trace(L"CDetail::UpdateStatus");
    StatusProc(reason, result);
    if (IsEnding())
        return;

    if (CheckDialogCondition(m_pPrinterStatus, m_ProgressInfo) == WMX_DLGTYPE_NONE)
    {
        // The watchdog alone never closes the window, even when the status no longer calls for
        // one.
        if (reason != CALL_REASON_WATCHDOG)
            EndDialog(IDCANCEL);
        return;
    }
    // This also runs for STATUS_READ_NOTHING, which the maintenance thread posts to have the view
    // refreshed with the status it already has.
    m_DialogView.SetViewStatus(m_pPrinterStatus.get(), m_ProgressInfo);
    // The result tested is the one that was reported, since StatusProc works on a copy.
    // STATUS_READ_OK still leads to requests when GetStatus found no stored reply.
    if (result != STATUS_READ_FAILED && result != STATUS_READ_NOTHING)
        RequestPrinterData();
}

void CDetail::StatusProc(CallReason reason, int result)
{
    if (reason == CALL_REASON_STATUS)
    {
        GetStatus(result);
        return;
    }
    if (reason == CALL_REASON_WATCHDOG)
    {
        // The watchdog message brings no result of its own, so the status thread is asked for one.
        result = m_pStatusThread->CheckPrintingComStatus();
        if (result == COM_CHECK_NOTHING_NEW)
        {
            // A communication error that is already shown stays; any other status gives way to the
            // placeholder.
            if (RealStatusOf(m_pPrinterStatus.get()) != STATUSNO_COMM_ERROR)
                ReplaceStatus(BuildPlaceholder());
            return;
        }
        if (result == COM_CHECK_FAILED)
            ShowCommErrorCause();
        if (IsEnding())
            return;
    }
    ReplaceStatus(BuildSubstitute(ChooseSubstitute(result)));
}

int CDetail::GetStatus(int result)
{
    const CTraceScope trace(L"CDetail::GetStatus");
    // Counted for every result, even a failed one: what the watchdog is to see is that the status
    // thread still reports.
    m_WatchDog.IncrementCounter();
    if (result == STATUS_READ_NOTHING || result == STATUS_READ_TRY_LATER)
        return result;
    // A good result without a stored reply falls through and is treated as a failed read.
    if (result == STATUS_READ_OK && TakeStoredStatus())
        return result;

    const int statusNo = CStatusInfo::CheckPrinterOffline(m_csPrinterName) ? STATUSNO_OFFLINE : GetCommErrorNumber();
    // During the grace period a plain communication error appears as searching. Offline and
    // STATUSNO_GET_STATUS_ERROR are shown at once.
    if (statusNo == STATUSNO_COMM_ERROR && !m_bCommErrShown)
        ReplaceStatus(BuildPlaceholder());
    else
        ReplaceStatus(m_StatusInfo.CreateSubstituteStatus(m_pStatusThread->GetChannel(), statusNo, IsRemote()));
    return result == STATUS_READ_OK ? STATUS_READ_FAILED : result;
}

// False means only that no reply was stored. A reply that cannot be decoded still returns true,
// with the placeholder as status, so GetStatus does not report a communication error for it.
bool CDetail::TakeStoredStatus()
{
    auto [reply, storedChannel] = GetStatusChannel(m_csRegKey);
    if (reply.empty())
        return false;
    const DWORD channel = storedChannel != KXCH_NONE ? storedChannel : m_pStatusThread->GetChannel();
    // A negative value means not read yet. The profile is read once, at the first stored reply;
    // until then GetCommErrorNumber answers with STATUSNO_COMM_ERROR.
    if (m_iEnableGetStatusErr < 0)
        m_iEnableGetStatusErr = ReadIniInt(m_csModelID, L"EnableGetStatusErr", 0, m_csProfileName);

    const int forced = GetQueueStatusNumber(m_csPrinterName, GetCompileSw().offlineCancelOnMainButton == SWITCH_ON);
    const bool resetsByJob =
        m_pResetChannel->GetChannel() == KXCH_SNMP && m_pResetChannel->GetPrintServerType() == PRINT_SERVER_QUOLBIN;
    const bool decoded =
        ReplaceStatus(m_StatusInfo.CreateStatusObject(channel, reply, forced, IsRemote(), resetsByJob));
    if (!decoded)
        ReplaceStatus(BuildPlaceholder());
    // Any reply ends the grace period, decoded or not, because it proves that the printer was
    // reached.
    EndGracePeriod();
    if (const CStatusBuff* record = decoded ? m_pPrinterStatus->GetStatusBuff() : nullptr; record && record->m_bCancel)
        CancelPrintingData(GetDialogType());
    if (decoded)
        PopupInkOrder();
    RefreshInkInfoIcons();
    return true;
}

// Used for pop-ups, which need a status before the channel threads run, so it relies on what was
// stored for the printer earlier.
bool CDetail::SetDefStatus()
{
    if (!OpenPrinterKey().IsOpen())
        return ReplaceStatus(BuildSubstitute(STATUSNO_COMM_ERROR));

    m_pStatusThread->SetFastPoll(true);
    switch (GetComStatus(m_csPrinterName, m_csPortName))
    {
    case COMSTATUS_NEW:
        GetStatus(STATUS_READ_OK);
        return true;
    case COMSTATUS_WRONG_MODEL:
        return ReplaceStatus(BuildSubstitute(STATUSNO_OTHER_PRINTER));
    case COMSTATUS_ERROR:
        return ReplaceStatus(BuildSubstitute(STATUSNO_GET_STATUS_ERROR));
    case COMSTATUS_OTHER_ERROR:
        return ReplaceStatus(BuildSubstitute(STATUSNO_OFFLINE));
    default:
        const bool offline = CStatusInfo::CheckPrinterOffline(m_csPrinterName);
        return ReplaceStatus(BuildSubstitute(offline ? STATUSNO_OFFLINE : STATUSNO_COMM_ERROR));
    }
}

// The order is the priority: a definite result, then the state of the queue, then the model's own
// error number. What remains is a plain communication error, which reads as searching until the
// grace period is over.
int CDetail::ChooseSubstitute(int result)
{
    switch (result)
    {
    case COM_CHECK_WRONG_MODEL:
        return STATUSNO_OTHER_PRINTER;
    case COM_CHECK_ERROR:
        return STATUSNO_GET_STATUS_ERROR;
    case COM_CHECK_OTHER_ERROR:
        return STATUSNO_OFFLINE;
    }
    if (const int queueStatus = GetQueueStatusNumber(m_csPrinterName, true); queueStatus != STATUSNO_NONE)
        return queueStatus;
    if (const int error = GetCommErrorNumber(); error != STATUSNO_COMM_ERROR)
        return error;

    // Wakes SelectWrongPrinterMain without waiting for it. Its answer arrives in
    // m_bWrongPrinterSelected and usually counts only at a later call.
    if (m_bCommErrShown && m_hSelWrongPrEvent)
        SetEvent(m_hSelWrongPrEvent.get());
    if (m_bWrongPrinterSelected)
        return STATUSNO_WRONG_PRINTER;
    return m_bCommErrShown ? STATUSNO_COMM_ERROR : STATUSNO_SEARCHING;
}

int CDetail::GetCommErrorNumber() const
{
    return m_iEnableGetStatusErr > 0 ? STATUSNO_GET_STATUS_ERROR : STATUSNO_COMM_ERROR;
}

// A reply is tried only for STATUSNO_OTHER_PRINTER. If there is none or it cannot be decoded, the
// last line applies, even when a channel is selected.
std::unique_ptr<CPrinterStatus> CDetail::BuildSubstitute(int statusNo)
{
    CDetailKxStatus& channel = *m_pStatusThread;
    if (statusNo == STATUSNO_OTHER_PRINTER)
    {
        // The printer's own word may override the number, as it does while its firmware is being replaced.
        Bytes reply = channel.PeekStatus();
        if (auto status = reply.empty()
                              ? nullptr
                              : m_StatusInfo.CreateStatusObject(channel.GetChannel(), reply, statusNo, IsRemote()))
            return status;
    }
    else if (channel.IsChannelSelected())
        return m_StatusInfo.CreateSubstituteStatus(channel.GetChannel(), statusNo, IsRemote());
    return m_StatusInfo.CreateSubstituteStatus(CKxApiChannel::EnumStatusChannel(0), statusNo);
}

std::unique_ptr<CPrinterStatus> CDetail::BuildPlaceholder() const
{
    return m_StatusInfo.CreateSubstituteStatus(KXCH_NONE, STATUSNO_SEARCHING);
}

// A null status leaves the current one in place, so callers can test the result and choose a
// replacement.
bool CDetail::ReplaceStatus(std::unique_ptr<CPrinterStatus> status)
{
    if (!status)
        return false;
    m_pPrinterStatus = std::move(status);
    return true;
}

bool CDetail::IsRemote() const
{
    return m_pStatusThread->GetChannelMode() & KXMODE_NETWORK;
}

void CDetail::RequestPrinterData()
{
    const int realStatus = RealStatusOf(m_pPrinterStatus.get());
    // The exchange records the new status while comparing it, so the cartridge data is requested
    // once per change: after A, the run A, B, B asks once, at B.
    if (GetApp().m_nCsicKind == CSIC_KIND_CODES_FROM_PRINTER &&
        std::exchange(m_iLastIaRealStatus, realStatus) != realStatus)
    {
        m_pIaChannel->GetCsicCartridgeInfoIA00();
        ++m_iIaRequestCount;
    }
    if (m_dwSerialIdSize == 0)
    {
        // Set before the request, so that the next status does not ask again.
        m_dwSerialIdSize = SERIAL_ID_ASKED;
        m_pAppletChannel->GetAppletData();
        ++m_iAppletRequestCount;
    }
}

void CDetail::StartGracePeriod()
{
    if (const int milliseconds = GetApp().m_nCommErrDisableTime; milliseconds != 0)
        m_hGraceTimer = SetTimer(m_hWnd, TIMER_GRACE, milliseconds, nullptr);
    // With no time configured, or when SetTimer fails, there is no timer to end the period, so
    // errors are shown from the start.
    m_bCommErrShown = m_hGraceTimer == 0;
}

void CDetail::EndGracePeriod()
{
    StopTimer(m_hGraceTimer);
    m_bCommErrShown = true;
}

void CDetail::ShowCommErrorCause()
{
    // The flag is set before the first box opens, so a failure reported while a box is up does not
    // show the boxes a second time.
    if (std::exchange(m_bCommErrorCauseShown, true))
        return;
    const CKOAUDFRegistryKey key(HKEY_LOCAL_MACHINE, L"Software\\KOLVE\\WMX3\\WMXCommon");
    for (const InstallProblem& problem : INSTALL_PROBLEMS)
    {
        if (!IsEnding() && key.GetDWORD(problem.valueName, FALSE) == TRUE)
            MessageBoxRtl(m_hWnd, LoadResourceString(problem.textId), LoadResourceString(IDS_STATUS_MONITOR), MB_OK);
    }
}
