// The window: its opening, its controls and its end.

#include "ui/preferences/wmx_env_dlg.h"

#include "core/app/app.h"
#include "core/app/usage_counters.h"
#include "core/base/library_loader.h"
#include "core/config/notify_settings.h"
#include "core/config/window_registry.h"
#include "core/driver/driver_info_modules.h"
#include "core/driver/driver_paths.h"
#include "core/driver/ini_file.h"
#include "core/driver/profile_language.h"
#include "core/log/trace.h"
#include "ui/preferences/plain_dialog.h"
#include "ui/preferences/resource_ids.h"

#include <windowsx.h>

namespace
{

constexpr UINT PREVIEW_BITMAPS[] = {IDB_TRAY_PREVIEW_STYLE0, IDB_TRAY_PREVIEW_STYLE1, IDB_TRAY_PREVIEW_STYLE2,
                                    IDB_TRAY_PREVIEW_OFF};
constexpr int SMALL_ICON_SIZE = 16;

// The icon must outlive the control.
UniqueIcon ShowSmallIcon(const CWndObject& control, HMODULE module, UINT id)
{
    UniqueIcon icon(static_cast<HICON>(
        LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_ICON, SMALL_ICON_SIZE, SMALL_ICON_SIZE, LR_DEFAULTCOLOR)));
    Static_SetIcon(control.GetHwnd(), icon.get());
    return icon;
}

} // namespace

CWmxEnvDlg::CWmxEnvDlg(const PreferenceTarget& target, HWND parent) : m_target(target), m_hParent(parent) {}

void CWmxEnvDlg::LinkResource()
{
    m_osVersion = GetOsVersion();
    m_hResources = LoadDriverLibrary(m_target.resourceLibrary);
    if (!m_hResources)
    {
        MessageBoxRtl(nullptr, L"Cannot link Resource Dll", L"KOLVE WMX3", MB_OK);
        return;
    }
    m_hBitmaps = LoadDriverLibrary(GetBmpResPath(m_target.driver, m_target.model, m_target.printer));
    m_services = {{SharedService::StatusAgent, m_target}, {SharedService::Communication, m_target}};
}

INT_PTR CWmxEnvDlg::DoModal()
{
    const CTraceScope trace(L"CWmxEnvDlg::DoModal");
    return RunTemplate(IDD_PREFERENCES);
}

INT_PTR CWmxEnvDlg::RunTemplate(UINT templateId)
{
    CountUsage(USAGE_PREFERENCES_OPENED, m_target.printer);
    InitCommonControls();
    return RunPlainDialog(m_hResources.get(), templateId, m_hParent, *this);
}

INT_PTR CWmxEnvDlg::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_INITDIALOG:
        m_window.SetHwnd(window);
        m_iconList.Attach(GetDlgItem(window, IDC_TRAY_STYLE_LIST));
        m_window.CenterWindow();
        return OnInitDialog();
    case WM_DESTROY:
        OnDestroy();
        break;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam));
        break;
    case WM_NOTIFY:
        OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
        break;
    case WM_CONTEXTMENU:
        m_help.OnContextMenu(reinterpret_cast<HWND>(wParam), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        break;
    case WM_HELP:
        OnHelpInfo(*reinterpret_cast<const HELPINFO*>(lParam));
        return TRUE;
    }
    return FALSE;
}

BOOL CWmxEnvDlg::OnInitDialog()
{
    const CTraceScope trace(L"CWmxEnvDlg::OnInitDialog");
    if (!TakeWindowPlace())
    {
        PostMessageW(m_window.GetHwnd(), WM_CLOSE, 0, 0);
        return TRUE;
    }

    const CString language = SelectLanguageSection(m_target.dataFile).value_or(CString());
    const CString helpFile = FindHelpFile(language, trace);
    InitTitle();
    m_bSharedCheckShown =
        GetModelInt(L"ShowSharedChk") != 0 || !m_osVersion.IsAtLeastNT(OsVersion::MAJOR_XP, OsVersion::MINOR_XP);
    m_bSoundHidden = ReadIniInt(language, L"SOUND", 0, m_target.dataFile) == 0;
    m_bSimpleStatusHidden = GetModelInt(L"SimpleStatus") == 0;
    HideUnusedOptions();

    GetFromReg();
    if (!m_ntfyList.Init(Item(IDC_NOTIFY_LIST).GetHwnd(), m_hResources.get(), GetBitmaps()))
        return FALSE;
    CreateNtfyList();
    m_ntfyList.AutoSizeColumns();

    // The style list reports its first selection as a change, whose handler reads the controls.
    UpdateData(TO_CONTROLS);
    InitPictures();
    ShowTrayIconChoice();
    m_iconList.Init(GetBitmaps());

    InitSharedCheck();
    m_help.Open(m_window.GetHwnd(), helpFile, GetHelpTables(), m_hResources.get(), m_target.printer);
    UpdateData(TO_CONTROLS);
    return FALSE;
}

