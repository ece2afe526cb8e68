// Which form the status window takes, and when it shows, hides and closes by itself.

#include "ui/status/detail.h"

#include "core/app/app.h"
#include "core/app/usage_counters.h"
#include "core/base/object_names.h"
#include "core/base/window_messages.h"
#include "core/config/koaudf_registry_key.h"
#include "core/config/notify_settings.h"
#include "ui/status/dialog_condition.h"
#include "ui/status/resource_ids.h"

#include <algorithm>

namespace
{
constexpr wchar_t SUPPORT_PROGRAM_MUTEX[] = L"Global\\MyKolve Support";

// Of the latest check by any status window of the process.
std::atomic<int> g_iLastRealStatus = STATUSNO_NONE;

JobActivity GetJobActivity(const CProgressInfo& progress, const CProgressMeter& meter)
{
    if (progress.IsValid() && !progress.IsCompleted())
        return JobActivity::Printing;
    return meter.GetJobCount() > 0 ? JobActivity::Waiting : JobActivity::None;
}

DetailUsage GetPopupCounter(int simpleStatus, int realStatus)
{
    constexpr int BOX_ERRORS[] = {STATUSNO_BOX_FULL, STATUSNO_BOX_MISSING, STATUSNO_BOX2_FULL, STATUSNO_BOX2_MISSING};
    switch (simpleStatus)
    {
    case SIMPLE_STATUS_INK_LOW:
        return USAGE_POPUP_STATUS_9;
    case SIMPLE_STATUS_COMM_ERROR:
        return USAGE_POPUP_STATUS_11;
    case SIMPLE_STATUS_ERROR:
        return std::ranges::count(BOX_ERRORS, realStatus) ? USAGE_POPUP_SPECIAL_CAUSE : USAGE_POPUP_STATUS_12;
    case SIMPLE_STATUS_WARNING:
        return realStatus == STATUSNO_BOX_NEARLY_FULL ? USAGE_POPUP_SPECIAL_CAUSE : USAGE_POPUP_STATUS_13;
    case SIMPLE_STATUS_NOT_READY:
        return USAGE_POPUP_STATUS_15;
    case SIMPLE_STATUS_SERVICE:
        return USAGE_POPUP_STATUS_16;
    default:
        return USAGE_POPUP_OTHER;
    }
}

// The maker's support program lists the errors and warnings for which it has a pop-up of its own.
bool IsShownBySupportProgram(const CStatusBuff& record, const CString& printerName)
{
    const CKOAUDFRegistryKey key(HKEY_LOCAL_MACHINE,
                                 FormatString(L"SOFTWARE\\KOLVE\\MyKolve Portal\\Popup Method\\%s", printerName));
    const auto isListed = [&](LPCWSTR format, uint8_t code) {
        return key.GetDWORD(FormatString(format, code), FALSE) == TRUE;
    };
    return (record.GetCurrentStatus() == ST_ERROR && isListed(L"ER%02x", record.GetCurrentError())) ||
           std::ranges::any_of(record.Warnings(), [&](uint8_t warning) { return isListed(L"WR%02x", warning); });
}
} // namespace

bool CDetail::CheckSelItem(const CPrinterStatus* status, DWORD* sound, int* simpleStatus) const
{
    const CTraceScope trace(L"CDetail::CheckSelItem");
    if (!status)
        return false;

    const NotifySetting setting = GetNotifySoundSetting(m_csPrinterName, m_csPortName, status->NotifyItem());
    bool popup = setting.popup != FALSE;
    if (popup && MutexExists(SUPPORT_PROGRAM_MUTEX))
    {
        const CScopedKOAUDFRouting routing(KOAUDF_BY_DRIVER, GetApp().m_BaseInfo.m_csDriverName);
        if (routing.Failed())
        {
            trace.Write(L"Error KOAUDFRegistry::Initialize()\n");
            return false;
        }
        const CStatusBuff* record = status->GetStatusBuff();
        popup = !record || !IsShownBySupportProgram(*record, m_csPrinterName);
    }

    if (sound)
        *sound = setting.sound;
    if (simpleStatus)
        *simpleStatus = status->SimpleStatusNo();
    return popup;
}

bool CDetail::IsPopupErrorStatus(const CPrinterStatus* status) const
{
    const int realStatus = RealStatusOf(status);
    return CheckSelItem(status) && !IsSupplyWarning(realStatus) && realStatus != STATUSNO_COMM_ERROR &&
           realStatus != STATUSNO_WRONG_PRINTER;
}

