#pragma once

#include "tests/e2e/monitoring_fixture.h"
#include "tests/support/window_driver.h"
#include "ui/preferences/resource_ids.h"

#include <optional>

namespace test
{
constexpr DWORD MISSING = CRegistryKey::NO_VALUE;

// The preferences of the four-ink printer, through PrStartPreference of the built DLL.
class PreferencesTest : public MonitoringTest
{
protected:
    int StartPreference() const
    {
        return EXPORTED(PrStartPreference)(m_name.c_str(), sim::INKJET_400.driver, sim::INKJET_400.port,
                                           sim::INKJET_400.model, sim::DriverFile(sim::PROFILE_FILE).c_str(),
                                           m_resources.c_str());
    }

    void Begin()
    {
        m_call.emplace([this] { return StartPreference(); });
    }

    [[nodiscard]] bool Open()
    {
        Begin();
        m_dialog = WaitForDialogWith(IDC_NOTIFY_LIST);
        return static_cast<bool>(m_dialog);
    }

    // The export's result.
    std::optional<int> End(int button) const
    {
        m_dialog.Click(button);
        return m_call->Result();
    }

    // Gives the printer its key, with the model's defaults.
    static CRegistryKey Register()
    {
        const sim::SamplePrinter& printer = sim::INKJET_400;
        EXPECT_EQ(EXPORTED(PrReleaseRegistry)(printer.name, printer.driver, printer.port, printer.model), 0);
        return PrinterKey();
    }

    static CRegistryKey MachineKey(LPCWSTR path) { return {HKEY_LOCAL_MACHINE, path, OPEN_OR_CREATE_KEY}; }
    static void SetModelValue(LPCWSTR key, LPCWSTR value) { SetProfileValue(sim::INKJET_400.model, key, value); }

    Window Item(int id) const { return m_dialog.Item(id); }

    std::wstring m_resources = sim::DriverFile(sim::RESOURCE_LIBRARY);
    std::optional<BlockingCall> m_call;
    Window m_dialog;
};
} // namespace test
