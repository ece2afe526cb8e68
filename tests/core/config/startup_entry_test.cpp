#include "core/config/startup_entry.h"

#include "core/app/monitoring_targets.h"
#include "core/base/handles.h"
#include "core/base/registry_key.h"
#include "tests/support/driver_fixture.h"

namespace
{
constexpr sim::SamplePrinter PRINTER = sim::INKJET_400;

class StartupEntry : public test::DriverTest
{
protected:
    static void AddTarget(LPCWSTR name, bool network)
    {
        CString key;
        ASSERT_EQ(AddMonitoringTarget(name, network, key), TARGET_OK);
    }

    CRegistryKey m_run{HKEY_CURRENT_USER, STARTUP_KEY, OPEN_OR_CREATE_KEY};
};

TEST_F(StartupEntry, APortStandsInForThePrinterAndAPathWithBlanksIsQuoted)
{
    const CString program = test::InstallRecorder(L"tray icon.exe").c_str();
    test::SetDriverText(L"K_WICN", program.GetString());
    AddTarget(L"NET1", true);
    m_run.SetString(L"NET1", L"an older entry");

    UpdateStartupEntry(true, L"", PRINTER.driver, L"NET1", L"M");
    EXPECT_EQ(m_run.GetString(L"KONTarget\\P0000000000000000"),
              L"\"" + program + L"\" /KOT \"KONTarget\\P0000000000000000\" /M \"M\" /EF \"HKCU\"");
    EXPECT_EQ(m_run.EnumValue(1), L"");
}

TEST_F(StartupEntry, NothingIsWrittenThatCouldNotRun)
{
    const auto writes = [this](LPCWSTR model) {
        m_run.SetString(PRINTER.name, L"an older entry");
        EXPECT_TRUE(UpdateStartupEntry(true, PRINTER.name, PRINTER.driver, PRINTER.port, model));
        return !m_run.EnumValue(0).IsEmpty();
    };
    test::InstallRecorder(sim::TRAY_ICON_PROGRAM);
    EXPECT_FALSE(writes(PRINTER.model)) << "no target key";
    AddTarget(PRINTER.name, false);
    EXPECT_FALSE(writes(CString(L'M', 500)));
    EXPECT_FALSE(writes(L"M\" /X \""));
    test::RemoveDriverFile(sim::TRAY_ICON_PROGRAM);
    EXPECT_FALSE(writes(PRINTER.model)) << "no program";
    test::InstallRecorder(sim::TRAY_ICON_PROGRAM);
    EXPECT_TRUE(writes(PRINTER.model));
}

TEST_F(StartupEntry, WithoutAParameterFileTheNamesGoOnTheCommandLine)
{
    test::InstallRecorder(sim::TRAY_ICON_PROGRAM);
    const CString port(L'p', 280); // too long for a line of the file
    EXPECT_FALSE(ExecuteIconProgram(true, PRINTER.name, PRINTER.driver, port + L"\"", L"M"));
    EXPECT_FALSE(ExecuteIconProgram(true, PRINTER.name, PRINTER.driver, port + port, L"M"));
    EXPECT_FALSE(ExecuteIconProgram(true, PRINTER.name, PRINTER.driver, L"LPT1:\n/R", L"M"));

    EXPECT_TRUE(ExecuteIconProgram(false, PRINTER.name, PRINTER.driver, port, L"M"));
    EXPECT_EQ(test::WaitForRuns()[0].Arguments().c_str(),
              L"/P17 \"Sample Inkjet 400\" /O280 \"" + port + L"\" /M \"M\"  /R");
}

TEST_F(StartupEntry, AProgramThatDoesNotStartLeavesNoParameterFile)
{
    const CString program = test::InstallRecorder(sim::TRAY_ICON_PROGRAM).c_str();
    const UniqueFile locked(CreateFileW(program, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_FALSE(ExecuteIconProgram(true, PRINTER.name, PRINTER.driver, PRINTER.port, PRINTER.model));
    EXPECT_TRUE(test::ListParamFiles().empty());
}
} // namespace