DialogType CDetail::CheckDialogCondition(std::shared_ptr<CPrinterStatus> status, const CProgressInfo& progress)
{
    const CTraceScope trace(L"CDetail::CheckDialogCondition");
    const int realStatus = RealStatusOf(status.get());
    const auto statusChanged = [&] { return realStatus != g_iLastRealStatus; };
    const auto troubleshootAtOnce = [&](TroubleType type) {
        if (statusChanged() && status && status->GetTroubleType() == type)
            PostMessageW(m_hWnd, WM_COMMAND, IDC_TROUBLE_SHOOT_BTN, 0);
    };

    DialogType type = ChooseDialogType({.type = GetDialogType(),
                                        .error = CheckSelItem(status.get()),
                                        .jobs = GetJobActivity(progress, m_ProgressMeter),
                                        .autoOpened = m_bAutoOpened,
                                        .sameStatus = !statusChanged(),
                                        .helpOpen = IsWindow(m_hHelpWnd) != FALSE,
                                        .inkOrderBusy = m_bInkOrderBusy});
    CheckWaitingJob(status.get(), statusChanged());
    troubleshootAtOnce(TROUBLESHOOT_INK_CHANGE_AT_ONCE);
    type = ExclusiveErrPopUp(status.get(), type);
    if (IsEnding())
        return WMX_DLGTYPE_NONE;

    type = PreferSimpleForm(type);
    const bool canHide = type != WMX_DLGTYPE_NONE && type != WMX_DLGTYPE_ZMODE;
    if (canHide && m_bWastePadPopUp)
        m_DialogView.ShowWindow(SW_HIDE);
    else if (canHide)
    {
        // The window has made way for the dialog that asks for the paper to be turned.
        if (m_iExclusivePopUpState == EXCLUSIVE_POPUP_NONE && !m_DialogView.IsVisible() &&
            m_ProgressMeter.GetWaitReason() != KOM_WAIT_DUPLEX_TURN)
            m_DialogView.ShowWindow(SW_SHOW);
        troubleshootAtOnce(TROUBLESHOOT_ORDER_BOX);
    }
    g_iLastRealStatus = realStatus;

    if (type == WMX_DLGTYPE_NONE)
    {
        ClearInkOrderDisable();
        return WMX_DLGTYPE_NONE;
    }
    if (type != GetDialogType())
        SwitchForm(type, status.get());
    return IsEnding() ? WMX_DLGTYPE_NONE : GetDialogType();
}

// An error ends the open question of a waiting job, and the question is put again when the error has gone.
void CDetail::CheckWaitingJob(const CPrinterStatus* status, bool statusChanged)
{
    if (m_hWaitDlg)
    {
        if (IsPopupErrorStatus(status))
            SendMessageW(m_hWaitDlg, WM_WAITDLG_ERROR, 0, 0);
        return;
    }
    if (!statusChanged || !m_ProgressMeter.GetWaitReason() || IsPopupErrorStatus(status))
        return;
    if (const DWORD jobId = m_ProgressMeter.GetCurrentJobID(); jobId != 0)
    {
        PostMessageW(m_hWnd, WM_PROGRESSIF_WAIT, 0, jobId);
        m_dwDeferredJobId = 0;
    }
}

DialogType CDetail::PreferSimpleForm(DialogType type)
{
    const bool hasSimpleForm = type == WMX_DLGTYPE_POPUP || type == WMX_DLGTYPE_DETAIL || type == WMX_DLGTYPE_PROGRESS;
    if (!m_bSimpleSt || m_bDetailsClicked || !hasSimpleForm)
        return type;
    m_iTypeBeforeSimple = type;
    return type == WMX_DLGTYPE_POPUP ? WMX_DLGTYPE_SIMPLEPOPUP : WMX_DLGTYPE_SIMPLE;
}

void CDetail::SwitchForm(DialogType type, const CPrinterStatus* status)
{
    if (m_iExclusivePopUpState == EXCLUSIVE_POPUP_NONE)
    {
        if (m_hWaitDlg && !m_DialogView.IsVisible() && type == WMX_DLGTYPE_POPUP &&
            IsSupplyWarning(RealStatusOf(status)))
            m_DialogView.ShowWindow(SW_SHOW);
        m_DialogView.ChangeDialogType(type);
    }
    if (type != WMX_DLGTYPE_DETAIL && type != WMX_DLGTYPE_SIMPLE)
        EndGracePeriod();
    if (type == WMX_DLGTYPE_POPUP)
        CountPopup(status);
}

void CDetail::CountPopup(const CPrinterStatus* status) const
{
    const int simpleStatus = status ? status->SimpleStatusNo() : SIMPLE_STATUS_NORMAL;
    CountUsage(GetPopupCounter(simpleStatus, RealStatusOf(status)), m_csPrinterName);
}

void CDetail::OnUserDetail()
{
    m_bAutoOpened = false;
    const auto show = [this] {
        if (!m_DialogView.IsVisible())
            m_DialogView.ShowWindow(SW_SHOW);
    };

    switch (GetDialogType())
    {
    case WMX_DLGTYPE_POPUP:
    case WMX_DLGTYPE_DETAIL:
    case WMX_DLGTYPE_SIMPLE:
    case WMX_DLGTYPE_SIMPLEPOPUP:
        show();
        if (m_hWaitDlg)
            SetForegroundWindow(m_hWaitDlg);
        break;
    case WMX_DLGTYPE_PROGRESS:
        show();
        break;
    case WMX_DLGTYPE_HIDEPROGRESS:
        m_bPopupPosition = false;
        ReplaceStatus(BuildPlaceholder());
        show();
        m_DialogView.SetViewStatus(m_pPrinterStatus.get(), m_ProgressInfo);
        if (m_bSimpleSt)
            m_iTypeBeforeSimple = WMX_DLGTYPE_DETAIL;
        m_DialogView.ChangeDialogType(m_bSimpleSt ? WMX_DLGTYPE_SIMPLE : WMX_DLGTYPE_DETAIL);
        InitDialogPosition();
        break;
    default:
        break;
    }
}

void CDetail::OnShowDetailBtn()
{
    m_bDetailsClicked = true;
    m_DialogView.ChangeDialogType(m_iTypeBeforeSimple);
    KeepAboveScreenBottom();
    CountUsage(USAGE_SIMPLE_DETAILS, m_csPrinterName);
}
