// How often a printer is asked for its status, and how the user wants to be told of it.
#pragma once

#include "core/base/registry_key.h"
#include "core/base/string.h"

#include <windows.h>

#include <optional>

// Values under a printer's per-user key. The profile file has their defaults under the same names.
constexpr wchar_t REG_VALUE_SOUND_NOTIFY_ENABLE[] = L"SoundNotifyEnable";
constexpr wchar_t REG_VALUE_ENABLE_SIMPLE_STATUS[] = L"EnableSimpleStatus";
constexpr wchar_t REG_VALUE_TRAY_ICON_ENABLE[] = L"TrayIconEnable";
constexpr wchar_t REG_VALUE_TRAY_ICON_SELECTED[] = L"TrayIconSelected";

struct NotifySetting
{
    DWORD sound = 0;
    DWORD popup = 0;
    bool found = false; // False when the printer's key, or its "Notify" subkey, could not be read.
};

// Whether a notification item pops up and sounds. The printer's key is found by port when it has no name.
NotifySetting GetNotifySoundSetting(LPCWSTR printerName, LPCWSTR portName, int item);
// The same on the printer's key, opened by the caller.
NotifySetting GetNotifySoundSetting(const CRegistryKey& key, int item);

// These are results of PrSetRegDefaultValue too.
enum class RegDefaultsResult
{
    Written = 0,
    NoKey = 1,
    NotifyFailed = 4,
};

// Copies the sound, tray-icon and notification defaults of a profile's section into an existing key of the user's.
// Sets the application's m_bApplyDisableWmxFunc when that adds a notification item.
RegDefaultsResult SetTrayIconRegDefaults(LPCWSTR profileFile, LPCWSTR section, LPCWSTR keyPath);

struct NotifyItemText
{
    CString label;
    int item;
};

// The notification item at `index` of those that the user can switch, and advances the index.
// After the last one: nothing, and the index is 0 again.
std::optional<NotifyItemText> EnumResourceStringList(HMODULE resources, int& index);

// The driver-key values that define the polling interval in seconds.
constexpr wchar_t LOCAL_MONITORING_TIMER[] = L"LocalMonitoringTimer";
constexpr wchar_t NETWORK_MONITORING_TIMER[] = L"NetworkMonitoringTimer";

// The polling interval in seconds, from the strings' resource module: 2 to 60, else 10.
int GetTimerNum();
