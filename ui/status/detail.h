#pragma once

#include "comm/jobs/progress_info.h"
#include "comm/jobs/progress_meter.h"
#include "comm/status/status_info.h"
#include "comm/status/status_thread.h"
#include "comm/transport/command_channel.h"
#include "core/base/handles.h"
#include "core/base/registry_key.h"
#include "core/base/thread.h"
#include "core/config/window_registry.h"
#include "core/driver/model_api.h"
#include "ui/alerts/job_reset.h"
#include "ui/framework/dialog.h"
#include "ui/status/dialog_view.h"
#include "ui/status/support_link.h"
#include "ui/status/watchdog.h"

#include <windows.h>

#include <array>
#include <atomic>
#include <memory>
#include <span>

class CCsicWaitDialog;
class CInkPopUpDlg;

// Why the status is taken up again: the wParam of WM_UPDATESTATUS.
enum CallReason : int
{
    CALL_REASON_WATCHDOG = 1,
    CALL_REASON_DEVICE_ID = 2,
    CALL_REASON_STATUS_CHANNEL = 3,
    CALL_REASON_STATUS = 4,
};

// Who asks for a progress update: the wParam of WM_PROGRESSIF_STATUS.
enum ProgressSource : int
{
    PROGRESS_SOURCE_METER = 0,
    PROGRESS_SOURCE_TIMER = 1,
    PROGRESS_SOURCE_WAIT = 2,
};

// The status window of one printer. An object runs once, and needs the driver's resource library for all its life.
//
// Its handlers run on the caller's thread, and are entered again while one of them shows a dialog or a message box.
// The window can end meanwhile, and so a handler that has run such a loop
// - asks IsEnding() before it does anything else, and
// - reads a status from before the loop only through its own copy of m_pPrinterStatus.
// No message reaches a handler once the end has begun. The end stops and waits for every thread, so a thread only
// ever posts to the window. The objects themselves stay until the destructor.
class CDetail : public CModelessDialog
{
public:
    explicit CDetail(HWND parent = nullptr);

    // Runs the window. Gives IDOK when its main button closed it, else IDCANCEL. `request` is a tagged item block,
    // counts only for WMX_DLGTYPE_PROGRESS, and has to last for the call.
    int DoModal(LPCWSTR printerName, LPCWSTR portName, LPCWSTR modelId, LPCWSTR profilePath, DialogType type,
                ByteSpan request, HMODULE resources);

    // Every way of ending comes through here.
    void EndDialog(int code) override;

    // Whether the user's settings ask for the window to pop up for the status; false for null. Also tells whether
    // they ask for a sound, and the status's simple number.
    bool CheckSelItem(const CPrinterStatus* status, DWORD* sound = nullptr, int* simpleStatus = nullptr) const;

private:
    enum TimerId : UINT_PTR
    {
        TIMER_PROGRESS = 9,
        TIMER_WAIT = 10,
        TIMER_GRACE = 11,
    };

    enum ExclusivePopUpState
    {
        EXCLUSIVE_POPUP_NONE = 0,
        EXCLUSIVE_POPUP_WITH_STOP = 1, // opened in place of the pop-up form while no job waited
        EXCLUSIVE_POPUP_WITHOUT_STOP = 2,
    };

    // What has become of one wait reason.
    enum class WaitOutcome
    {
        Answered,     // it is cleared, and the next one is taken
        Left,         // the job is stopped, or the alert went unanswered; no further reason is taken
        Deferred,     // it is taken up again when the error that is showing has gone
        AlertRunning, // an earlier call is still at it
    };

    // Messages, and what all the files share: detail.cpp
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnPrivateMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(int id);
    void OnSysCommand(WPARAM command);
    void OnTimer(UINT_PTR id);
    HBRUSH OnCtlColorStatic(HDC dc, HWND control) const;
    // The present form.
    DialogType GetDialogType() const { return m_DialogView.GetDialogType(); }
    // The printer's name, or its port's when it has none.
    const CString& GetTargetName() const { return m_bByPort ? m_csPortName : m_csPrinterName; }
    static int RealStatusOf(const CPrinterStatus* status) { return status ? status->RealStatusNo() : STATUSNO_NONE; }
    // Not open when the printer has no key.
    CRegistryKey OpenPrinterKey(REGSAM access = KEY_READ) const;
    // Kills the timer if it is armed, and sets its id to 0.
    void StopTimer(UINT_PTR& timer) const;
    std::array<CKxCmdChnl*, 4> CommandChannels() const;
    static std::span<const InkStatusRow> GetpInkStatusInfo();

