#include "core/app/app.h"

#include "core/app/model_info.h"
#include "core/app/resource_modules.h"
#include "tests/support/driver_fixture.h"
#include "tests/support/fresh_process.h"

FRESH_PROCESS_PER_CASE;

namespace
{

constexpr sim::SamplePrinter PRINTER = sim::INKJET_600;

CString Installed(LPCWSTR name)
{
    return sim::DriverFile(name).c_str();
}

class App : public test::DriverTest
{
protected:
    int SetPrinter(const sim::SamplePrinter& printer, LPCWSTR profile = nullptr, LPCWSTR resources = nullptr)
    {
        return m_info.SetPrinterInformation(printer.name, printer.driver, printer.port, printer.model, profile,
                                            resources);
    }

    CK_SPxxxxApp& m_app = GetApp();
    CBaseInfo& m_info = m_app.m_BaseInfo;
};

TEST_F(App, FirstPrinterWins)
{
    ASSERT_EQ(SetPrinter(PRINTER), 1);
    m_app.ReadProfileValue(m_info.m_csModelID, m_info.m_csProfileName);
    EXPECT_EQ(SetPrinter(sim::INKJET_400), 1);
    m_app.ReadProfileValue(sim::INKJET_400.model, m_info.m_csProfileName);

    EXPECT_EQ(m_info.m_csPrinterName, PRINTER.name);
    EXPECT_EQ(m_info.m_csResDllName, Installed(sim::RESOURCE_LIBRARY));
    EXPECT_EQ(m_info.m_csBmpResName, Installed(PRINTER.modelLibrary));
    EXPECT_EQ(m_info.m_csUtilityDllName, Installed(L"SAMPLE_UTILITY.DLL"));
    EXPECT_EQ(m_info.m_csCurrentUserKey, L"Software\\KOLVE\\WMX3\\WMXData\\KOLTarget\\P0000000000000000");
    EXPECT_EQ(m_info.m_csWmxDriverKey, L"Software\\KOLVE\\WMX3\\Driver\\Sample Inkjet 600 Series");
    EXPECT_EQ(m_app.m_nInkColorNum, 6);
    EXPECT_EQ(m_app.m_nMaintenanceTankNum, 2);
    EXPECT_EQ(m_app.m_csMaintenanceBox2, L"SI6-MB2");
    EXPECT_EQ(m_app.m_csInkChangeProgram, Installed(L"SAMPLE_INKCHANGE.EXE"));
}

TEST_F(App, IncompleteInformationIsFilledAgain)
{
    test::RemoveDriverFile(sim::USAGE_INFO_LIBRARY);
    EXPECT_EQ(SetPrinter(PRINTER), -1);
    sim::SyncDriverFolder();

    EXPECT_EQ(m_info.SetPrinterInformation(L"No Such Printer", PRINTER.driver, PRINTER.port, PRINTER.model), 0);
    EXPECT_EQ(m_info.m_csProfileName, L"");
    EXPECT_EQ(m_info.m_csCurrentUserKey, L"");

    test::RemoveDriverFile(sim::RESOURCE_LIBRARY);
    test::RemoveDriverValue(L"InstallPath", PRINTER);
    test::SetProfileValue(PRINTER.model, L"UTILITY", nullptr);
    EXPECT_EQ(SetPrinter(PRINTER), 0);
    EXPECT_EQ(m_info.m_csUtilityDllName, L"\\");
    EXPECT_NE(m_info.m_csCurrentUserKey, L"");

    EXPECT_EQ(m_info.SetPrinterInformation(PRINTER.name, PRINTER.driver, L"", PRINTER.model), -1);
    EXPECT_FALSE(m_info.IsValid());

    EXPECT_EQ(SetPrinter(PRINTER, L"C:\\given.ini", L"C:\\given.dll"), 1);
    EXPECT_EQ(m_info.m_csProfileName, L"C:\\given.ini");
    EXPECT_EQ(m_info.m_csResDllName, L"C:\\given.dll");
}

TEST_F(App, NewerModelsReadTheirLanguageByRegion)
{
    test::SetProfileValue(PRINTER.model, L"Language", L"3");
    test::SetProfileValue(PRINTER.model, L"LoadingLanguage", L"2");
    test::SetProfileValue(PRINTER.model, L"INKCOLORNUM", nullptr);
    test::SetProfileValue(L"SI-600:W", L"Language", L"4");
    test::SetProfileValue(L"SI-600:W", L"INKCOLORNUM", L"9");
    test::SetProfileValue(L"SI-600:41", L"Language", L"5");
    SetPrinter(PRINTER);
    m_app.ReadProfileValue(PRINTER.model, m_info.m_csProfileName);
    EXPECT_EQ(m_app.m_nLanguage, 4);
    EXPECT_EQ(m_app.m_nLoadingLanguage, 2);
    EXPECT_EQ(m_app.m_nInkColorNum, 4);

    m_app.m_csREGION.Empty();
    m_app.m_nModelYear = 12;
    EXPECT_EQ(m_app.GetRegionalProfileInt(PRINTER.model, L"Language", m_info.m_csProfileName), 5);
    m_app.m_nModelYear = 11;
    EXPECT_EQ(m_app.GetRegionalProfileInt(PRINTER.model, L"Language", m_info.m_csProfileName), 3);
}

TEST_F(App, OverlappingExportsMayEndInEitherOrder)
{
    const HMODULE own = m_app.m_hResModule = GetModuleHandleW(nullptr);
    for (const bool firstEndsFirst : {true, false})
    {
        CResourceModules first;
        CResourceModules second;
        ASSERT_TRUE(first.LoadResources(Installed(sim::URL_REDIRECT_MODULE)));
        ASSERT_TRUE(second.LoadResources(Installed(sim::LANGUAGE_MODULE)));
        EXPECT_EQ(GetBitmapModule(), second.Resources());

        CResourceModules& last = firstEndsFirst ? second : first;
        (firstEndsFirst ? first : second).Release();
        EXPECT_EQ(GetResourceModule(), last.Resources());
        EXPECT_EQ(GetStringResourceModule(), last.Resources());
        EXPECT_TRUE(GetModuleHandleW(sim::URL_REDIRECT_MODULE));
        EXPECT_TRUE(GetModuleHandleW(sim::LANGUAGE_MODULE));

        last.Release();
        EXPECT_EQ(GetResourceModule(), own);
        EXPECT_EQ(GetStringResourceModule(), nullptr);
        EXPECT_FALSE(GetModuleHandleW(sim::URL_REDIRECT_MODULE));
        EXPECT_FALSE(GetModuleHandleW(sim::LANGUAGE_MODULE));
    }
}

TEST_F(App, ExportChangesOnlyTheModulesThatItLoads)
{
    {
        CResourceModules modules;
        EXPECT_FALSE(modules.LoadResources(Installed(L"MISSING.DLL")));
        ASSERT_TRUE(modules.LoadResources(Installed(sim::URL_REDIRECT_MODULE), ResourceUse::Strings));
        ASSERT_TRUE(modules.LoadBitmaps(Installed(sim::LANGUAGE_MODULE)));
        EXPECT_EQ(GetResourceModule(), nullptr);
        EXPECT_EQ(GetStringResourceModule(), modules.Resources());
        EXPECT_EQ(GetBitmapModule(), modules.Bitmaps());
        EXPECT_FALSE(m_app.pPrinterDependInfoManager);
    }
    EXPECT_EQ(GetBitmapModule(), nullptr);
}

} // namespace
