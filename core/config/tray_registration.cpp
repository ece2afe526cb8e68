#include "core/config/tray_registration.h"

#include "core/app/monitoring_targets.h"
#include "core/base/library_loader.h"
#include "core/base/temp_data_file.h"
#include "core/config/calling_program.h"
#include "core/config/icon_param_file.h"
#include "core/config/koaudf_registry_key.h"
#include "core/config/notify_settings.h"
#include "core/config/ordering_settings.h"
#include "core/config/startup_entry.h"
#include "core/driver/dat_reader.h"
#include "core/driver/driver_paths.h"
#include "core/log/trace.h"

namespace
{
constexpr int ORDERING_KEY_RETRIES = 3;
constexpr DWORD ORDERING_KEY_RETRY_MS = 1000;

bool IsTargetOf(const CRegistryKey& target, LPCWSTR printerName)
{
    return target.GetString(TARGET_NAME_VALUE, L"", TARGET_NAME_MAX_BYTES).CompareNoCase(printerName) == 0;
}

std::optional<DWORD> FindTrayIconEnable(const CRegistryKey& list, LPCWSTR printerName, const CTraceScope& trace)
{
    CString subkey;
    for (DWORD index = 0; !(subkey = list.EnumKey(index)).IsEmpty(); ++index)
    {
        const CString path = FormatString(L"%s\\%s", LOCAL_TARGET_LIST, subkey);
        const CRegistryKey target(HKEY_CURRENT_USER, path);
        if (!target.IsOpen())
            trace.Write(L"can't match printer (%s).\n", path);
        else if (!IsTargetOf(target, printerName))
            trace.Write(L"can't match printer (V_NAME).\n");
        else if (const DWORD enable = target.QueryDWORD(REG_VALUE_TRAY_ICON_ENABLE); enable != CRegistryKey::NO_VALUE)
            return enable;
        else
            trace.Write(L"can't read %s.\n", REG_VALUE_TRAY_ICON_ENABLE);
    }
    return std::nullopt;
}

// Opens the first numbered key that is free or the printer's own, and gives its path.
CString TakeTargetKey(LPCWSTR printerName, CRegistryKey& target, const CTraceScope& trace)
{
    for (DWORD number = 0; number != MAXDWORD; ++number)
    {
        const CString subkey = FormatString(L"P%016u", number);
        const CString path = FormatString(L"%s\\%s", LOCAL_TARGET_LIST, subkey);
        trace.Write(L"szSubKey = %s\n", subkey);
        trace.Write(L"szRegKey = %s\n", path);
        const bool isNew = target.Create(HKEY_CURRENT_USER, path, nullptr, KEY_ALL_ACCESS);
        if (!target.IsOpen())
            break;
        if (isNew)
            trace.Write(L"szRegKey 1 = %s\n", path);
        if (isNew || IsTargetOf(target, printerName))
            return path;
    }
    return {};
}

bool IsWow64()
{
    const CTraceScope trace(L"IsWow64() : start");
    const auto isWow64Process = GetExport<decltype(&IsWow64Process)>(GetModuleHandleW(L"kernel32"), "IsWow64Process");
    if (!isWow64Process)
    {
        trace.Write(L"IsWow64() IsWow64Process is disable\n");
        return false;
    }
    trace.Write(L"IsWow64() IsWow64Process is enable\n");
    BOOL wow64 = FALSE;
    if (!isWow64Process(GetCurrentProcess(), &wow64))
    {
        trace.Write(L"IsWow64() IsWow64Process is failed\n");
        return false;
    }
    trace.Write(wow64 ? L"IsWow64() OS is 64bit edition\n" : L"IsWow64() OS is 32bit edition\n");
    return wow64;
}

CString ReadDriverValue(LPCWSTR valueName, LPCWSTR driverName, LPCWSTR printerName)
{
    const CString key = GetDriverKey(driverName);
    return IsNullOrEmpty(printerName) ? CDatReader::GetPrivateRegStringByDriver(driverName, key, valueName)
                                      : CDatReader::GetPrivateRegString(printerName, key, valueName);
}
} // namespace

std::optional<DWORD> GetTrayIconInfo(LPCWSTR printerName)
{
    const CTraceScope trace(L"GetTrayIconInfo() : start");
    const CRegistryKey list(HKEY_CURRENT_USER, LOCAL_TARGET_LIST);
    if (!list.IsOpen())
    {
        trace.Write(L"can't open registry. (HKEY_CURRENT_USER\\LPRINTER_KEY)\n");
        return std::nullopt;
    }
    const std::optional<DWORD> enable = FindTrayIconEnable(list, printerName, trace);
    trace.Write(L"GetTrayIconInfo() : result = %s\n", enable ? L"TRUE" : L"FALSE");
    return enable;
}