    // Opening: detail_start.cpp
    // False when the base information has no driver key.
    bool SetPrinterNames(LPCWSTR printerName, LPCWSTR portName, LPCWSTR modelId, LPCWSTR profilePath);
    bool ChooseSimpleForm() const;
    void OnInitDialog();
    // Each of these four gives false when the window is not to open.
    bool TakePlace();
    bool InitKxapiObject();
    bool SetFirstStatus();
    bool StartChannels();
    void HandOver(HWND holder);
    WindowKind GetWindowKind() const;
    void StartWatchDog();
    void SetUpFrame();
    void ShowFirstForm();
    void SetPollingIntervals();
    void StartWorkerThreads();
    void ReadSerialIdSize();

    // Closing and ending: detail_end.cpp
    void OnClose();
    void OnOK();
    bool HasUnfinishedWork() const;
    void HideUntilFinished();
    void StopJob();
    // Cancels the job of the snapshot. Does nothing without a job, for the command would wait for the next one.
    void CancelCurrentJob();
    void OnSystemEnd();
    void EndProc();

    // Place and size: detail_position.cpp
    void InitDialogPosition();
    void OnMove();
    void OnMoving(RECT& place) const;
    void OnSize(WPARAM sizeType) const;
    void OnWindowPosChanging(WINDOWPOS& position) const;
    // After the window has grown.
    void KeepAboveScreenBottom() const;

    // Getting the status: detail_status.cpp. `result` is a STATUS_READ_ or COM_CHECK_ value.
    void OnResultKXDeviceID(int result);
    void OnResultKXStChannel(int result);
    void OnResultKXStatus(int result);
    void OnChannelResult(CallReason reason, int result);
    // On the watchdog's thread.
    void Emergency() const;
    void UpdateStatus(CallReason reason, int result);
    void StatusProc(CallReason reason, int result);
    int GetStatus(int result);
    bool TakeStoredStatus();
    bool SetDefStatus();
    int ChooseSubstitute(int result);
    int GetCommErrorNumber() const;
    std::unique_ptr<CPrinterStatus> BuildSubstitute(int statusNo);
    std::unique_ptr<CPrinterStatus> BuildPlaceholder() const;
    // False, keeping the present status, for null.
    bool ReplaceStatus(std::unique_ptr<CPrinterStatus> status);
    bool IsRemote() const;
    void RequestPrinterData();
    void StartGracePeriod();
    void EndGracePeriod();
    void ShowCommErrorCause();

    // Choosing the form: detail_form.cpp
    // Changes to the form that suits the status and the jobs, and gives it; WMX_DLGTYPE_NONE when the window is to
    // close or is ending. May run a pop-up's loop.
    DialogType CheckDialogCondition(std::shared_ptr<CPrinterStatus> status, const CProgressInfo& progress);
    // Whether the status is an error that comes before the questions of a waiting job.
    bool IsPopupErrorStatus(const CPrinterStatus* status) const;
    void CheckWaitingJob(const CPrinterStatus* status, bool statusChanged);
    DialogType PreferSimpleForm(DialogType type);
    void SwitchForm(DialogType type, const CPrinterStatus* status);
    void CountPopup(const CPrinterStatus* status) const;
    void OnUserDetail();
    void OnShowDetailBtn();

    // Requests and job progress: detail_progress.cpp
    // False when the block cannot be read.
    bool OnCopyData(ByteSpan request);
    void OnUserAddJob(DWORD option, DWORD jobId);
    void OnProgressIFStatus(WPARAM source, LPARAM event);
    void OnProgressTimer();
    void ProgressTimer();
    void FollowJob(const PM_JOB_INFO& job, const CTraceScope& trace);
    void ResetJobViews();

    // A job that waits for the user: detail_waits.cpp
    void OnProgressIFWait(DWORD jobId);
    // Takes the job's reasons in turn, and gives the outcome of the last.
    WaitOutcome AnswerWaits(DWORD jobId, const CTraceScope& trace);
    WaitOutcome AnswerWait(KOM_WAIT reason, DWORD jobId, const CTraceScope& trace);
    WaitOutcome AnswerCartridgeCheck();
    WaitOutcome AnswerDoubleSides(KOM_WAIT reason, DWORD jobId, const CTraceScope& trace);
    WaitOutcome AnswerBlackInkSave(DWORD jobId);
    WaitOutcome AnswerBlackPrintMode(KOM_WAIT reason, const CTraceScope& trace);
    // The dialog's end code; nothing when it was closed with a window under it, unanswered.
    template <typename Dialog, typename... Arguments>
    std::optional<int> RunAlert(Dialog& dialog, const Arguments&... arguments);
    // For the alerts that cancel the job themselves.
    WaitOutcome ContinueOrStop(std::optional<int> code);
    bool DefersToError(const CTraceScope& trace) const;
    // Hides the alert that is running, if any, or shows it again when it was this window that hid it.
    void ShowAlert(bool show);
    void PressStop();

