#include "core/driver/driver_info_modules.h"
#include "core/driver/url_redirect.h"
#include "tests/support/driver_fixture.h"

namespace
{

using DriverModules = test::DriverTest;

constexpr sim::SamplePrinter PRINTER = sim::INKJET_400;

template <class Module>
Module Load()
{
    return Module(PRINTER.driver, PRINTER.model, PRINTER.name, PRINTER.port);
}

TEST_F(DriverModules, HelpFileComesFromTheLanguageModuleThenTheInformationFileThenTheSpooler)
{
    const std::wstring profile = sim::DriverFile(sim::PROFILE_FILE);
    const std::wstring spoolersHelp = sim::DriverFile(sim::HELP_FILE);
    const CKodmModule module = Load<CKodmModule>();
    EXPECT_TRUE(module.IsLoaded());

    test::SetInfoValue(L"CommonDrvInfo", L"HelpModule", L"LOCAL.CHM");
    EXPECT_EQ(module.GetHelpFilePath(profile.c_str()), sim::DriverFile(L"LOCAL.CHM").c_str());
    EXPECT_EQ(module.GetHelpFilePath(nullptr).CompareNoCase(spoolersHelp.c_str()), 0);

    test::SetDriverText(L"InstallPath", L"C:\\windows");
    EXPECT_EQ(module.GetHelpFilePath(profile.c_str()), L"C:\\windows\\LOCAL.CHM");

    test::SetInfoValue(L"CommonDrvInfo", L"HelpModule", nullptr);
    EXPECT_EQ(module.GetHelpFilePath(profile.c_str()).CompareNoCase(spoolersHelp.c_str()), 0);
}

TEST_F(DriverModules, BareNameIsNotLoadedFromTheCurrentDirectory)
{
    test::RemoveDriverValue(L"InstallPath");
    SetCurrentDirectoryW(sim::DriverFolder().c_str());
    EXPECT_FALSE(Load<CKodmModule>().IsLoaded());
    EXPECT_FALSE(Load<CKodi2Module>().IsLoaded());
    SetCurrentDirectoryW(L"C:\\");
}

TEST_F(DriverModules, PaperNamesNeedACompleteModule)
{
    EXPECT_EQ(Load<CKodi2Module>().GetRscString(DMPAPER_A4), L"A4 (210 x 297 mm)");
    EXPECT_EQ(Load<CKodi2Module>().GetRscString(9999), L"");

    test::UseVariant(L"information_incomplete");
    EXPECT_EQ(Load<CKodi2Module>().GetRscString(DMPAPER_A4), L"");
}

TEST_F(DriverModules, AddressIsCopiedOnlyIntoABufferThatHoldsIt)
{
    constexpr wchar_t ADDRESS[] = L"https://support.example/go?page=2&printer=Sample+Inkjet+400&CLK=1";
    CGoKolveUrl redirect(PRINTER.name);
    wchar_t buffer[ARRAYSIZE(ADDRESS)] = L"";

    int size = sizeof buffer - 1;
    EXPECT_EQ(redirect.GetGoKolveUrl(buffer, L"CLK=1", UL_CT_BUYINK, size), 2);
    EXPECT_EQ(size, 132);
    EXPECT_STREQ(buffer, L"");
    EXPECT_EQ(redirect.GetGoKolveUrl(nullptr, L"CLK=1", UL_CT_BUYINK, size), 2);
    EXPECT_EQ(redirect.GetGoKolveUrl(buffer, L"CLK=1", UL_CT_BUYINK, size), 0);
    EXPECT_STREQ(buffer, ADDRESS);

    EXPECT_EQ(redirect.GetGoKolveUrl(buffer, nullptr, 0, size), 1);
    EXPECT_EQ(size, 132);
    EXPECT_FALSE(GetModuleHandleW(sim::URL_REDIRECT_MODULE));
}

TEST_F(DriverModules, OldRedirectModuleUnderItsOldKeyIsAskedByModel)
{
    test::UseVariant(L"url_old");
    test::SetInfoValue(L"User Mode Printer Driver Information", L"GoKolveModuleI32", L"");
    test::SetInfoValue(L"CommonDrvInfo", L"GoKolveModule", sim::URL_REDIRECT_MODULE);
    test::SetInfoValue(L"CommonDrvInfo", L"ModelName", nullptr);
    test::SetInfoValue(PRINTER.driver, L"DeviceName", L"SI-400X");

    CString url;
    int size = 0;
    EXPECT_EQ(CGoKolveUrl(PRINTER.name).GetGoKolveUrl2(url, nullptr, UL_CT_ELINK, size), 0);
    EXPECT_EQ(url, L"https://support.example/go?page=6&model=SI-400X");

    test::SetInfoValue(PRINTER.driver, L"DeviceName", nullptr);
    EXPECT_EQ(CGoKolveUrl(PRINTER.name).GetGoKolveUrl2(url, nullptr, UL_CT_ELINK, size), 1);
}

} // namespace
