#pragma once

#include "core/driver/function_switches.h"

#include <windows.h>

#include <optional>

// The functions that the driver's installer has turned off for one printer, through its printer data.
// Each operation returns false on failure; the Apply operations fail unless LoadDisableFunc found switches.
class CDisableWmxFunc
{
public:
    // Until this has succeeded, every function counts as allowed.
    bool LoadDisableFunc(LPCWSTR printer);
    bool LoadDisableUpdate(LPCWSTR printer);

    const FunctionSwitches& Switches() const { return m_switches; }
    bool IsUpdateDisabled() const { return m_updateDisabled.value_or(false); }

    // Each writes 0 to settings under the printer's key, unless the key that holds them had to be created.
    bool ApplyNotifyItems(LPCWSTR key) const;
    bool ApplyIoEnablePopup(LPCWSTR key) const;
    bool ApplyTrayIconEnable(LPCWSTR key) const; // whatever the tray icon's switch says

    // Loads the switches and applies them all: what follows the first writing of a printer's defaults.
    void LoadAndApply(LPCWSTR printer, LPCWSTR key);

private:
    FunctionSwitches m_switches;
    bool m_bLoaded = false;
    std::optional<bool> m_updateDisabled;
};

constexpr int PRINTER_DATA_UNAVAILABLE = -99;

// The installer's two values. The spooler's result, or PRINTER_DATA_UNAVAILABLE when the printer can't be opened.
int GetDisableWmxFuncData(LPCWSTR printer, void* buffer, DWORD size, DWORD& needed);
int GetDisableUpdateData(LPCWSTR printer, void* buffer, DWORD size, DWORD& needed);

// The printer data "WMXSetting": 0 when it is missing or an installer runs, 1 when the printer can't be opened.
DWORD GetWmxSetting(LPCWSTR printer);