    // The black-print-mode and initial-fill pop-ups: detail_popups.cpp
    // Opens or ends them as the status asks. Gives the form to take in place of `type`.
    DialogType ExclusiveErrPopUp(const CPrinterStatus* status, DialogType type);
    DialogType OpenPopUp(const CPrinterStatus& status, DialogType type, const CTraceScope& trace);
    DialogType WithdrawPopUp(DialogType type, const CTraceScope& trace);
    // Gives what RunAlert does.
    std::optional<int> RunPopUp(CInkPopUpDlg& popUp, const CPrinterStatus& status, bool offerStop,
                                const CTraceScope& trace);

    // Commands and their replies: detail_commands.cpp
    // Queues the job reset. Unless forced, only when the printer works on the window's job.
    bool SendResetCommand(bool force);
    bool IsPrinterWorkingOn(const ResetTarget& target, const CTraceScope& trace) const;
    bool NeedsJobNameCheck(DWORD jobId, const CTraceScope& trace) const;
    // The user has cancelled the job on the printer.
    void CancelPrintingData(DialogType type);
    void OnKxSendRev(int channelHandle, int result);
    void OnCartridgeCodesReply(ByteSpan reply);
    void OnAppletReply(ByteSpan reply);
    void OnResetReply(ByteSpan reply, int result);

    // The cartridge information dialog: detail_cartridge_info.cpp
    void OnCsicInfoBtn();
    // On m_CsicInfoThread, for as long as the dialog is open.
    void CsicInfoBtnMain(const std::optional<CStatusBuff>& record);
    void RefreshInkInfoIcons();

    // The buttons for jobs and the printer: detail_job_buttons.cpp
    void OnPrnStopBtn();
    void OnPrnCancelBtn();
    void CancelFromProgress(bool resetPrinter);
    void OnPrnPauseBtn();
    void OnSubBtn();
    // Deletes one of the window's jobs that is at the head of the queue; false when none is.
    bool DeleteLeadingSpoolJob();
    // Both pass over the jobs that the user may not delete.
    void DeleteAllSpoolJob();
    void DeleteOwnSpoolJob();
    void DeleteSpoolJobs(bool ownOnly, const CTraceScope& trace);

    // The troubleshooting button: detail_troubleshoot.cpp
    void OnTroubleShootBtn();
    void CarryOutAction(const CPrinterStatus& status, const CTraceScope& trace);

    // The other buttons: detail_buttons.cpp
    SupportLink GetELinkURL() const;
    void InitSupportLink();
    void UpdateInkOrderBtn();
    void SetWhereToBuyText();
    // From the URL redirect module. May block while the printer is asked for its ink levels.
    bool GetPageAddress(DWORD category, LPCWSTR query, CString& url) const;
    void OnSupportBtn();
    // Each gives false when the page is not to be opened.
    bool FetchSupportUrl(const CTraceScope& trace);
    bool ConfirmSupportPage() const;
    void OnInkOrderBtn(bool fromProgress);
    void OnHelpBtn();
    void OnServiceCallBtn() const;
    void OnTipBtn();
    void OnInkTankViewCtrlBtn();
    void OnQueueBtn() const;

    // Ordering: detail_ordering.cpp
    void InitInkOrder() const;
    // Lets the automatic pop-up come again that the user has turned down for an empty cartridge.
    void ClearInkOrderDisable() const;
    void PopupInkOrder();
    void PopupInkMonitor() const;
    // False when the model has the notification but it is not due.
    bool OnPrintNotify() const;

    // The bodies of the two threads: detail_threads.cpp
    void MaintenancePopUpMainFY11();
    void SelectWrongPrinterMain();

    // The printer.
    CString m_csPrinterName;
    CString m_csPortName;
    CString m_csModelID; // also its section in the profile file
    CString m_csProfileName;
    CString m_csRegKey; // under HKEY_CURRENT_USER; may be empty
    bool m_bByPort = false;

