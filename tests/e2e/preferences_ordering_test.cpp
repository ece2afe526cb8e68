// The extended dialog, and the help of both.

#include "sim/help/help_recorder.h"
#include "sim/windows/import_redirect.h"
#include "tests/e2e/preferences_fixture.h"

#include <htmlhelp.h>
#include <map>
#include <vector>

namespace
{
using test::MISSING;

class ExtendedPreferences : public test::PreferencesTest
{
protected:
    ExtendedPreferences() { OrderingKey().SetString(L"INK_OrderURL", L"https://shop.example/"); }

    static CRegistryKey OrderingKey() { return MachineKey(L"Software\\KOLVE\\Sample Inkjet 400 Series IO_URL"); }
    static CRegistryKey ConsentKey() { return MachineKey(L"Software\\KOLVE\\UsageInformation"); }

    bool OpensExtended()
    {
        EXPECT_TRUE(Open());
        const bool extended = static_cast<bool>(Item(IDC_BANNER_CHECK));
        EXPECT_EQ(End(IDCANCEL), 1);
        return extended;
    }
};

TEST_F(ExtendedPreferences, NeedsTheOrderingKeyAndALibraryOrASite)
{
    EXPECT_TRUE(OpensExtended());
    SetModelValue(L"DunekaJpSiteNum", L"12");
    test::SetDriverText(L"SMRT_DUNEKA", L"C:\\NO_SUCH.DLL");
    EXPECT_FALSE(OpensExtended());
    test::RemoveDriverValue(L"SMRT_DUNEKA");
    EXPECT_TRUE(OpensExtended());
    SetModelValue(L"DunekaJpSiteNum", nullptr);
    EXPECT_FALSE(OpensExtended());
}

TEST_F(ExtendedPreferences, StoresItsFourOptions)
{
    OrderingKey().SetDWORD(L"EnablePopup", 1);
    ConsentKey().SetDWORD(L"Accept", 0);
    MachineKey(L"Software\\KOLVE\\Sample Inkjet 400 Series IC_JP");
    Register().SetDWORD(L"SO_GetBanner", 1);

    ASSERT_TRUE(Open());
    EXPECT_EQ(Item(IDC_BANNER_CHECK).Text(), L"Show KOLVE's o&ffers");
    EXPECT_EQ(PrinterKey().QueryDWORD(L"IoEnablePopup"), 1u);
    m_dialog.Screenshot(L"preferences_extended");
    for (const int id : {IDC_ORDER_POPUP_CHECK, IDC_BANNER_CHECK, IDC_PACKAGE_POPUP_CHECK, IDC_USAGE_INFO_CHECK})
        m_dialog.Click(id);
    EXPECT_EQ(End(IDOK), 0);

    EXPECT_EQ(PrinterKey().QueryDWORD(L"IoEnablePopup"), 0u);
    EXPECT_EQ(PrinterKey().QueryDWORD(L"SO_GetBanner"), 0u);
    EXPECT_EQ(PrinterKey(L"\\IC_JP").QueryDWORD(L"EnvCheck"), 0u);
    EXPECT_EQ(ConsentKey().QueryDWORD(L"Accept"), 1u);

    ASSERT_TRUE(Open());
    EXPECT_FALSE(Item(IDC_PACKAGE_POPUP_CHECK).IsChecked());
    EXPECT_TRUE(Item(IDC_USAGE_INFO_CHECK).IsChecked());
}

TEST_F(ExtendedPreferences, OptionsWithoutAValidValueAreDisabledAndNotStored)
{
    OrderingKey().DeleteValue(L"INK_OrderURL");
    Register().SetDWORD(L"SO_GetBanner", 5);
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Item(IDC_ORDER_POPUP_CHECK).IsVisible());
    EXPECT_FALSE(Item(IDC_BANNER_CHECK).IsEnabled());
    EXPECT_FALSE(Item(IDC_USAGE_INFO_CHECK).IsEnabled());

    // The package pop-up's key is missing too, which is no failure.
    EXPECT_EQ(End(IDOK), 0);
    EXPECT_EQ(PrinterKey().QueryDWORD(L"SO_GetBanner"), 5u);
    EXPECT_EQ(ConsentKey().QueryDWORD(L"Accept"), MISSING);
}

