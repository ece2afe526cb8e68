#pragma once

#include "comm/agent/check_bid.h"
#include "core/base/handles.h"
#include "core/base/os_version.h"
#include "core/base/registry_key.h"
#include "core/base/string.h"
#include "ui/framework/wnd_object.h"
#include "ui/preferences/check_list_ctrl.h"
#include "ui/preferences/icon_select_ctrl.h"
#include "ui/preferences/preference_help.h"
#include "ui/preferences/preference_target.h"
#include "ui/preferences/service_program.h"

#include <windows.h>

#include <array>
#include <vector>

class CTraceScope;

// The monitoring preferences of one printer: what opens the status window, the tray icon, and the monitoring from other
// computers. Opening the dialog stores the model's defaults for the settings that have no value yet; changes are stored
// at OK. Only one is open for a printer at a time, in any process.
class CWmxEnvDlg
{
public:
    explicit CWmxEnvDlg(const PreferenceTarget& target, HWND parent = nullptr);
    virtual ~CWmxEnvDlg() = default;

    // Loads what the dialog is made of. A resource library that does not load is reported in a message box.
    void LinkResource();
    bool IsResourceLinked() const { return static_cast<bool>(m_hResources); }

    // IDOK when the settings were stored, IDCANCEL when the user left them alone; anything else is a failure.
    virtual INT_PTR DoModal();

    bool GetTrayIconEnable() const { return m_bTrayIconEnable; }

    INT_PTR DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    enum Direction
    {
        TO_CONTROLS = 0,
        FROM_CONTROLS = 1,
    };

    INT_PTR RunTemplate(UINT templateId);

    // Whether Windows is to set the focus.
    virtual BOOL OnInitDialog();
    virtual void OnHelpInfo(const HELPINFO& info);
    virtual HelpTables GetHelpTables() const;
    static HelpTables MakeHelpTables(UINT templateId);

    // False when a key that holds the settings does not open. Nothing is stored then.
    virtual bool GetFromReg();
    virtual bool SetToReg();
    virtual void UpdateData(Direction direction);

    void ExchangeCheck(Direction direction, int id, bool& value) const;
    CWndObject Item(int id) const { return m_window.Item(id); }
    CString LoadText(UINT id) const { return LoadResourceString(id, m_hResources.get()); }
    int GetModelInt(LPCWSTR key) const;

    // The printer's per-user key, with all access. Not open when there is none.
    CRegistryKey OpenTargetKey() const;

    const PreferenceTarget m_target;
    CString m_csTargetKey;

private:
    static constexpr DWORD TRAY_ICON_STYLES = 3;

    struct CNtfyItem
    {
        int number;
        DWORD popup;
        CString label;
    };

    HMODULE GetBitmaps() const { return m_hBitmaps ? m_hBitmaps.get() : m_hResources.get(); }

    // wmx_env_dlg.cpp
    bool TakeWindowPlace();
    CString FindHelpFile(const CString& languageSection, const CTraceScope& trace) const;
    void InitTitle() const;
    void InitPictures();
    void HideUnusedOptions() const;
    void OnCommand(int id);
    void OnNotify(const NMHDR& header);
    void OnDefaults();
    void OnTrayIconCheck();
    void OnTrayStyleChanged(const NMLISTVIEW& change);
    void ShowTrayIconChoice();
    void OnOK();
    void OnDestroy();

    // wmx_env_dlg_settings.cpp
    DWORD ReadSetting(CRegistryKey& key, LPCWSTR name, DWORD highest) const;
    void CreateNtfyList();
    int GetNtfyDefault(int number) const;
    void StoreNtfyList(CRegistryKey& notifyKey) const;
    void ResetNtfyList();

    // wmx_env_dlg_shared.cpp
    void InitSharedCheck();
    bool IsEnableSharedCheck() const;
    bool IsIpxInstalled() const;
    bool RefuseSharingWithIpx();
    void OnSharedCheck();
    void SwitchSharedMonitoring(bool on, const CTraceScope& trace) const;
    void SetSAgent7(bool on) const;
    bool IsAgentOn() const;
    void SynchronizeServices() const;
    void SwitchServices(bool on, bool switchStarted) const;

    HWND m_hParent;
    CWndObject m_window;
    bool m_bRegistered = false; // in the window registry
    OsVersion m_osVersion;
    UniqueModule m_hResources;
    UniqueModule m_hBitmaps; // null when the resource library stands in for it

    // What the model offers.
    bool m_bSoundHidden = true;
    bool m_bSimpleStatusHidden = true;
    bool m_bSharedCheckShown = true;

    bool m_bSoundNotifyEnable = false;
    bool m_bEnableSimpleStatus = false;
    bool m_bTrayIconEnable = false;
    DWORD m_dwTrayIconSelected = 0; // TRAY_ICON_STYLES is kept as it is, and shows no icon
    bool m_bSharedMonitoring = false;
    bool m_bInitialSharedMonitoring = false;
    BidGeneration m_nGeneration = BID_GENERATION_1;
    std::vector<CServiceProgram> m_services;

    CCheckListCtrl m_ntfyList;
    CIconSelectCtrl m_iconList;
    CPreferenceHelp m_help;
    std::array<UniqueBitmap, TRAY_ICON_STYLES + 1> m_previews; // by style; the last shows no icon
    UniqueIcon m_trayIcon;
    UniqueIcon m_soundIcon;
};