// When another dialog has the printer's place, that one is brought forward.
bool CWmxEnvDlg::TakeWindowPlace()
{
    HWND holder = nullptr;
    const MultiExecuteResult result = MultiExecuteCheck(m_target.printer, m_target.port, WINDOW_KIND_PREFERENCES,
                                                        m_window.GetHwnd(), holder, GetApp().m_BaseInfo.m_hMapPrinter);
    if (result == MULTIEXEC_ALREADY_OPEN && holder)
        SetForegroundWindow(holder);
    m_bRegistered = result == MULTIEXEC_MAY_OPEN;
    return m_bRegistered;
}

CString CWmxEnvDlg::FindHelpFile(const CString& languageSection, const CTraceScope& trace) const
{
    const CString name = ReadIniString(languageSection, L"HelpFile", m_target.dataFile);
    if (!name.IsEmpty())
    {
        const CString path = GetInstallPath(m_target.driver, m_target.model, m_target.printer) + name;
        trace.Write(L"Help file(from dat) = %s\n", path);
        return path;
    }
    const CString path = CKodmModule(m_target.driver, m_target.model, m_target.printer, m_target.port)
                             .GetHelpFilePath(m_target.dataFile);
    trace.Write(L"Help file(from kodi) = %s\n", path);
    return path;
}

void CWmxEnvDlg::InitTitle() const
{
    const HWND window = m_window.GetHwnd();
    WrapSetWindowLong(window, GWL_EXSTYLE, WrapGetWindowLong(window, GWL_EXSTYLE) | WS_EX_CONTEXTHELP);
    SetWindowContextHelpId(window, TOPIC_PREFERENCES);
    m_window.SetWindowText(LoadText(IDS_PREFERENCES_TITLE) + L" : " +
                           (m_target.printer.IsEmpty() ? m_target.port : m_target.printer));
}

void CWmxEnvDlg::InitPictures()
{
    for (size_t index = 0; index < m_previews.size(); ++index)
        m_previews[index].reset(LoadBitmapW(GetBitmaps(), MAKEINTRESOURCEW(PREVIEW_BITMAPS[index])));
    m_trayIcon = ShowSmallIcon(Item(IDC_TRAY_ICON), GetBitmaps(), IDI_TRAY);
    if (!m_bSoundHidden)
        m_soundIcon = ShowSmallIcon(Item(IDC_SOUND_ICON), GetBitmaps(), IDI_SOUND);
}

void CWmxEnvDlg::HideUnusedOptions() const
{
    const std::pair<int, bool> options[] = {
        {IDC_SHARED_CHECK, !m_bSharedCheckShown},
        {IDC_SOUND_CHECK, m_bSoundHidden},
        {IDC_SOUND_ICON, m_bSoundHidden},
        {IDC_SIMPLE_STATUS_CHECK, m_bSimpleStatusHidden},
        {IDC_USAGE_INFO_CHECK, GetModelInt(L"StartPointYear") == 0},
    };
    for (const auto& [id, hidden] : options)
    {
        if (hidden)
            Item(id).Show(false);
    }
}

int CWmxEnvDlg::GetModelInt(LPCWSTR key) const
{
    return ReadIniInt(m_target.model, key, 0, m_target.dataFile);
}

HelpTables CWmxEnvDlg::GetHelpTables() const
{
    return MakeHelpTables(IDD_PREFERENCES);
}

HelpTables CWmxEnvDlg::MakeHelpTables(UINT templateId)
{
    const std::vector<ControlTopic> controls = {
        {templateId, TOPIC_PREFERENCES},
        {IDC_NOTIFY_GROUP, TOPIC_NOTIFICATION},
        {IDC_NOTIFY_LIST, TOPIC_NOTIFICATION},
        {IDC_SOUND_ICON, TOPIC_NOTIFICATION},
        {IDC_SOUND_CHECK, TOPIC_NOTIFICATION},
        {IDC_DEFAULTS_BTN, TOPIC_NOTIFICATION},
        {IDC_SIMPLE_STATUS_CHECK, TOPIC_SIMPLE_STATUS},
        {IDC_TRAY_GROUP, TOPIC_TRAY_ICON},
        {IDC_TRAY_ICON, TOPIC_TRAY_ICON},
        {IDC_TRAY_CHECK, TOPIC_TRAY_ICON},
        {IDC_TRAY_STYLE_LIST, TOPIC_TRAY_ICON},
        {IDC_TRAY_PREVIEW, TOPIC_TRAY_ICON},
        {IDC_TRAY_STYLE_LABEL, TOPIC_TRAY_ICON},
        {IDC_TRAY_PREVIEW_LABEL, TOPIC_TRAY_ICON},
        {IDC_SHARED_CHECK, TOPIC_SHARED_MONITORING},
    };
    return {.controls = controls,
            .handed = controls,
            .areas = {{IDC_NOTIFY_GROUP, TOPIC_NOTIFICATION}, {IDC_TRAY_GROUP, TOPIC_TRAY_ICON}}};
}

