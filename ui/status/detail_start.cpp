// How the status window opens, or hands its request to the one that is open already.

#include "ui/status/detail.h"

#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/app/monitoring_targets.h"
#include "core/base/job_info_blob.h"
#include "core/base/object_names.h"
#include "core/base/window_functions.h"
#include "core/base/window_messages.h"
#include "core/config/notify_settings.h"
#include "core/config/polling_intervals.h"
#include "core/config/serial_cache.h"
#include "core/driver/ini_file.h"
#include "ui/alerts/ink_popup_dlg.h"
#include "ui/ordering/mainte_order.h"
#include "ui/status/resource_ids.h"

namespace
{
constexpr int WATCHDOG_PERIOD_SECONDS = 45;

// Each list ends with KXCH_NONE, and the span made from it counts that entry too. In StartChannels
// the command channel gets this list and the other three channels get the one below.
constexpr uint32_t LOCAL_CHANNEL_ONLY[] = {KXCH_D4_COMMAND, KXCH_NONE};
constexpr uint32_t ANY_COMMAND_CHANNEL[] = {KXCH_SNMP, KXCH_D4_COMMAND, KXCH_NONE};

// The waits that the window asks the user about, when the model has the check.
struct CheckedWait
{
    CheckItem item;
    // May hold several bits: the row for CHECK_ITEM_BLACK_PRINT_MODE turns on two waits with one
    // check.
    DWORD waits;
};

constexpr CheckedWait CHECKED_WAITS[] = {
    {CHECK_ITEM_CARTRIDGE, KOM_WAIT_CARTRIDGE_CHECK},
    {CHECK_ITEM_BLACK_PRINT_MODE, KOM_WAIT_BLACK_PRINT_MODE | KOM_WAIT_BLACK_PRINT_MODE_2},
    {CHECK_ITEM_BLACK_INK_SAVE, KOM_WAIT_BLACK_INK_SAVE},
    {CHECK_ITEM_OLD_PLATEN_GAP, KOM_WAIT_PLATEN_GAP},
    {CHECK_ITEM_PLATEN_GAP, KOM_WAIT_PLATEN_GAP_2},
    {CHECK_ITEM_SCRAPE, KOM_WAIT_SCRAPE_REDUCTION},
    {CHECK_ITEM_CD_DVD_TRAY, KOM_WAIT_CDDVD_TRAY},
    {CHECK_ITEM_ASF_TRAY, KOM_WAIT_SHEET_FEEDER_TRAY},
    {CHECK_ITEM_PAPER_PATH, KOM_WAIT_ROLL_PAPER},
    {CHECK_ITEM_PHOTO_PAPER, KOM_WAIT_PHOTO_PAPER},
    {CHECK_ITEM_INK_SET, KOM_WAIT_INKSET},
};

// The duplex wait counts as handled on every model; the others need their check to be enabled.
// With the cartridge check alone, the result is KOM_WAIT_DUPLEX_TURN | KOM_WAIT_CARTRIDGE_CHECK.
// OnInitDialog passes the complement to the progress meter, so a new wait that gets no row here
// ends up among the bits of PM_OPTION_WAIT_CLEAR.
DWORD GetHandledWaits()
{
    DWORD waits = KOM_WAIT_DUPLEX_TURN;
    for (const CheckedWait& checked : CHECKED_WAITS)
    {
        if (GetCheckBeforePrintingItem(checked.item))
            waits |= checked.waits;
    }
    return waits;
}

// The bytes that the block says it has; none when it says more than there is.
ByteSpan TrimRequest(ByteSpan request)
{
    // StatedBytes gets a bare pointer and cannot know where the buffer ends, so Attach has to
    // accept the block first. A request of 300 bytes that states 200 is cut to 200; one that
    // states 400 becomes empty.
    return CJobInfoBlob().Attach(request) ? CJobInfoBlob::StatedBytes(request.data()) : ByteSpan();
}

// The box has no owner, so it can be shown before the status window exists, as DoModal does when
// the driver key is missing.
void ShowMessage(UINT textId, UINT style)
{
    MessageBoxRtl(nullptr, LoadResourceString(textId), LoadResourceString(IDS_STATUS_MONITOR), style);
}

// WM_COPYDATA has to be sent, not posted: the bytes are valid for the receiver only until
// SendMessageW returns. The cast is there because lpData is not const; nothing is written through
// it here.
void SendRequest(HWND holder, HWND sender, ByteSpan request)
{
    COPYDATASTRUCT copy = {.cbData = request.size(), .lpData = const_cast<uint8_t*>(request.data())};
    SendMessageW(holder, WM_COPYDATA, reinterpret_cast<WPARAM>(sender), reinterpret_cast<LPARAM>(&copy));
}
} // namespace

