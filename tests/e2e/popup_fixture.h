#pragma once

#include "core/app/monitoring_targets.h"
#include "core/base/registry_key.h"
#include "sim/driver/modules/usage_file.h"
#include "tests/support/loaded_dll.h"
#include "tests/support/window_driver.h"

namespace test
{

// The ordering and promotion exports, for a four-ink printer that has its per-user key but is new to the DLL.
class PopUpTest : public DllTest
{
protected:
    static constexpr sim::SamplePrinter PRINTER = sim::INKJET_400;
    static constexpr DWORD MISSING = CRegistryKey::NO_VALUE;

    PopUpTest()
    {
        AddMonitoringTarget(PRINTER.name, false, m_key);
        SetProfileValue(L"SampleDriver", L"CachedSerial", L"AB12");
    }

    CRegistryKey PrinterKey(LPCWSTR subkey = L"") const
    {
        return {HKEY_CURRENT_USER, m_key + subkey, OPEN_OR_CREATE_KEY};
    }

    // MISSING removes the value.
    void SetValue(LPCWSTR name, DWORD value) const
    {
        value == MISSING ? PrinterKey().DeleteValue(name) : PrinterKey().SetDWORD(name, value);
    }

    DWORD Value(LPCWSTR name) const { return PrinterKey().QueryDWORD(name); }

    static UniqueModule LoadResources() { return LoadDriverLibrary(sim::DriverFile(sim::RESOURCE_LIBRARY).c_str()); }

    static DWORD Counted(LPCWSTR file, size_t counter)
    {
        const std::optional<sim::UsageFile> usage = sim::ReadUsageFile(PRINTER.model, file);
        return usage ? usage->counters.at(counter) : 0;
    }

    CString m_key;
};

} // namespace test
