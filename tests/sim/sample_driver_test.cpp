/*
 * Checks the simulated surroundings that driver tests build on: what the spooler says about the
 * sample printers, how the driver folder is restored, and how an imported function is replaced for
 * a while.
 */
#include "core/printer/printer_handle.h"
#include "sim/windows/import_redirect.h"
#include "tests/support/driver_fixture.h"

namespace
{

using SampleDriver = test::DriverTest;

TEST_F(SampleDriver, SpoolerKnowsBothPrintersAndTheirFiles)
{
    for (const sim::SamplePrinter& sample : sim::SAMPLE_PRINTERS)
    {
        const CPrinterHandle printer(sample.name);
        const auto queue = GetPrinterInfo2(printer.Get());
        const auto driver = GetDriverInfo3(printer.Get());
        // ASSERT ends the case here, since the checks below read through both pointers.
        ASSERT_TRUE(queue && driver) << sample.name;
        EXPECT_STREQ(queue->pPortName, sample.port);
        EXPECT_STREQ(driver->pName, sample.driver);
        EXPECT_EQ(driver->pDataFile, sim::DriverFile(sample.infoFile));
        EXPECT_EQ(driver->pHelpFile, sim::DriverFile(sim::HELP_FILE));
    }
}

TEST_F(SampleDriver, EveryKindOfChangeIsPutBack)
{
    const auto read = [](LPCWSTR name) { return test::ReadFileBytes(sim::DriverFile(name)); };
    test::SetDriverText(L"ModelID", L"SI-401");
    test::SetInfoValue(L"CommonDrvInfo", L"ModelName", L"SI-401");
    test::RemoveDriverFile(sim::HELP_FILE);
    test::UseVariant(L"usage_info_without_ordinal_9");
    test::InstallRecorder(sim::RUNNER_PROGRAM);

    // An empty string means that nothing was stuck; otherwise it names the file that is still in
    // use.
    ASSERT_EQ(sim::SyncDriverFolder(), L"");

    for (LPCWSTR name :
         {sim::INKJET_400.definitionFile, sim::INKJET_400.infoFile, sim::HELP_FILE, sim::USAGE_INFO_LIBRARY})
        EXPECT_TRUE(read(name) == test::ReadFileBytes(sim::BuildPath(L"driver\\") + name)) << name;
    // The recorder's bytes must be gone; a missing file and an empty one both read as an empty
    // string.
    EXPECT_EQ(read(sim::RUNNER_PROGRAM), "");
}

// Has the signature of OpenPrinterW, whose place it takes below.
BOOL WINAPI RefuseToOpen(LPWSTR, HANDLE*, PRINTER_DEFAULTSW*)
{
    return FALSE;
}

TEST_F(SampleDriver, ImportRedirectLastsForItsScope)
{
    {
        // The redirect ends with the inner block, so the same printer opens again after it.
        const sim::ImportRedirect refusal(nullptr, "OpenPrinterW", &RefuseToOpen);
        EXPECT_FALSE(CPrinterHandle(sim::INKJET_400.name));
    }
    EXPECT_TRUE(CPrinterHandle(sim::INKJET_400.name));
    EXPECT_THROW(sim::ImportRedirect(nullptr, "NoSuchFunction", &RefuseToOpen), std::invalid_argument);
}

} // namespace