// Everything that OnInitDialog relies on is set here before the dialog starts: type, resources,
// request, names and progress meter. A missing driver key or a meter that fails returns IDCANCEL
// without a window being opened.
int CDetail::DoModal(LPCWSTR printerName, LPCWSTR portName, LPCWSTR modelId, LPCWSTR profilePath, DialogType type,
                     ByteSpan request, HMODULE resources)
{
    const CTraceScope trace(L"CDetail::DoModal");
    m_iDialogType = type;
    m_hInstance = resources;
    if (type == WMX_DLGTYPE_PROGRESS)
        m_request = TrimRequest(request);

    if (!SetPrinterNames(printerName, portName, modelId, profilePath))
    {
        ShowMessage(IDS_ERR_NO_DRIVER_KEY, MB_ICONWARNING);
        return IDCANCEL;
    }
    // The type is tested first because ChooseSimpleForm can write to the registry, which must not
    // happen for a ZMODE window.
    m_bSimpleSt = type != WMX_DLGTYPE_ZMODE && ChooseSimpleForm();
    if (m_ProgressMeter.Initialize(m_csPrinterName, m_csPortName) == PM_INIT_FAILED)
        return IDCANCEL;
    return CModelessDialog::DoModal();
}

// The members are filled in even when the result is false. The result depends on the common driver
// key alone; m_csRegKey is not tested. An empty printer name marks the window as one opened by
// port.
bool CDetail::SetPrinterNames(LPCWSTR printerName, LPCWSTR portName, LPCWSTR modelId, LPCWSTR profilePath)
{
    m_csPrinterName = printerName;
    m_csPortName = portName;
    m_csModelID = modelId;
    m_csProfileName = profilePath;
    m_bByPort = m_csPrinterName.IsEmpty();

    const CBaseInfo& info = GetApp().m_BaseInfo;
    // A key that the application already knows wins; the search by printer and port is only the
    // fallback.
    m_csRegKey = info.m_csCurrentUserKey.IsEmpty() ? FindTargetKey(printerName, portName) : info.m_csCurrentUserKey;
    G_csCommonKey = info.m_csWmxDriverKey;
    return !info.m_csWmxDriverKey.IsEmpty();
}

// Two conditions have to hold: the profile gives the model SimpleStatus, and the printer's
// registry value is TRUE, with the profile's value as its default. If the profile says 1 and the
// registry has no value, the form is simple and 1 is stored, so that the default becomes a setting
// of the printer. A stored 0 gives false and is left alone.
bool CDetail::ChooseSimpleForm() const
{
    if (ReadIniInt(m_csModelID, L"SimpleStatus", FALSE, m_csProfileName) != TRUE)
        return false;
    // Full access, because the same key is read and then written. If it cannot be opened, the
    // simple form is not used.
    CRegistryKey key = OpenPrinterKey(KEY_ALL_ACCESS);
    const DWORD modelDefault = ReadIniInt(m_csModelID, REG_VALUE_ENABLE_SIMPLE_STATUS, FALSE, m_csProfileName);
    if (!key.IsOpen() || key.GetDWORD(REG_VALUE_ENABLE_SIMPLE_STATUS, modelDefault) != TRUE)
        return false;
    key.SetDWORD(REG_VALUE_ENABLE_SIMPLE_STATUS, TRUE);
    return true;
}