TEST_F(ExtendedPreferences, ATemplateWithoutThePackageOptionLeavesItsKeyAlone)
{
    test::UseVariant(L"resources_basic_preferences");
    MachineKey(L"Software\\KOLVE\\Sample Inkjet 400 Series IC_JP");
    SetModelValue(L"StartPointYear", L"0");
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Item(IDC_USAGE_INFO_CHECK).IsVisible());
    EXPECT_EQ(End(IDOK), 0);
    EXPECT_FALSE(PrinterKey(L"\\IC_JP").IsOpen());
}

TEST_F(ExtendedPreferences, TheFirstOpeningSwitchesTheBannerOnAndNoLaterOneDoes)
{
    SetModelValue(L"PromotionDlg", L"1");
    Register().SetDWORD(L"SO_GetBanner", 0);
    ConsentKey().SetDWORD(L"Accept", 1);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Item(IDC_BANNER_CHECK).IsChecked());
    EXPECT_TRUE(Item(IDC_USAGE_INFO_CHECK).IsChecked());
    EXPECT_EQ(PrinterKey().QueryDWORD(L"First_time_start"), 1u);
    m_dialog.Click(IDC_BANNER_CHECK);
    EXPECT_EQ(End(IDOK), 0);

    // While the promotion is undecided, a consent that has no value starts as not given.
    ConsentKey().DeleteValue(L"Accept");
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Item(IDC_BANNER_CHECK).IsChecked());
    EXPECT_TRUE(Item(IDC_USAGE_INFO_CHECK).IsEnabled());
    EXPECT_EQ(ConsentKey().QueryDWORD(L"Accept"), 0u);
}

TEST_F(ExtendedPreferences, TheFirstOpeningOnAMachineWithoutTheConsentKeyMakesItWithTheConsentNotGiven)
{
    SetModelValue(L"PromotionDlg", L"1");
    Register().SetDWORD(L"SO_GetBanner", 1);
    Register().SetDWORD(L"SO_ShowPromotionDlg", 0);
    ASSERT_FALSE(CRegistryKey(HKEY_LOCAL_MACHINE, L"Software\\KOLVE\\UsageInformation").IsOpen());

    ASSERT_TRUE(Open());
    EXPECT_EQ(ConsentKey().QueryDWORD(L"Accept"), 0u);
    EXPECT_TRUE(Item(IDC_USAGE_INFO_CHECK).IsEnabled());
    EXPECT_FALSE(Item(IDC_USAGE_INFO_CHECK).IsChecked());
    m_dialog.Click(IDC_USAGE_INFO_CHECK);
    EXPECT_EQ(End(IDOK), 0);
    EXPECT_EQ(ConsentKey().QueryDWORD(L"Accept"), 1u);
}

TEST_F(ExtendedPreferences, TheBannerDecidesWhetherThePromotionAsksAgain)
{
    const struct
    {
        LPCWSTR promotionDlg;
        DWORD banner, before, after;
    } cases[] = {
        {L"0", 1, MISSING, 0}, {L"1", 1, MISSING, MISSING}, {L"1", 1, 2, 0},
        {L"0", 1, 1, 1},       {L"0", 0, 0, MISSING},       {L"0", 0, 1, 1},
    };
    Register().SetDWORD(L"First_time_start", 1);
    for (const auto& row : cases)
    {
        SetModelValue(L"PromotionDlg", row.promotionDlg);
        PrinterKey().SetDWORD(L"SO_GetBanner", row.banner);
        PrinterKey().DeleteValue(L"SO_ShowPromotionDlg");
        if (row.before != MISSING)
            PrinterKey().SetDWORD(L"SO_ShowPromotionDlg", row.before);
        ASSERT_TRUE(Open());
        EXPECT_EQ(End(IDOK), 0);
        EXPECT_EQ(PrinterKey().QueryDWORD(L"SO_ShowPromotionDlg"), row.after) << "row " << &row - cases;
    }
}

class PreferenceHelp : public ExtendedPreferences
{
protected:
    static BOOL WINAPI ChooseEntry(HMENU menu, UINT, int, int, int, HWND, const RECT*)
    {
        return GetMenuItemID(menu, 0);
    }

    POINT CornerOf(int id) const
    {
        RECT place = {};
        GetWindowRect(Item(id).Handle(), &place);
        return {place.left + 1, place.top + 1};
    }

    void RightClick(const test::Window& clicked, POINT point) const
    {
        m_dialog.Send(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(clicked.Handle()), MAKELPARAM(point.x, point.y));
    }

