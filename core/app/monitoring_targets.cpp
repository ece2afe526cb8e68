/*
 * Keeps the registry lists of monitored printers: finds an entry by name, adds one, removes stale
 * ones and fills in defaults. SetRegDefaultValue runs the whole path: it searches through
 * FindTargetKey and, only without a match, registers, which cleans the lists, adds a numbered key
 * and calls into the driver library. The lists are shared with other processes, so an entry can
 * change between two calls. CreateNotifyDefaults is a step of its own that takes the path of an
 * entry's key.
 */
#include "core/app/monitoring_targets.h"

#include "core/base/library_loader.h"
#include "core/base/paths.h"
#include "core/base/registry_key.h"
#include "core/driver/driver_files.h"
#include "core/driver/driver_library_api.h"
#include "core/driver/driver_paths.h"
#include "core/driver/ini_file.h"
#include "core/driver/printer_identity.h"
#include "core/driver/profile_lines.h"
#include "core/printer/printer_handle.h"

#include <climits>
#include <vector>

namespace
{

LPCWSTR GetListPath(bool network)
{
    return network ? NETWORK_TARGET_LIST : LOCAL_TARGET_LIST;
}

struct TargetEntry
{
    CString key;
    CString name; // empty when it has none
};

// Hands each entry that can be opened, with its name (empty when it has none), to `visit` until that answers true.
template <class Visit>
void VisitEntries(const CRegistryKey& list, Visit visit)
{
    // The index is sound only while no subkey comes or goes, so `visit` must not delete entries.
    // An entry that does not open is skipped, not taken for the end.
    for (DWORD index = 0;; ++index)
    {
        const CString subkey = list.EnumKey(index);
        if (subkey.IsEmpty())
            return;
        const CRegistryKey entry(list.Get(), subkey);
        if (entry.IsOpen() && visit(subkey, entry.GetString(TARGET_NAME_VALUE, L"", TARGET_NAME_MAX_BYTES)))
            return;
    }
}

CString EntryPath(LPCWSTR listPath, const CString& subkey)
{
    return FormatString(L"%s\\%s", listPath, subkey);
}

// The entries that can be opened. Reading them all first lets the caller remove some without skipping others.
std::vector<TargetEntry> ReadEntries(const CRegistryKey& list, LPCWSTR listPath)
{
    std::vector<TargetEntry> entries;
    VisitEntries(list, [&](const CString& subkey, const CString& name) {
        entries.push_back({EntryPath(listPath, subkey), name});
        return false;
    });
    return entries;
}

// An open that only the installer or the in-use mutex stands in the way of says nothing about the printer.
bool IsPrinterGone(LPCWSTR name)
{
    const CPrinterHandle printer(name);
    if (!printer)
        return printer.GetOpenResult() == KO_OPEN_FAILED;

    // A printer that opens still counts as gone when its information lacks a driver or print
    // processor. When the information can't be read, the printer counts as present.
    const auto info = GetPrinterInfo2(printer.Get());
    return info && (IsNullOrEmpty(info->pDriverName) || IsNullOrEmpty(info->pPrintProcessor));
}

// A local entry goes when it has no name or its printer is gone. A network entry holds a port
// name, not a printer to open, so only a missing name removes it.
bool CleanList(bool network)
{
    const CRegistryKey list(HKEY_CURRENT_USER, GetListPath(network), OPEN_EXISTING_KEY, KEY_ALL_ACCESS);
    if (!list.IsOpen())
        return false;

    for (const TargetEntry& entry : ReadEntries(list, GetListPath(network)))
    {
        if (network && entry.name.IsEmpty())
            DeleteRegKeyTree(entry.key);
        else if (!network && (entry.name.IsEmpty() || IsPrinterGone(entry.name)))
            SetTargetSetting(entry.key);
    }
    return true;
}

} // namespace

TargetResult GetTargetPrnKey(LPCWSTR name, bool network, CString& key)
{
    key.Empty();
    const CRegistryKey list(HKEY_CURRENT_USER, GetListPath(network));
    if (!list.IsOpen())
        return TARGET_NO_LIST;
    // Without this test an empty name would match an entry that has no stored name.
    if (IsNullOrEmpty(name))
        return TARGET_NOT_FOUND;

    // Every status poll looks its printer up, so the walk ends at the match.
    TargetResult result = TARGET_NOT_FOUND;
    VisitEntries(list, [&](const CString& subkey, const CString& entryName) {
        if (lstrcmpiW(entryName, name) != 0)
            return false;
        // The first match ends the walk even when its path has MAX_PATH characters or more; the
        // result then stays TARGET_NOT_FOUND and `key` empty.
        if (const CString path = EntryPath(GetListPath(network), subkey); path.GetLength() < MAX_PATH)
        {
            key = path;
            result = TARGET_OK;
        }
        return true;
    });
    return result;
}

CString FindTargetKey(LPCWSTR printer, LPCWSTR port)
{
    const bool network = IsNullOrEmpty(printer);
    CString key;
    // The result code is dropped: a missing list and a missing entry both give an empty key.
    GetTargetPrnKey(network ? port : printer, network, key);
    return key;
}