// The order matters. The place is claimed before any channel object is made, and the channel
// objects exist before the watchdog starts, since a watchdog message leads to StatusProc, which
// calls m_pStatusThread. The first status and form are in place before the channel threads begin
// to report.
void CDetail::OnInitDialog()
{
    const CTraceScope trace(L"CDetail::OnInitDialog");
    if (!TakePlace() || !InitKxapiObject())
        return EndDialog(IDCANCEL);

    StartWatchDog();
    m_StatusInfo.SetHtmPath(m_csProfileName);
    m_ProgressMeter.ExchangeNoticeWindow(m_hWnd);
    m_ProgressMeter.SetOption(PM_OPTION_WAIT_CLEAR, ~GetHandledWaits());
    m_DialogView.Initialize(m_hWnd, m_hInstance);
    SetUpFrame();

    // This comes before SetFirstStatus, which branches on the type and turns WMX_DLGTYPE_POPUP
    // into WMX_DLGTYPE_DETAIL.
    if (m_iDialogType == WMX_DLGTYPE_DETAIL || m_iDialogType == WMX_DLGTYPE_POPUP)
        m_iDialogType = PreferSimpleForm(m_iDialogType);
    if (!SetFirstStatus() || IsEnding())
        return EndDialog(IDCANCEL);
    ShowFirstForm();

    // Showing a window lets messages in that others have sent.
    if (IsEnding())
        return;
    SetPollingIntervals();
    InitInkOrder();
    if (!StartChannels())
        return EndDialog(IDCANCEL);
    // Without these threads a ZMODE window has no m_hSelWrongPrEvent, which is why
    // ChooseSubstitute tests the handle before setting it.
    if (m_iDialogType != WMX_DLGTYPE_ZMODE)
        StartWorkerThreads();
    ReadSerialIdSize();
}

// All types but ZMODE share one kind. SetFirstStatus changes the type of an opening window, but
// never from one kind to the other.
WindowKind CDetail::GetWindowKind() const
{
    return m_iDialogType == WMX_DLGTYPE_ZMODE ? WINDOW_KIND_ZMODE : WINDOW_KIND_POPUP;
}

// True only when this window may open. On an error the user is told; when another window holds the
// place, the request goes to it and this one closes.
bool CDetail::TakePlace()
{
    HWND holder = nullptr;
    const MultiExecuteResult result =
        MultiExecuteCheck(m_csPrinterName, m_csPortName, GetWindowKind(), m_hWnd, holder, m_hMapPrinter);
    if (result == MULTIEXEC_ERROR)
        ShowMessage(IDS_ERR_WINDOW_REGISTRY, MB_OK);
    else if (holder)
    {
        m_bHandedOver = true;
        HandOver(holder);
    }
    return result == MULTIEXEC_MAY_OPEN;
}

void CDetail::HandOver(HWND holder)
{
    // The open window has made way for that pop-up, so the request goes to the program that shows it.
    if (m_iDialogType != WMX_DLGTYPE_ZMODE && CMainteOrder::CheckPopupStateFY11(m_csPrinterName))
    {
        // No status has been read this early, so none can be passed, unlike in CarryOutAction.
        CMainteOrder().CallMainteOrder(nullptr, MAINTE_ORDER_WASTE_PAD);
        return;
    }
    // The holder has made way for a pop-up, and is not to come forward.
    if (CInitialFillDlg::CheckInitiallFillPopup(m_csPrinterName) ||
        CBkPrintModeDlgApop::CheckBPM_APopup(m_csPrinterName))
        return;

    // A pop-up request waits until the holder has dealt with it; a detail request is only posted.
    // A progress request does not bring the holder forward, and is dropped when TrimRequest left
    // nothing of it.
    switch (m_iDialogType)
    {
    case WMX_DLGTYPE_POPUP:
        SendMessageW(holder, WM_USERPOPUP, 0, 0);
        SetForegroundWindow(holder);
        break;
    case WMX_DLGTYPE_DETAIL:
    case WMX_DLGTYPE_SIMPLE:
    case WMX_DLGTYPE_ZMODE:
    case WMX_DLGTYPE_SIMPLEPOPUP:
        SetForegroundWindow(holder);
        PostMessageW(holder, WM_USERDETAIL, 0, 0);
        break;
    case WMX_DLGTYPE_PROGRESS:
        if (!m_request.empty())
            SendRequest(holder, m_hWnd, m_request);
        break;
    default:
        break;
    }
}

