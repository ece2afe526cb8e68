#include "core/driver/driver_paths.h"

#include "core/base/scope_exit.h"
#include "core/driver/printer_identity.h"
#include "core/printer/printer_handle.h"
#include "tests/support/driver_fixture.h"

namespace
{

using DriverPaths = test::DriverTest;
using PathFunction = CString(LPCWSTR driver, LPCWSTR model, LPCWSTR printer);

constexpr sim::SamplePrinter PRINTER = sim::INKJET_400;

CString Ask(PathFunction* function)
{
    return function(PRINTER.driver, PRINTER.model, PRINTER.name);
}

CString Installed(LPCWSTR name)
{
    return sim::DriverFile(name).c_str();
}

TEST_F(DriverPaths, FindsEachModelsFilesByPrinterDriverAndHandle)
{
    for (const sim::SamplePrinter& sample : sim::SAMPLE_PRINTERS)
    {
        for (const LPCWSTR printer : {sample.name, LPCWSTR(nullptr)})
        {
            EXPECT_EQ(GetPrnDllPath(sample.driver, sample.model, printer), Installed(sim::DRIVER_LIBRARY));
            EXPECT_EQ(GetBmpResPath(sample.driver, sample.model, printer), Installed(sample.modelLibrary));
            EXPECT_EQ(GetResPath(sample.driver, sample.model, printer), Installed(sim::RESOURCE_LIBRARY));
        }
        const CPrinterHandle handle(sample.name);
        EXPECT_EQ(GetBmpResPathByHandle(handle.Get(), sample.driver, sample.model, sample.name),
                  Installed(sample.modelLibrary));
        EXPECT_EQ(GetPrivateModelIDByHandle(handle.Get(), sample.name), sample.model);
        EXPECT_EQ(GetPrivateModelID(sample.name), sample.model);
        EXPECT_EQ(GetPrinterDriverAndPort(sample.name).value().port, sample.port);
    }
}

TEST_F(DriverPaths, UnknownPrinterOrMissingNameGivesNothing)
{
    EXPECT_EQ(GetProfilePath(PRINTER.driver, PRINTER.model, L"No Such Printer"), L"");
    EXPECT_EQ(GetProfilePath(nullptr, PRINTER.model, PRINTER.name), L"");
    EXPECT_EQ(GetInstallPath(PRINTER.driver, L"", PRINTER.name), L"");
    EXPECT_EQ(GetInstallPathByHandle(nullptr, PRINTER.driver, PRINTER.model, PRINTER.name), L"");
    EXPECT_EQ(GetPrivateModelID(L"No Such Printer"), L"");
    EXPECT_FALSE(GetPrinterDriverAndPort(nullptr));
}

TEST_F(DriverPaths, InstallPathEndsInOneBackslashAndMustExist)
{
    const std::pair<LPCWSTR, LPCWSTR> cases[] = {
        {L"C:\\windows", L"C:\\windows\\"},
        {L"C:\\windows\\", L"C:\\windows\\"},
        {L"C:\\nowhere", L""},
    };
    for (const auto& [value, expected] : cases)
    {
        test::SetDriverText(L"InstallPath", value);
        EXPECT_EQ(Ask(GetInstallPath), expected);
    }
    EXPECT_EQ(Ask(GetPrnDllPath), L".\\SAMPLE_DRV.DLL");
    EXPECT_EQ(Ask(GetWmxSrvPath), L"");
}

TEST_F(DriverPaths, MissingProfileFileFallsBackToTheProfileKeyUnchecked)
{
    test::SetDriverText(L"Profile", L"C:\\nowhere.ini");
    test::RemoveDriverFile(sim::PROFILE_FILE);
    EXPECT_EQ(Ask(GetProfilePath), Installed(sim::PROFILE_FILE));
    EXPECT_EQ(Ask(GetPrnDllPath), L"");
}

TEST_F(DriverPaths, PathThatExceedsMaxPathFailsInsteadOfBeingCut)
{
    test::SetProfileValue(PRINTER.model, L"PrnDll", std::wstring(250, L'x').c_str());
    EXPECT_EQ(Ask(GetPrnDllPath), L"");
}

TEST_F(DriverPaths, ProgramIsTheNamedFileElseTheDefaultAndNeverOneInTheCurrentDirectory)
{
    const std::wstring named = test::InstallRecorder(L"OTHER.EXE");
    test::SetDriverText(L"K_WICN", named);
    EXPECT_EQ(Ask(GetTrayIconExePath), named.c_str());

    SetCurrentDirectoryW(sim::DriverFolder().c_str());
    const ScopeExit leave([] { SetCurrentDirectoryW(L"C:\\"); });
    test::SetDriverText(L"K_WICN", L"OTHER.EXE");
    EXPECT_EQ(Ask(GetTrayIconExePath), L"");

    test::InstallRecorder(L"K_WICO02.EXE");
    EXPECT_EQ(Ask(GetTrayIconExePath), Installed(L"\\K_WICO02.EXE"));
}

TEST_F(DriverPaths, OnlyTheStatusAgentHasADefaultName)
{
    test::SetDriverText(L"WMXSRV_KXNAME", L"SERVICE.EXE");
    EXPECT_EQ(Ask(GetWmxSrvKxPath), Installed(L"\\SERVICE.EXE"));

    test::RemoveDriverValue(L"WMXSRV_NAME");
    test::RemoveDriverValue(L"WMXSRV_KXNAME");
    EXPECT_EQ(Ask(GetWmxSrvPath), Installed(L"\\K_WAGT01.EXE"));
    EXPECT_EQ(Ask(GetWmxSrvKxPath), L"");
}

TEST_F(DriverPaths, KxapiVersionNeedsOneOfTheNamesAndDefaultsToZero)
{
    test::SetDriverNumber(L"KXAPI_VERSION", 6);
    EXPECT_EQ(GetKxapiVersion(nullptr, PRINTER.name), 6u);
    EXPECT_EQ(GetKxapiVersion(PRINTER.driver, nullptr), 6u);
    EXPECT_EQ(GetKxapiVersionByHandle(CPrinterHandle(PRINTER.name).Get(), nullptr, nullptr), 6u);
    EXPECT_EQ(GetKxapiVersion(nullptr, nullptr), 0u);

    test::RemoveDriverValue(L"KXAPI_VERSION");
    EXPECT_EQ(GetKxapiVersion(PRINTER.driver, PRINTER.name), 0u);
}

TEST_F(DriverPaths, LanguageModuleChoosesTheResourcesWhenItsFileExists)
{
    test::SetInfoValue(L"CommonDrvInfo", L"WMXUIRESModule", L"OTHER_RES.DLL");
    EXPECT_EQ(Ask(GetResPath), Installed(sim::RESOURCE_LIBRARY));

    test::WriteDriverFile(L"OTHER_RES.DLL", "");
    EXPECT_EQ(Ask(GetResPath), Installed(L"OTHER_RES.DLL"));
}

} // namespace
