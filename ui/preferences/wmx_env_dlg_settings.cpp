// The settings under the printer's key, and the notification items among them.

#include "ui/preferences/wmx_env_dlg.h"

#include "core/app/monitoring_targets.h"
#include "core/app/usage_counters.h"
#include "core/config/disable_wmx_func.h"
#include "core/config/notify_settings.h"
#include "core/log/trace.h"

#include <ranges>

namespace
{

constexpr PreferenceSetting STYLE_COUNTERS[] = {USAGE_TRAY_ICON_STYLE_0, USAGE_TRAY_ICON_STYLE_1,
                                                USAGE_TRAY_ICON_STYLE_2};

constexpr std::pair<int, PreferenceSetting> ITEM_COUNTERS[] = {
    {12, USAGE_NOTIFY_ITEM_12}, {11, USAGE_NOTIFY_ITEM_11}, {9, USAGE_NOTIFY_ITEM_9},   {501, USAGE_NOTIFY_ITEM_501},
    {15, USAGE_NOTIFY_ITEM_15}, {16, USAGE_NOTIFY_ITEM_16}, {13, USAGE_NOTIFY_ITEM_13},
};

CRegistryKey OpenNotifyKey(const CString& targetKey)
{
    return {HKEY_CURRENT_USER, GetNotifyKey(targetKey), OPEN_OR_CREATE_KEY, KEY_ALL_ACCESS};
}

// The data file's key for the default of an item.
CString GetDatEntry(int number)
{
    return L"ITEM" + GetNotifyValueName(number);
}

} // namespace

CRegistryKey CWmxEnvDlg::OpenTargetKey() const
{
    return {HKEY_CURRENT_USER, m_csTargetKey, OPEN_EXISTING_KEY, KEY_ALL_ACCESS};
}

// A missing value takes the model's default, and one above `highest` counts as 0.
DWORD CWmxEnvDlg::ReadSetting(CRegistryKey& key, LPCWSTR name, DWORD highest) const
{
    DWORD value = key.QueryDWORD(name);
    if (value == CRegistryKey::NO_VALUE)
    {
        value = GetModelInt(name);
        key.SetDWORD(name, value);
    }
    return value <= highest ? value : 0;
}

bool CWmxEnvDlg::GetFromReg()
{
    m_csTargetKey = SetRegDefaultValue(m_target.printer, m_target.port, m_target.model).key;
    CRegistryKey key = OpenTargetKey();
    if (!key.IsOpen())
        return false;

    m_bSoundNotifyEnable = !m_bSoundHidden && ReadSetting(key, REG_VALUE_SOUND_NOTIFY_ENABLE, TRUE);
    m_bEnableSimpleStatus = !m_bSimpleStatusHidden && ReadSetting(key, REG_VALUE_ENABLE_SIMPLE_STATUS, TRUE);
    m_bTrayIconEnable = ReadSetting(key, REG_VALUE_TRAY_ICON_ENABLE, TRUE);
    m_dwTrayIconSelected = ReadSetting(key, REG_VALUE_TRAY_ICON_SELECTED, TRAY_ICON_STYLES);

    const CCheckBid module(m_target.driver, m_target.printer);
    m_nGeneration = module.GetGeneration();
    m_bSharedMonitoring = m_bInitialSharedMonitoring = module.IsAllowMonitoring();
    UpdateData(TO_CONTROLS);
    return true;
}

bool CWmxEnvDlg::SetToReg()
{
    CRegistryKey key = OpenTargetKey();
    if (!key.IsOpen())
        return false;
    CRegistryKey notifyKey = OpenNotifyKey(m_csTargetKey);
    if (!notifyKey.IsOpen())
        return false;

    UpdateData(FROM_CONTROLS);
    key.SetDWORD(REG_VALUE_SOUND_NOTIFY_ENABLE, m_bSoundNotifyEnable);
    key.SetDWORD(REG_VALUE_ENABLE_SIMPLE_STATUS, m_bEnableSimpleStatus);
    key.SetDWORD(REG_VALUE_TRAY_ICON_ENABLE, m_bTrayIconEnable);
    key.SetDWORD(REG_VALUE_TRAY_ICON_SELECTED, m_dwTrayIconSelected);

    RecordUsageSetting(USAGE_SIMPLE_STATUS_ENABLED, m_bEnableSimpleStatus, m_target.printer);
    RecordUsageSetting(USAGE_TRAY_ICON_ENABLED, m_bTrayIconEnable, m_target.printer);
    for (DWORD style = 0; style < TRAY_ICON_STYLES; ++style)
        RecordUsageSetting(STYLE_COUNTERS[style], style == m_dwTrayIconSelected, m_target.printer);

    StoreNtfyList(notifyKey);
    return true;
}

void CWmxEnvDlg::CreateNtfyList()
{
    const CTraceScope trace(L"CWmxEnvDlg::CreateNtfyList");
    bool firstUse = false;
    CreateNotifyDefaults(m_csTargetKey, m_target.model, m_target.dataFile, firstUse);
    if (firstUse)
        CDisableWmxFunc().LoadAndApply(m_target.printer, m_csTargetKey);

    trace.Write(L"strNtfySubKey = %s\n", GetNotifyKey(m_csTargetKey));
    CRegistryKey key = OpenNotifyKey(m_csTargetKey);
    std::vector<CNtfyItem> items;
    for (int index = 0; const auto text = EnumResourceStringList(m_hResources.get(), index);)
    {
        const CString valueName = GetNotifyValueName(text->item);
        trace.Write(L"strDatEntry = %s\n", GetDatEntry(text->item));
        DWORD popup = key.QueryDWORD(valueName);
        const bool missing = popup == CRegistryKey::NO_VALUE;
        trace.Write(L"lRet = %d, Status = %d\n", missing ? ERROR_FILE_NOT_FOUND : ERROR_SUCCESS, popup);
        if (missing)
        {
            popup = GetNtfyDefault(text->item);
            key.SetDWORD(valueName, popup);
        }
        items.push_back({.number = text->item, .popup = popup, .label = text->label});
    }

    // The list grows at its top.
    for (const CNtfyItem& item : items | std::views::reverse)
        m_ntfyList.AddItem(item.label, item.popup == TRUE, item.number);
}

int CWmxEnvDlg::GetNtfyDefault(int number) const
{
    return GetModelInt(GetDatEntry(number));
}

void CWmxEnvDlg::StoreNtfyList(CRegistryKey& notifyKey) const
{
    for (int index = 0; index < m_ntfyList.GetCount(); ++index)
    {
        const int number = m_ntfyList.GetItemNumber(index);
        const bool popup = m_ntfyList.IsOn(index);
        notifyKey.SetDWORD(GetNotifyValueName(number), popup);
        for (const auto& [counted, counter] : ITEM_COUNTERS)
        {
            if (counted == number)
                RecordUsageSetting(counter, popup, m_target.printer);
        }
    }
}

void CWmxEnvDlg::ResetNtfyList()
{
    for (int index = 0; index < m_ntfyList.GetCount(); ++index)
        m_ntfyList.SetOn(index, GetNtfyDefault(m_ntfyList.GetItemNumber(index)) == TRUE);
}
