#include "core/config/disable_wmx_func.h"

#include "core/app/monitoring_targets.h"
#include "core/base/registry_key.h"
#include "core/config/notify_settings.h"
#include "core/config/ordering_settings.h"
#include "core/printer/printer_handle.h"

#include <vector>

namespace
{

constexpr REGSAM READ_AND_WRITE = KEY_READ | KEY_WRITE;
constexpr DWORD WMX_SETTING_NONE = 0;
constexpr DWORD WMX_SETTING_NO_PRINTER = 1;

bool OpenForPrinterData(CPrinterHandle& printer, LPCWSTR name)
{
    return !IsNullOrEmpty(name) && (printer.OpenWithAccess(name, PRINTER_ALL_ACCESS) || printer.Open(name));
}

LONG ReadPrinterData(const CPrinterHandle& printer, LPCWSTR name, void* buffer, DWORD size, DWORD& needed)
{
    return GetPrinterDataW(printer.Get(), const_cast<LPWSTR>(name), nullptr, static_cast<BYTE*>(buffer), size, &needed);
}

// A key that had to be created holds no settings to override, and is left empty.
bool TurnOff(LPCWSTR path, REGSAM access, const std::vector<CString>& values)
{
    CRegistryKey key;
    if (!key.Create(HKEY_CURRENT_USER, path, nullptr, access))
    {
        for (const CString& value : values)
            key.SetDWORD(value, 0);
    }
    return key.IsOpen();
}

} // namespace

bool CDisableWmxFunc::LoadDisableFunc(LPCWSTR printer)
{
    if (m_bLoaded)
        return true;

    DWORD size = 0;
    const int result = GetDisableWmxFuncData(printer, nullptr, 0, size);
    if (result != ERROR_MORE_DATA)
        return result == ERROR_SUCCESS;

    Bytes data(size);
    if (GetDisableWmxFuncData(printer, data.data(), size, size) != ERROR_SUCCESS)
        return false;

    const auto switches = ParseFunctionSwitches(data);
    if (!switches)
        return false;
    m_switches = *switches;
    m_bLoaded = true;
    return true;
}

bool CDisableWmxFunc::LoadDisableUpdate(LPCWSTR printer)
{
    DWORD value = 0;
    DWORD needed = 0;
    if (!m_updateDisabled && GetDisableUpdateData(printer, &value, sizeof value, needed) == ERROR_SUCCESS)
        m_updateDisabled = value != 0;
    return m_updateDisabled.has_value();
}

bool CDisableWmxFunc::ApplyNotifyItems(LPCWSTR key) const
{
    std::vector<CString> values;
    for (const int item : m_switches.notifyItemsOff)
        values.push_back(GetNotifyValueName(item));
    return m_bLoaded && TurnOff(GetNotifyKey(key), READ_AND_WRITE, values);
}

bool CDisableWmxFunc::ApplyIoEnablePopup(LPCWSTR key) const
{
    std::vector<CString> values;
    if (m_switches.orderPopupOff)
        values.push_back(REG_VALUE_IO_ENABLE_POPUP);
    return m_bLoaded && TurnOff(key, READ_AND_WRITE, values);
}

bool CDisableWmxFunc::ApplyTrayIconEnable(LPCWSTR key) const
{
    return m_bLoaded && TurnOff(key, KEY_ALL_ACCESS, {CString(REG_VALUE_TRAY_ICON_ENABLE)});
}

void CDisableWmxFunc::LoadAndApply(LPCWSTR printer, LPCWSTR key)
{
    if (LoadDisableFunc(printer))
    {
        ApplyNotifyItems(key);
        ApplyIoEnablePopup(key);
        if (m_switches.trayIconOff)
            ApplyTrayIconEnable(key);
    }
    LoadDisableUpdate(printer);
}

int GetDisableWmxFuncData(LPCWSTR printer, void* buffer, DWORD size, DWORD& needed)
{
    CPrinterHandle handle;
    if (!OpenForPrinterData(handle, printer))
        return PRINTER_DATA_UNAVAILABLE;
    return ReadPrinterData(handle, L"KO_DISABLE_WMXFUNC", buffer, size, needed);
}

int GetDisableUpdateData(LPCWSTR printer, void* buffer, DWORD size, DWORD& needed)
{
    CPrinterHandle handle;
    if (!OpenForPrinterData(handle, printer))
        return PRINTER_DATA_UNAVAILABLE;
    return GetPrinterDataExW(handle.Get(), L"PrinterDriverData", L"KO_DISABLE_UPDATE", nullptr,
                             static_cast<BYTE*>(buffer), size, &needed);
}

DWORD GetWmxSetting(LPCWSTR printer)
{
    if (IsNullOrEmpty(printer))
        return WMX_SETTING_NONE;

    CPrinterHandle handle;
    if (!OpenForPrinterData(handle, printer))
        return handle.GetOpenResult() == KO_INSTALLER_RUNNING ? WMX_SETTING_NONE : WMX_SETTING_NO_PRINTER;

    DWORD setting = WMX_SETTING_NONE;
    DWORD needed = 0;
    const LONG result = ReadPrinterData(handle, L"WMXSetting", &setting, sizeof setting, needed);
    return result == ERROR_SUCCESS ? setting : WMX_SETTING_NONE;
}