// Running out of memory becomes a false result, on which OnInitDialog closes the window; other
// exceptions pass through. All five objects get the same name and name type, so they address the
// same printer. No thread runs until StartChannels.
bool CDetail::InitKxapiObject()
try
{
    const auto [nameType, name] = ChooseKxPrinterName(m_csPrinterName, m_csPortName);
    m_pStatusThread = std::make_unique<CDetailKxStatus>(nameType, name);
    m_pStatusThread->Initialize(m_csPrinterName, m_csPortName, m_csModelID, name);
    m_pStatusThread->SetInkZModeFlag(m_iDialogType == WMX_DLGTYPE_ZMODE);
    for (auto* channel : {&m_pCommandChannel, &m_pResetChannel, &m_pIaChannel, &m_pAppletChannel})
        *channel = std::make_unique<CKxCmdChnl>(nameType, name);
    return true;
}
catch (const std::bad_alloc&)
{
    return false;
}

void CDetail::StartWatchDog()
{
    m_WatchDog.ResetCounter();
    m_WatchDog.SetPeriodSecond(WATCHDOG_PERIOD_SECONDS);
    // The suffix keeps the watchdog of a ZMODE window apart by name from that of another window
    // for the same target.
    m_WatchDog.Wakeup(GetTargetName() + (m_iDialogType == WMX_DLGTYPE_ZMODE ? L"ZM" : L""), [this] { Emergency(); });
}

void CDetail::SetUpFrame()
{
    const HMENU menu = GetSystemMenu(m_hWnd, FALSE);
    // Without a text neither the separator nor the item is added.
    if (const CString about = LoadResourceString(IDS_ABOUT_MENU); !about.IsEmpty())
    {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING, IDM_ABOUTBOX, about);
    }
    RemoveMenu(menu, SC_SIZE, MF_BYCOMMAND);
    RemoveMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);

    const HICON icon = LoadIconW(GetBitmapModule(), MAKEINTRESOURCEW(IDI_STATUS_WINDOW));
    for (const WPARAM size : {ICON_SMALL, ICON_BIG})
        SendMessageW(m_hWnd, WM_SETICON, size, reinterpret_cast<LPARAM>(icon));

    m_DialogView.SetTitle(GetWindowText() + L" : " + GetTargetName());
    m_hHighlightBrush.reset(CreateSolidBrush(INK_ORDER_COLOR));
}

// Pop-ups read a real status at once and give up when CheckSelItem rejects it. The other types
// begin with the placeholder and wait for the threads.
bool CDetail::SetFirstStatus()
{
    switch (m_iDialogType)
    {
    case WMX_DLGTYPE_POPUP:
    case WMX_DLGTYPE_SIMPLEPOPUP:
        m_bPopupPosition = m_bAutoOpened = true;
        SetDefStatus();
        if (!CheckSelItem(m_pPrinterStatus.get()))
            return false;
        // From here on this pop-up is a plain detail window, so only the simple pop-up is counted.
        if (m_iDialogType == WMX_DLGTYPE_POPUP)
            m_iDialogType = WMX_DLGTYPE_DETAIL;
        else
            CountPopup(m_pPrinterStatus.get());
        return true;
    case WMX_DLGTYPE_PROGRESS:
    case WMX_DLGTYPE_HIDEPROGRESS:
        m_bPopupPosition = m_bAutoOpened = true;
        // The placeholder goes in first so that a status exists while OnCopyData handles the
        // request.
        ReplaceStatus(BuildPlaceholder());
        OnCopyData(m_request);
        m_iDialogType = WMX_DLGTYPE_HIDEPROGRESS;
        return true;
    case WMX_DLGTYPE_DETAIL:
    case WMX_DLGTYPE_SIMPLE:
        StartGracePeriod();
        [[fallthrough]];
    default:
        ReplaceStatus(BuildPlaceholder());
        return true;
    }
}