TargetResult AddMonitoringTarget(LPCWSTR name, bool network, CString& key)
{
    key.Empty();
    const CRegistryKey list(HKEY_CURRENT_USER, GetListPath(network), OPEN_OR_CREATE_KEY);
    if (!list.IsOpen())
        return TARGET_NO_LIST;

    // Creating a key is the test for a free number, so that two processes never take the same one.
    for (int number = 0; number < INT_MAX; ++number)
    {
        // Gaps are filled: with P0000000000000000 and P0000000000000002 present, the first Create
        // only opens a key, and the second makes P0000000000000001.
        const CString path = FormatString(L"%s\\P%016d", GetListPath(network), number);
        CRegistryKey entry;
        const bool isNew = entry.Create(HKEY_CURRENT_USER, path, nullptr, KEY_ALL_ACCESS);
        if (!entry.IsOpen())
            break;
        if (!isNew)
            continue;

        // An entry left without a name can't be found by GetTargetPrnKey, and CleanList removes
        // it.
        if (!entry.SetString(TARGET_NAME_VALUE, CString(name)))
            return TARGET_NAME_NOT_STORED;
        // Set before the two writes, so the caller has the path even with
        // TARGET_SETTING_NOT_STORED.
        key = path;
        entry.SetDWORD(TARGET_SETTING_VALUE, TARGET_SETTING_IN_USE);
        entry.SetDWORD(TARGET_TIMER_VALUE, TARGET_DEFAULT_TIMER_SECONDS);
        return entry.QueryDWORD(TARGET_SETTING_VALUE) == TARGET_SETTING_IN_USE ? TARGET_OK : TARGET_SETTING_NOT_STORED;
    }
    return TARGET_KEY_NOT_CREATED;
}

bool CleanMonitoringTargets()
{
    return CleanList(false) && CleanList(true);
}

bool SetTargetSetting(LPCWSTR key)
{
    CRegistryKey entry(HKEY_CURRENT_USER, key, OPEN_EXISTING_KEY, KEY_ALL_ACCESS);
    if (!entry.IsOpen())
        return false;
    // The mark goes in before the deletion, so an entry that the deletion leaves behind reads 255
    // and not 0.
    entry.SetDWORD(TARGET_SETTING_VALUE, TARGET_SETTING_REMOVED);
    // Windows keeps a deleted key until its last handle closes, so this handle goes first.
    entry.Close();

    DeleteRegKeyTree(key);
    return true;
}

bool DeleteRegKeyTree(LPCWSTR key)
{
    // An empty name would stand for the whole of the parent.
    const CString name = FileNameOfPath(key);
    if (name.IsEmpty())
        return false;
    // A key right below the root has the root for its parent.
    const CString parentPath = DirectoryOf(key);
    CRegistryKey parent;
    const bool opened = parentPath.IsEmpty() ? parent.OpenRoot(HKEY_CURRENT_USER, KEY_ALL_ACCESS)
                                             : parent.Open(HKEY_CURRENT_USER, parentPath, KEY_ALL_ACCESS);
    // The key is deleted through its parent: for an entry of the local list, KOLTarget is opened
    // and the P key below it removed.
    return opened && parent.DeleteKeyTree(name);
}

int RegisterPrinterDefaults(LPCWSTR printer, LPCWSTR port, LPCWSTR model, bool network, CString& key)
{
    // Cleaning first frees the numbers of stale entries for the new one. Its result does not stop
    // the registration.
    CleanMonitoringTargets();
    if (AddMonitoringTarget(network ? port : printer, network, key) != TARGET_OK)
        return REGISTER_NO_KEY;

    const CString driver = GetPrinterDriverName(printer);
    // Must stay loaded until setDefaults returns, because that function lies inside it.
    const UniqueModule library = LoadDriverLibrary(GetPrnDllPath(driver, model, printer));
    if (!library)
        return REGISTER_NO_DRIVER_LIBRARY;

    const auto setDefaults = GetExport<DriverSetRegDefaultValueFn*>(library.get(), "PrSetRegDefaultValue");
    if (!setDefaults)
        return REGISTER_NO_ENTRY_POINT;
    return setDefaults(printer, driver, port, model, nullptr, 0, 0);
}

MonitoringTarget SetRegDefaultValue(LPCWSTR printer, LPCWSTR port, LPCWSTR model, bool* created)
{
    MonitoringTarget target;
    target.network = IsNullOrEmpty(printer) && !IsNullOrEmpty(port);
    target.key = FindTargetKey(printer, port);
    // An existing entry gives REGISTER_OK, the field's initial value, without a call to the driver
    // library.
    if (!target.key.IsEmpty())
        return target;

    target.result = RegisterPrinterDefaults(printer, port, model, target.network, target.key);
    if (created)
        *created = target.result == REGISTER_OK;
    return target;
}

CString GetNotifyKey(LPCWSTR key)
{
    return CString(key) + L"\\" + NOTIFY_SUBKEY;
}

CString GetNotifyValueName(int item)
{
    // Padded to at least three digits: item 9 gives "009" and item 501 gives "501".
    return FormatString(L"%03d", item);
}

bool CreateNotifyDefaults(LPCWSTR key, LPCWSTR model, LPCWSTR profileFile, bool& written)
{
    CRegistryKey notify;
    const bool isNew = notify.Create(HKEY_CURRENT_USER, GetNotifyKey(key), nullptr, KEY_ALL_ACCESS);
    if (!notify.IsOpen())
        return false;
    UINT remaining = ReadIniInt(model, L"ITEMNUM", 0, profileFile);
    if (remaining == 0)
        return false;

    const auto lines = ReadIniSection(model, profileFile);
    if (!lines)
        return false;

    for (const std::wstring& line : *lines)
    {
        const auto setting = ParseNotifyDefault(line);
        if (!setting)
            continue;

        const CString name = GetNotifyValueName(setting->item);
        // A new key can't hold values yet, so the size query is needed only for an old one, where
        // a value with data is kept.
        if (isNew || notify.GetValueSize(name) == 0)
        {
            notify.SetDWORD(name, setting->value);
            // Only ever set to true here, so the caller has to start it at false.
            written = true;
        }
        // Counts each line that parses, written or not: with ITEMNUM 2 the loop ends after the
        // second such line. Zero was turned away above, so the unsigned count can't wrap.
        if (--remaining == 0)
            break;
    }
    return true;
}