void CWmxEnvDlg::OnHelpInfo(const HELPINFO& info)
{
    m_help.OnHelpInfo(info);
}

void CWmxEnvDlg::ExchangeCheck(Direction direction, int id, bool& value) const
{
    if (direction == FROM_CONTROLS)
        value = Item(id).IsChecked();
    else
        Item(id).SetCheck(value);
}

void CWmxEnvDlg::UpdateData(Direction direction)
{
    ExchangeCheck(direction, IDC_TRAY_CHECK, m_bTrayIconEnable);
    ExchangeCheck(direction, IDC_SOUND_CHECK, m_bSoundNotifyEnable);
    ExchangeCheck(direction, IDC_SIMPLE_STATUS_CHECK, m_bEnableSimpleStatus);
    if (m_bSharedCheckShown)
        ExchangeCheck(direction, IDC_SHARED_CHECK, m_bSharedMonitoring);
}

void CWmxEnvDlg::OnCommand(int id)
{
    switch (id)
    {
    case IDOK:
        return OnOK();
    case IDCANCEL:
        EndDialog(m_window.GetHwnd(), IDCANCEL);
        return;
    case IDHELP:
        return m_help.OnHelpButton();
    case IDC_SOUND_CHECK:
    case IDC_SIMPLE_STATUS_CHECK:
        return UpdateData(FROM_CONTROLS);
    case IDC_DEFAULTS_BTN:
        return OnDefaults();
    case IDC_TRAY_CHECK:
        return OnTrayIconCheck();
    case IDC_SHARED_CHECK:
        return OnSharedCheck();
    }
}

void CWmxEnvDlg::OnNotify(const NMHDR& header)
{
    if (header.idFrom == IDC_NOTIFY_LIST)
    {
        if (header.code == NM_CLICK)
            m_ntfyList.OnClick();
        else if (header.code == LVN_KEYDOWN)
            m_ntfyList.OnKeyDown(reinterpret_cast<const NMLVKEYDOWN&>(header));
    }
    else if (header.idFrom == IDC_TRAY_STYLE_LIST)
    {
        if (header.code == LVN_ITEMCHANGED)
            OnTrayStyleChanged(reinterpret_cast<const NMLISTVIEW&>(header));
        else if (header.code == NM_SETFOCUS || header.code == NM_KILLFOCUS)
            m_iconList.SetFocused(header.code == NM_SETFOCUS);
    }
}

// The tray icon's settings stay as they are.
void CWmxEnvDlg::OnDefaults()
{
    UpdateData(FROM_CONTROLS);
    m_bSoundNotifyEnable = GetModelInt(REG_VALUE_SOUND_NOTIFY_ENABLE) == TRUE;
    m_bEnableSimpleStatus = GetModelInt(REG_VALUE_ENABLE_SIMPLE_STATUS) == TRUE;
    ResetNtfyList();
    UpdateData(TO_CONTROLS);
}

void CWmxEnvDlg::OnTrayIconCheck()
{
    UpdateData(FROM_CONTROLS);
    ShowTrayIconChoice();
    m_iconList.Refill();
    RedrawWindow(m_window.GetHwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CWmxEnvDlg::OnTrayStyleChanged(const NMLISTVIEW& change)
{
    if (!(change.uChanged & LVIF_STATE) || !(change.uNewState & LVIS_SELECTED))
        return;
    UpdateData(FROM_CONTROLS);
    m_dwTrayIconSelected = m_iconList.GetStyleOf(change.iItem);
    ShowTrayIconChoice();
}

void CWmxEnvDlg::ShowTrayIconChoice()
{
    m_iconList.SetState(m_bTrayIconEnable, m_dwTrayIconSelected);
    const bool hasIcon = m_bTrayIconEnable && m_dwTrayIconSelected < TRAY_ICON_STYLES;
    const UniqueBitmap& preview = hasIcon ? m_previews[m_dwTrayIconSelected] : m_previews.back();
    SendMessageW(Item(IDC_TRAY_PREVIEW).GetHwnd(), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(preview.get()));
}

void CWmxEnvDlg::OnOK()
{
    const CTraceScope trace(L"CWmxEnvDlg::OnOK");
    UpdateData(FROM_CONTROLS);
    const bool stored = SetToReg();

    RecordUsageSetting(USAGE_SHARED_MONITORING, m_bSharedMonitoring, m_target.printer);
    if (m_bSharedMonitoring != m_bInitialSharedMonitoring)
        SwitchSharedMonitoring(m_bSharedMonitoring, trace);

    GetApp().m_PreferenceUsageLog.WriteWmxLogFile();
    EndDialog(m_window.GetHwnd(), stored ? IDOK : IDABORT);
}

void CWmxEnvDlg::OnDestroy()
{
    if (m_bRegistered)
    {
        ReleaseMapPrinter(GetApp().m_BaseInfo.m_hMapPrinter.get(), m_target.printer, m_target.port,
                          WINDOW_KIND_PREFERENCES);
    }
    m_help.Close();
}
