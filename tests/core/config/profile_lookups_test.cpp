#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/base/paths.h"
#include "core/base/registry_key.h"
#include "core/base/temp_data_file.h"
#include "core/config/csic_settings.h"
#include "core/config/icon_param_file.h"
#include "core/config/ink_status_query.h"
#include "core/config/nation.h"
#include "core/config/notify_settings.h"
#include "core/config/ordering_settings.h"
#include "sim/driver/model/model_change.h"
#include "sim/windows/import_redirect.h"
#include "tests/support/driver_fixture.h"

#include <filesystem>
#include <fstream>

namespace
{
using sim::INKJET_400;

class ProfileLookups : public test::DriverTest
{
protected:
    ProfileLookups()
    {
        GetApp().m_BaseInfo.SetPrinterInformation(INKJET_400.name, INKJET_400.driver, INKJET_400.port,
                                                  INKJET_400.model);
    }
    ~ProfileLookups() override { DestroyPrinterDependInfoManager(); }

    static void SetText(HKEY root, LPCWSTR key, LPCWSTR name, LPCWSTR text)
    {
        ASSERT_TRUE(CRegistryKey(root, key, OPEN_OR_CREATE_KEY).SetString(name, text));
    }

    const CString m_profile = sim::DriverFile(sim::PROFILE_FILE).c_str();
};

TEST_F(ProfileLookups, DebugNationWinsOverTheUsers)
{
    SetText(HKEY_CURRENT_USER, L"Control Panel\\International\\Geo", L"Nation", L"");
    EXPECT_EQ(GetNationGeoID(), -1);
    SetText(HKEY_CURRENT_USER, L"Control Panel\\International\\Geo", L"Nation", L"94");
    SetText(HKEY_CURRENT_USER, L"Software\\Kolve\\WMX3\\Debug", L"Debug_Nation", L"");
    EXPECT_EQ(GetNationGeoID(), 94);
    SetText(HKEY_CURRENT_USER, L"Software\\Kolve\\WMX3\\Debug", L"Debug_Nation", L"237");
    EXPECT_EQ(GetNationGeoID(), 237);
}

std::wstring g_everyString;

int WINAPI LoadTheOneString(HINSTANCE, UINT, LPWSTR buffer, int)
{
    *reinterpret_cast<LPCWSTR*>(buffer) = g_everyString.c_str();
    return static_cast<int>(g_everyString.size());
}

TEST_F(ProfileLookups, PollingIntervalOutsideItsRangeIsTen)
{
    const sim::ImportRedirect strings(nullptr, "LoadStringW", &LoadTheOneString);
    for (const auto& [text, seconds] : {std::pair(L"1", 10), {L"2", 2}, {L"60", 60}, {L"61", 10}, {L"", 10}})
    {
        g_everyString = text;
        EXPECT_EQ(GetTimerNum(), seconds) << text;
    }
}

TEST_F(ProfileLookups, InkQueryHasAPartForEachInkKnownOrNot)
{
    const Bytes codes = {11, 3, 15};
    const Bytes colors = {0, 2, 12};
    EXPECT_EQ(GetInkStatusURL2(codes, colors), L"&ICNUM=%d&IC01=K,%s&IC02=,%s&IC03=LLK,%s");

    DestroyPrinterDependInfoManager();
    const sim::ScopedModelChange change([](auto& model) { model.switches.singleTank = 2; });
    EXPECT_EQ(GetInkStatusURL2(codes, colors), L"&ICNUM=%d&IC01=I,%s");

    test::SetProfileValue(INKJET_400.model, L"EnableStatUrl", L"2");
    EXPECT_FALSE(GetInkStatusURL2(codes, colors));
}

TEST_F(ProfileLookups, SiteNumberComesFromTheFirstSourceThatHasOne)
{
    const auto site = [&] { return GetSiteNum(INKJET_400.name, INKJET_400.model, m_profile); };
    test::SetInfoValue(L"User Mode Printer Driver Information", L"DunekaJpSiteNum", nullptr);
    EXPECT_EQ(site(), L"");
    test::SetProfileValue(INKJET_400.model, L"DunekaJpSiteNum", L"4");
    EXPECT_EQ(site(), L"s=4");
    test::SetInfoValue(L"User Mode Printer Driver Information", L"DunekaJpSiteNum", L"3");
    EXPECT_EQ(site(), L"s=3");
    SetText(HKEY_LOCAL_MACHINE, L"Software\\KOLVE\\DUNEKA_JP", L"SiteNo", L"2");
    EXPECT_EQ(site(), L"s=2");

    const CString folder = JoinPath(GetCommonAppDataFolder(), L"KOLVE");
    CreateDirectoryW(folder, nullptr);
    WritePrivateProfileStringW(L"ShopInfo", L"SiteNo", L"1", JoinPath(folder, L"DUNEKAJP.DAT"));
    EXPECT_EQ(site(), L"s=1");
    EXPECT_EQ(GetSiteNum(INKJET_400.name, INKJET_400.model, nullptr), L"");
}

TEST_F(ProfileLookups, OrderingKeyIsTheDrivers)
{
    SetText(HKEY_LOCAL_MACHINE, L"Software\\KOLVE\\Driver IO_URL", L"URL", L"");
    EXPECT_TRUE(IsIoUrlKeyPresent(L"Driver"));
    EXPECT_FALSE(IsIoUrlKeyPresent(L"Another driver"));
}

TEST_F(ProfileLookups, CartridgeDialogIsOfferedUnlessSwitchedOff)
{
    test::SetProfileValue(INKJET_400.model, L"CsicInfoDlg", L"0");
    EXPECT_FALSE(IsCsicInfoDlgEnabled(INKJET_400.model, m_profile));
    EXPECT_TRUE(IsCsicInfoDlgEnabled(L"Another model", m_profile));
    EXPECT_TRUE(IsCsicInfoDlgEnabled(INKJET_400.model, nullptr));
}

TEST_F(ProfileLookups, CartridgeHelpIsFoundWithAndWithoutTheLanguageModule)
{
    const auto help = [&] { return GetVifCsicHelp(INKJET_400.name, INKJET_400.driver, INKJET_400.model, m_profile); };
    EXPECT_EQ(help().CompareNoCase(sim::DriverFile(sim::HELP_FILE).c_str()), 0) << help().GetString();

    test::SetInfoValue(L"CommonDrvInfo", L"LMWModule", nullptr);
    test::SetInfoValue(L"CommonDrvInfo", L"Warnings", L"WARNINGS.CHM");
    test::SetProfileValue(L"English", L"VifCsicHelp", L"Warnings");
    EXPECT_EQ(help().CompareNoCase(sim::DriverFile(L"WARNINGS.CHM").c_str()), 0) << help().GetString();
    test::SetProfileValue(L"English", L"VifCsicHelp", nullptr);
    EXPECT_EQ(help(), L"");
}

TEST_F(ProfileLookups, OldStartUpEntryCostsOnlyOurOwnParameterFile)
{
    const struct
    {
        LPCWSTR file;
        LPCWSTR entry;
        bool deleted;
    } cases[] = {
        {L"K_W1.tmp", L"C:\\icon.exe /FU \"%s\"", true},
        {L"K_W2.tmp", L"\"C:\\Tray Icon\\icon.exe\" /F \"%s\" /X \"other\"", true},
        {L"K_W3.tmp", L"C:\\icon.exe \"%s\"", false},
        {L"K_W4.tmp", L"C:\\icon.exe /FU \"%s", false},
        {L"K_WICO02.EXE", L"\"%s\" /FU", false},
        {L"thesis.doc", L"C:\\editor.exe /F \"%s\"", false},
        {L"K_W/../thesis.doc", L"C:\\editor.exe /F \"%s\"", false},
    };
    for (const auto& c : cases)
    {
        const CString path = GetTempFolder() + c.file;
        std::ofstream(std::filesystem::path(path.GetString())) << "parameters";
        ASSERT_TRUE(FileExists(path));
        SetText(HKEY_CURRENT_USER, L"Software\\KOLVE\\Run", L"Printer", FormatString(c.entry, path));
        DelOldIconRegFile(HKEY_CURRENT_USER, L"Software\\KOLVE\\Run", L"Printer");
        EXPECT_NE(FileExists(path), c.deleted) << c.file;
    }
}
} // namespace