    void PressF1(int id) const
    {
        HELPINFO info = {sizeof info, HELPINFO_WINDOW, id, Item(id).Handle(), 0, CornerOf(id)};
        m_dialog.Send(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    }

    // What the latest call shows, without the help file's path.
    CString Page() const
    {
        const CString file = m_help.Calls().back().file.c_str();
        return file.Mid(file.Find(L"SAMPLE_HELP.CHM") + wcslen(L"SAMPLE_HELP.CHM"));
    }

    sim::HelpRecorder m_help;
    sim::ImportRedirect m_menu{m_dll.Module(), "TrackPopupMenu", &ChooseEntry};

    // The dialog's end calls the recorder.
    ~PreferenceHelp() override { m_call.reset(); }
};

TEST_F(PreferenceHelp, EachControlHasItsTopic)
{
    SetModelValue(L"MonitorPreference", L"1");
    ASSERT_TRUE(Open());
    PressF1(IDC_SIMPLE_STATUS_CHECK);
    EXPECT_EQ(Page(), L"::HTML\\0X3035.htm>WmxHH_Context");
    RightClick(Item(IDC_ORDER_POPUP_CHECK), {});
    EXPECT_EQ(Page(), L"::HTML\\0X3040.htm>WmxHH_Context");
    RightClick(m_dialog, CornerOf(IDC_USAGE_INFO_CHECK));
    EXPECT_EQ(Page(), L"::HTML\\0X3045.htm>WmxHH_Context");
    PressF1(IDCANCEL);
    EXPECT_EQ(m_help.Calls().back().command, UINT{HH_TP_HELP_WM_HELP});
    RightClick(Item(IDOK), CornerOf(IDOK));
    EXPECT_EQ(m_help.Calls().back().command, UINT{HH_TP_HELP_CONTEXTMENU});

    // As on a monitor left of the primary one.
    SetWindowPos(m_dialog.Handle(), nullptr, -100, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ASSERT_LT(CornerOf(IDC_TRAY_GROUP).x, 0);
    RightClick(m_dialog, CornerOf(IDC_TRAY_GROUP));
    EXPECT_EQ(Page(), L"::HTML\\0X3010.htm>WmxHH_Context");

    m_dialog.Send(WM_COMMAND, IDHELP);
    EXPECT_EQ(m_help.Calls().back().command, UINT{HH_HELP_CONTEXT});
    EXPECT_EQ(m_help.Calls().back().data, 0x3000u);

    EXPECT_EQ(End(IDCANCEL), 1);
    EXPECT_EQ(m_help.Calls().front().command, UINT{HH_INITIALIZE});
    EXPECT_EQ(m_help.Calls().back().command, UINT{HH_UNINITIALIZE});
}

TEST_F(PreferenceHelp, AFileOfTheOlderKindGetsTheTable)
{
    static std::map<DWORD, DWORD> topics;
    static CString file;
    static std::vector<std::pair<UINT, ULONG_PTR>> calls;
    const auto winHelp = [](HWND, LPCWSTR name, UINT command, ULONG_PTR data) WINAPI -> BOOL {
        file = name;
        calls.emplace_back(command, data);
        for (auto* row = reinterpret_cast<const DWORD*>(data); command != HELP_CONTEXT && row[0] != 0; row += 2)
            topics[row[0]] = row[1];
        return TRUE;
    };
    const sim::ImportRedirect redirect(m_dll.Module(), "WinHelpW", static_cast<decltype(&WinHelpW)>(winHelp));
    test::SetProfileValue(L"English", L"HelpFile", L"OLD.HLP");

    ASSERT_TRUE(Open());
    PressF1(IDC_SOUND_CHECK);
    EXPECT_EQ(file.CompareNoCase(sim::DriverFile(L"OLD.HLP").c_str()), 0);
    EXPECT_EQ(topics.size(), 19u);
    EXPECT_EQ(topics[IDC_SIMPLE_STATUS_CHECK], 0x3005u);
    EXPECT_EQ(topics[IDC_PACKAGE_POPUP_CHECK], 0x3020u);

    // The menu and the button of that kind of file are the older help's own.
    RightClick(Item(IDC_SOUND_CHECK), CornerOf(IDC_SOUND_CHECK));
    m_dialog.Send(WM_COMMAND, IDHELP);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].first, UINT{HELP_WM_HELP});
    EXPECT_EQ(calls[1].first, UINT{HELP_CONTEXTMENU});
    EXPECT_EQ(calls[2], std::pair(UINT{HELP_CONTEXT}, ULONG_PTR{0x3000}));
}
} // namespace