void CDetail::ShowFirstForm()
{
    InitSupportLink();
    UpdateInkOrderBtn();
    SetWhereToBuyText();
    m_DialogView.ShowWindow(SW_HIDE);
    m_DialogView.SetViewStatus(m_pPrinterStatus.get(), m_ProgressInfo);
    ResetJobViews();

    // A hidden window is placed for the form in which it will appear.
    const bool appearsSimple = m_iDialogType == WMX_DLGTYPE_HIDEPROGRESS && m_bSimpleSt;
    // A hidden progress window with the simple form is switched to WMX_DLGTYPE_SIMPLEPOPUP,
    // positioned, and switched back. Without the simple form it is positioned as
    // WMX_DLGTYPE_HIDEPROGRESS directly.
    m_DialogView.ChangeDialogType(appearsSimple ? WMX_DLGTYPE_SIMPLEPOPUP : m_iDialogType);
    InitDialogPosition();
    if (appearsSimple)
        m_DialogView.ChangeDialogType(m_iDialogType);

    // The meters and the buttons take a status only in a form that shows them.
    m_DialogView.SetViewStatus(m_pPrinterStatus.get(), m_ProgressInfo);
    m_DialogView.ShowWindow(SW_SHOW);
    m_DialogView.ShowByDialogType();
}

void CDetail::SetPollingIntervals()
{
    const auto [local, network] = GetPollingIntervals(m_csPrinterName, GetApp().m_BaseInfo.m_csDriverName);
    OpenPrinterKey(KEY_WRITE).SetDWORD(L"Timer", local);
    m_pStatusThread->SetInterval(local, network);
}

// The chain stops at the first thread that fails to start, and OnInitDialog then closes the
// window.
bool CDetail::StartChannels()
{
    const auto start = [this](CKxCmdChnl& channel, std::span<const uint32_t> numbers, bool trustChannelMode) {
        return channel.StartBlockingThread(m_hWnd, numbers, CKxCmdChnl::DEFAULT_INTERVAL_MS, {}, trustChannelMode);
    };
    return m_pStatusThread->StartStatusThread(m_hWnd) && start(*m_pCommandChannel, LOCAL_CHANNEL_ONLY, false) &&
           start(*m_pResetChannel, ANY_COMMAND_CHANNEL, false) && start(*m_pIaChannel, ANY_COMMAND_CHANNEL, true) &&
           start(*m_pAppletChannel, ANY_COMMAND_CHANNEL, true);
}

void CDetail::StartWorkerThreads()
{
    // Windows does not allow a backslash within the name of an event, and network printers have
    // them: \\server\printer becomes __server_printer.
    const CString name = ReplaceBackslashes(m_csPrinterName, L'_');
    // Created as set, so the thread's first wait ends at once and one search runs at the start. It
    // is a manual-reset event, which WaitAndReset has to reset. Each event is created before the
    // thread that waits for it.
    m_hSelWrongPrEvent.reset(CreateEventW(nullptr, TRUE, TRUE, L"SelWrongPrEvent_" + name));
    m_WrongPrinterThread.Start([this] { SelectWrongPrinterMain(); });

    // A window that is still ending may have left the event set.
    m_hWastePadEvent.reset(CreateEventW(nullptr, TRUE, FALSE, L"WASTEPAD_EVENT_" + name));
    ResetEvent(m_hWastePadEvent.get());
    m_hMaintePopUpThreadFY11.Start([this] { MaintenancePopUpMainFY11(); });
}

// Zero means that the size is not known, and makes RequestPrinterData ask for the applet data. A
// cached serial with a kind size of 8 gives 8, and nothing is asked.
void CDetail::ReadSerialIdSize()
{
    if (KOAUDFRegistry::Initialize(KOAUDF_BY_PRINTER, m_csPrinterName) == KOAUDF_FAILED)
        return;
    const CSerialCache cache(GetApp().m_BaseInfo.m_csDriverName, m_csPrinterName);
    m_dwSerialIdSize = cache.GetSerialSize() != 0 ? cache.GetKindSize() : 0;
}