    // How the window was asked for.
    DialogType m_iDialogType = WMX_DLGTYPE_DETAIL; // the first form; see GetDialogType
    ByteSpan m_request;
    UniqueHandle m_hMapPrinter; // keeps the window registry alive
    bool m_bHandedOver = false;
    bool m_bAutoOpened = false;    // it is there for a job or an error, and goes with them
    bool m_bPopupPosition = false; // it keeps the place that the user gives it, and is not centred

    // What it shows.
    CDialogView m_DialogView;
    UniqueBrush m_hHighlightBrush;
    bool m_bSimpleSt = false; // the user prefers the simple form
    bool m_bDetailsClicked = false;
    DialogType m_iTypeBeforeSimple = WMX_DLGTYPE_DETAIL;
    bool m_bSizeMove = false; // the user drags the window

    // The status.
    CStatusInfo m_StatusInfo;
    std::shared_ptr<CPrinterStatus> m_pPrinterStatus; // null until one could be built
    int m_iEnableGetStatusErr = -1;                   // from the profile, once a status has been read
    bool m_bIgnoreStatusResult = false;
    bool m_bCommErrShown = true; // false during the grace period, when a communication error reads "searching"
    UINT_PTR m_hGraceTimer = 0;
    bool m_bCommErrorCauseShown = false;

    // The channels, from InitKxapiObject on, and the commands that were sent on them.
    std::unique_ptr<CDetailKxStatus> m_pStatusThread;
    std::unique_ptr<CKxCmdChnl> m_pCommandChannel; // for the buttons
    std::unique_ptr<CKxCmdChnl> m_pResetChannel;
    std::unique_ptr<CKxCmdChnl> m_pIaChannel;
    std::unique_ptr<CKxCmdChnl> m_pAppletChannel;
    CJobReset m_JobReset;
    int m_iIaRequestCount = 0;
    int m_iAppletRequestCount = 0;
    int m_iLastIaRealStatus = STATUSNO_UNKNOWN; // the status for which the cartridges were last asked
    // 0 while no serial number is stored and none has been asked for; else its size, or the mark that it was asked for.
    DWORD m_dwSerialIdSize = 0;

    // The jobs.
    CProgressMeter m_ProgressMeter;
    CProgressInfo m_ProgressInfo;
    DWORD m_dwLastJobId = 0;
    UINT_PTR m_hProgressTimer = 0;
    bool m_bUseProgressTimer = false; // the next update is left to the timer
    bool m_TimerFlag = false;         // the timer's update is running

    // A job that waits for the user.
    bool m_bDispWaitDlg = false; // its reasons are being dealt with
    UINT_PTR m_hWaitTimer = 0;
    DWORD m_dwDeferredJobId = 0;               // the job for which that timer is armed
    HWND m_hWaitDlg = nullptr;                 // registered through WM_SETWAITDLG
    CModelessDialog* m_pAlertDlg = nullptr;    // while one runs, other than the double-sided dialog
    CCsicWaitDialog* m_pCsicWaitDlg = nullptr; // the same, when it is the cartridge check
    bool m_bAlertHidden = false;               // it was in view, and this window hid it

    // The pop-up that stands in for the window.
    CInkPopUpDlg* m_pPopUp = nullptr; // while it runs
    ExclusivePopUpState m_iExclusivePopUpState = EXCLUSIVE_POPUP_NONE;
    bool m_bPopUpShown = false; // it is not opened again until the status has changed
    int m_iPopUpStatus = STATUSNO_NONE;

    // The buttons.
    SupportLink m_SupportLink;
    HWND m_hHelpWnd = nullptr;
    bool m_bInkOrderBusy = false;

    // Ordering.
    bool m_bInvitationChecked = false; // for the current job

    // The threads come last, after all that they use.
    std::atomic<bool> m_bPrimThreadEnd = false; // the end has begun
    std::atomic<bool> m_bWrongPrinterSelected = false;
    std::atomic<bool> m_bWastePadPopUp = false; // the ordering program shows its maintenance-box pop-up
    UniqueHandle m_hSelWrongPrEvent;            // asks for a look at the other printers; also set at the end
    UniqueHandle m_hWastePadEvent;              // set at the end
    CWatchDog m_WatchDog;
    CWorkerThread m_hMaintePopUpThreadFY11;
    CWorkerThread m_WrongPrinterThread;
    CWorkerThread m_CsicInfoThread;
};