CString CreateMonitoringReg(LPCWSTR printerName)
{
    const CTraceScope trace(L"CreateMonitoringReg() : start");
    trace.Write(L"lpPrinterName = %s, lpRegBuff = %s, dwRegBuffSize = %d\n", printerName, L"", MAX_PATH);
    CRegistryKey target;
    const CString path = TakeTargetKey(printerName, target, trace);
    if (path.IsEmpty() || !target.SetString(TARGET_NAME_VALUE, printerName) ||
        !target.SetDWORD(TARGET_SETTING_VALUE, TARGET_SETTING_IN_USE) ||
        !target.SetDWORD(TARGET_TIMER_VALUE, TARGET_DEFAULT_TIMER_SECONDS))
    {
        trace.Write(L"return -1\n");
        return {};
    }
    trace.Write(L"szRegKey 2 = %s\n", path);
    return path;
}

void RegStartupEntry(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR portName, LPCWSTR modelId)
{
    const CTraceScope trace(L"RegStartupEntry() : start");
    DelOldIconRegFile(HKEY_CURRENT_USER, STARTUP_KEY, IsNullOrEmpty(printerName) ? portName : printerName);
    const CString program = GetIconPath(driverName, printerName);
    const CString entryName = GetStartupEntryName(printerName, portName);
    if (entryName.IsEmpty())
    {
        trace.Write(TARGET_KEY_NOT_FOUND_TRACE);
        return;
    }
    trace.Write(L"strTargetRegKey = %s\n", entryName);
    const CString command = FormatStartupCommand(program, entryName, modelId, MAX_PATH);
    if (command.IsEmpty())
        return;

    trace.Write(L"szStartupCmdLine - %s\n", command);
    const REGSAM access = KEY_ALL_ACCESS | (IsWow64() ? KEY_WOW64_64KEY : 0);
    CRegistryKey(HKEY_CURRENT_USER, STARTUP_KEY, OPEN_OR_CREATE_KEY, access).SetString(entryName, command);
    trace.Write(L"RegStartupEntry() : end\n");
}

void CheckInkOrderReg(LPCWSTR driverName)
{
    const CTraceScope trace(L"CheckInkOrderReg() : start");
    const CString path = GetIoUrlKeyPath(driverName);
    trace.Write(L"Check key name : %s\n", path);
    const auto report = [&](bool found) {
        trace.Write(found ? L"Key is found.\n" : L"Key is not found.\n");
        return found;
    };
    if (report(OpenIoUrlKey(driverName)->IsOpen()))
        return;
    for (int retry = 1; retry <= ORDERING_KEY_RETRIES; ++retry)
    {
        trace.Write(L"Wait 1000ms x %d.\n", retry);
        Sleep(ORDERING_KEY_RETRY_MS);
        if (report(CKOAUDFRegistryKey(HKEY_LOCAL_MACHINE, path).IsOpen()))
            return;
    }
    trace.Write(L"CheckInkOrderReg() : end2\n");
}

bool ExecuteIcon(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId, DWORD iconEnable, bool install)
{
    const CTraceScope trace(L"ExecuteIcon() : start");
    trace.Write(L"lpPrinter : %s\n", printerName);
    trace.Write(L"lpDriver : %s\n", driverName);
    trace.Write(L"lpModelID : %s\n", modelId);
    trace.Write(L"dwIconInfo : %d\n", iconEnable);
    trace.Write(L"bInstall : %d\n", install);

    const CString program = GetIconPath(driverName, printerName);
    if (program.IsEmpty())
    {
        trace.Write(L"can't get icon path.\n");
        return false;
    }
    CTempDataFile file;
    if (!file.WriteText(FormatString(L"/P%d \"%s\"\n/M%d \"%s\"\n%s%s", SafeStrlen(printerName), printerName,
                                     SafeStrlen(modelId), modelId, iconEnable ? L"" : L"/R\n",
                                     install ? L"/I\n" : L"")))
        return false;
    if (Execute(program, FormatParamFileArguments(file.GetPath())))
        return true;
    file.Delete();
    return false;
}

CString GetIconPath(LPCWSTR driverName, LPCWSTR printerName)
{
    const CTraceScope trace(L"GetIconPath() : start");
    const CString path = ReadDriverValue(L"K_WICN", driverName, printerName);
    trace.Write(path.IsEmpty() ? L"invalid V_ICON (GetIconPath)\n" : L"GetIconPath() : end\n");
    return path;
}

CString GetModelID(LPCWSTR driverName, LPCWSTR printerName)
{
    const CTraceScope trace(L"GetModelID() : start");
    const CString modelId = ReadDriverValue(MODEL_ID_VALUE, driverName, printerName);
    trace.Write(modelId.IsEmpty() ? L"can't open registry. (V_MODELID)\n" : L"GetModelID() : end\n");
    return modelId;
}
