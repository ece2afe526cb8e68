#pragma once

#include "core/base/string.h"

#include <windows.h>

// Each monitored printer has a numbered key under HKEY_CURRENT_USER, in the local list (by printer name) or in the
// network list (by port name). Key paths here are relative to that root.

// The user's data of this library: both lists, and a message for each printer that needs a service call.
inline constexpr wchar_t WMX_DATA_KEY[] = L"Software\\KOLVE\\WMX3\\WMXData";
inline constexpr wchar_t LOCAL_TARGET_LIST[] = L"Software\\KOLVE\\WMX3\\WMXData\\KOLTarget";
inline constexpr wchar_t NETWORK_TARGET_LIST[] = L"Software\\KOLVE\\WMX3\\WMXData\\KONTarget";

// The values that every such key has.
inline constexpr wchar_t TARGET_NAME_VALUE[] = L"Name";
inline constexpr wchar_t TARGET_SETTING_VALUE[] = L"Setting";
inline constexpr wchar_t TARGET_TIMER_VALUE[] = L"Timer";
constexpr DWORD TARGET_NAME_MAX_BYTES = MAX_PATH * sizeof(wchar_t);
constexpr DWORD TARGET_SETTING_IN_USE = 0;
constexpr DWORD TARGET_SETTING_REMOVED = 255;
constexpr DWORD TARGET_DEFAULT_TIMER_SECONDS = 10;

enum TargetResult : int
{
    TARGET_OK = 0,
    TARGET_NOT_FOUND = 1,
    TARGET_SETTING_NOT_STORED = 1,
    TARGET_NAME_NOT_STORED = 2,
    TARGET_KEY_NOT_CREATED = 3,
    TARGET_NO_LIST = 4,
};

// Finds the key of a printer, or with `network` of a port, whatever the letter case. `key` is empty unless TARGET_OK.
TargetResult GetTargetPrnKey(LPCWSTR name, bool network, CString& key);

// The trace line of a caller that finds no key.
inline constexpr wchar_t TARGET_KEY_NOT_FOUND_TRACE[] = L"ERROR : GetTargetPrnKey Not Found!!\n";

// The key by printer name, or by port name when there is no printer name; empty when there is none.
CString FindTargetKey(LPCWSTR printer, LPCWSTR port = nullptr);

// Creates the key with the lowest free number.
TargetResult AddMonitoringTarget(LPCWSTR name, bool network, CString& key);

// Removes the entries without a name and those of printers that are gone. False when a list can't be opened.
bool CleanMonitoringTargets();

// Marks an entry as removed, and removes it.
bool SetTargetSetting(LPCWSTR key);

// Removes a key with everything under it.
bool DeleteRegKeyTree(LPCWSTR key);

// Results of a registration, besides those of the driver library's PrSetRegDefaultValue.
constexpr int REGISTER_OK = 0;
constexpr int REGISTER_NO_KEY = 1;
constexpr int REGISTER_NO_DRIVER_LIBRARY = 4;
constexpr int REGISTER_NO_ENTRY_POINT = 5;

// Cleans the lists, adds an entry and has the driver library write its defaults. The entry stays when that fails.
int RegisterPrinterDefaults(LPCWSTR printer, LPCWSTR port, LPCWSTR model, bool network, CString& key);

struct MonitoringTarget
{
    int result = REGISTER_OK;
    bool network = false;
    CString key; // empty when none could be found or made
};

// Finds the printer's key, or registers the printer. `created` is written only when a registration was tried, and
// tells whether it succeeded.
MonitoringTarget SetRegDefaultValue(LPCWSTR printer, LPCWSTR port, LPCWSTR model, bool* created = nullptr);

// The subkey that tells for each notification item whether it pops up, and the name of an item's value in it.
inline constexpr wchar_t NOTIFY_SUBKEY[] = L"Notify";
CString GetNotifyKey(LPCWSTR key);
CString GetNotifyValueName(int item);

// Copies the model's notification defaults to the items that have no value yet; sets `written` when there was one.
// False when the model has no defaults or the key can't be made.
bool CreateNotifyDefaults(LPCWSTR key, LPCWSTR model, LPCWSTR profileFile, bool& written);
