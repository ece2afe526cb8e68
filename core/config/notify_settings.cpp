#include "core/config/notify_settings.h"

#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/app/monitoring_targets.h"
#include "core/base/registry_key.h"
#include "core/driver/ini_file.h"
#include "core/driver/resource_ids.h"
#include "core/log/trace.h"

#include <cstdlib>

namespace
{
constexpr int SHORTEST_INTERVAL = 2;
constexpr int LONGEST_INTERVAL = 60;
constexpr int USUAL_INTERVAL = 10;

constexpr UINT MAX_COUNT_DIGITS = 7;

// The items that head the model's table cannot be switched off.
bool AlwaysPopsUp(int item)
{
    for (int row = 0; const int header = GetMonitorSettingHeader(row); ++row)
    {
        if (header == item)
            return true;
    }
    return false;
}
} // namespace

NotifySetting GetNotifySoundSetting(LPCWSTR printerName, LPCWSTR portName, int item)
{
    const CString path = FindTargetKey(printerName, portName);
    CRegistryKey key;
    if (!key.Open(HKEY_CURRENT_USER, path))
        return {};
    return GetNotifySoundSetting(key, item);
}

NotifySetting GetNotifySoundSetting(const CRegistryKey& key, int item)
{
    if (!key.IsOpen())
        return {};
    const DWORD sound = key.GetDWORD(REG_VALUE_SOUND_NOTIFY_ENABLE, FALSE);
    DWORD popup = TRUE;
    if (!AlwaysPopsUp(item))
    {
        const CRegistryKey notify(key.Get(), NOTIFY_SUBKEY);
        if (!notify.IsOpen())
            return {.sound = sound};
        popup = notify.GetDWORD(GetNotifyValueName(item), FALSE);
    }
    // Bit by bit, as callers know it: values other than 0 and 1 need a bit in common.
    return {.sound = sound & popup, .popup = popup, .found = true};
}

RegDefaultsResult SetTrayIconRegDefaults(LPCWSTR profileFile, LPCWSTR section, LPCWSTR keyPath)
{
    CRegistryKey key;
    if (!key.Open(HKEY_CURRENT_USER, keyPath, KEY_ALL_ACCESS))
        return RegDefaultsResult::NoKey;
    for (const LPCWSTR name : {REG_VALUE_SOUND_NOTIFY_ENABLE, REG_VALUE_TRAY_ICON_ENABLE, REG_VALUE_TRAY_ICON_SELECTED})
        key.SetDWORD(name, ReadIniInt(section, name, 0, profileFile));

    bool written = false;
    if (!CreateNotifyDefaults(keyPath, section, profileFile, written))
        return RegDefaultsResult::NotifyFailed;
    if (written)
        GetApp().m_bApplyDisableWmxFunc = true;
    return RegDefaultsResult::Written;
}

std::optional<NotifyItemText> EnumResourceStringList(HMODULE resources, int& index)
{
    const int count = _wtoi(LoadResourceString(IDS_NOTIFY_ITEM_COUNT, resources).Left(MAX_COUNT_DIGITS));
    if (index < 0 || index >= count)
    {
        index = 0;
        return std::nullopt;
    }
    const MonitorSettingRow row = GetMonitorSettingItem(index);
    const UINT textId = row.textId > 0 ? row.textId : IDS_NOTIFY_ITEM_FIRST + index;
    ++index;
    return NotifyItemText{LoadResourceString(textId, resources).Left(MAX_PATH - 1), row.item};
}

int GetTimerNum()
{
    const CTraceScope trace(L"GetTimerNum()");
    int seconds = _wtoi(LoadResourceString(IDS_POLLING_INTERVAL));
    if (seconds < SHORTEST_INTERVAL || seconds > LONGEST_INTERVAL)
        seconds = USUAL_INTERVAL;
    trace.Write(L"nTimer = %d\n", seconds);
    return seconds;
}
