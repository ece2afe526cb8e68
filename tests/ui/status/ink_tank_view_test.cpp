#include "core/app/app.h"
#include "core/app/usage_counters.h"
#include "sim/driver/modules/usage_file.h"
#include "tests/ui/status/view_host.h"

FRESH_PROCESS_PER_CASE;

namespace
{
using InkTankView = test::ViewHost;

// The code, the level, and whether a greyed meter has an icon and of which kind.
std::string Describe(const test::MeterOrder& order)
{
    const std::string text = std::to_string(order.code) + ":" + std::to_string(order.level);
    if (order.code != 33 || !order.paramA)
        return text;
    return text + (order.paramB ? " error" : " warning");
}

TEST_F(InkTankView, MetersFollowLevelsWarningsAndErrors)
{
    Open(WMX_DLGTYPE_DETAIL, sim::INKJET_600);
    Show({.warnings = {0x11, 0x12}, .inks = {120, 9, 0, 'n', 'i', 42}});
    const char* expected[] = {"29:100", "30:9", "31:0", "33:100 error", "33:0 error", "29:42"};
    for (int ink = 0; ink < 6; ++ink)
        EXPECT_EQ(Describe(Ink(ink)), expected[ink]) << ink;

    Show({.inks = Bytes(6, 77)});
    for (int ink = 0; ink < 6; ++ink)
        EXPECT_EQ(Describe(Ink(ink)), "29:77") << ink;
}

TEST_F(InkTankView, MetersAreGreyWithoutTheModelsInks)
{
    Open(WMX_DLGTYPE_DETAIL);
    const auto expectGrey = [&](bool infoButton) {
        EXPECT_EQ(Describe(Ink(0)), "33:0");
        EXPECT_EQ(Describe(Ink(3)), "33:0");
        EXPECT_FALSE(Item(IDC_INKTANK_DETAIL_GROUP).IsEnabled());
        EXPECT_EQ(Item(IDC_CSICINFO_BTN).IsEnabled(), infoButton);
        EXPECT_EQ(Text(IDC_INK_NAME_FIRST + 1), L"Cyan");
        Show({});
        EXPECT_EQ(Describe(Ink(3)), "29:35");
        EXPECT_TRUE(Item(IDC_INKTANK_DETAIL_GROUP).IsEnabled());
        EXPECT_TRUE(Item(IDC_CSICINFO_BTN).IsEnabled());
    };
    ShowSubstitute(STATUSNO_COMM_ERROR);
    expectGrey(true);
    ShowSubstitute(STATUSNO_OTHER_PRINTER);
    expectGrey(false);
    Show({.inks = {50, 50, 50}});
    expectGrey(true);
}

TEST_F(InkTankView, CodesComeFromTheDriverOrFromThePrinter)
{
    test::SetProfileValue(L"SI-400", L"CsicInfoDlg", L"0");
    Open(WMX_DLGTYPE_DETAIL);
    EXPECT_FALSE(Item(IDC_CSICINFO_BTN).IsVisible());
    const auto codes = [&] {
        CString all;
        for (int ink = 0; ink < 4; ++ink)
            all += Text(IDC_INK_CODE_FIRST + ink) + L"|";
        return all;
    };
    EXPECT_EQ(codes(), L"SI4-BK|SI4-C|SI4-M|SI4-Y|");

    const std::pair<LPCWSTR, LPCWSTR> replies[] = {
        {L"@BDC PS\r\nIA:00;T1 \t,NAVL,T3,T4;\f", L"T1||T3|T4|"},
        {L"IA:00;T1,T2;", L"T1|T2|||"},
        {L"IA:00;T1,T2,T3,T4", L"T1|T2|T3||"},
        {L"", L"||||"},
    };
    for (const auto& [reply, expected] : replies)
    {
        view->ChangeDispTcode(reply);
        EXPECT_EQ(codes(), expected);
    }
}

TEST_F(InkTankView, NonGenuineCartridgesAreNamedInTheDetailForm)
{
    Open(WMX_DLGTYPE_DETAIL);
    Show({.logoResult = 0x02});
    EXPECT_EQ(Text(IDC_NON_GENUINE_TEXT), L"") << "its level is known";
    Show({.inks = {80, 'g', 50, 35}, .logoResult = 0x02});
    EXPECT_EQ(Text(IDC_NON_GENUINE_TEXT), L"The level of a non-genuine cartridge cannot be shown.");
    view->ChangeDialogType(WMX_DLGTYPE_POPUP);
    EXPECT_FALSE(Item(IDC_NON_GENUINE_TEXT).IsVisible());

    GetApp().m_nCsicKind = 2;
    view->ChangeDialogType(WMX_DLGTYPE_PROGRESS);
    Show({});
    EXPECT_EQ(Text(IDC_NON_GENUINE_TEXT), L"Genuine cartridges give the best results.");
    EXPECT_TRUE(Item(IDC_NON_GENUINE_TEXT).IsVisible());
}

// At home every cartridge that fails the check is named, whatever its level, and the window counts the notice once.
TEST_F(InkTankView, DomesticModelsNameEveryNonGenuineCartridgeAndCountTheNotice)
{
    const sim::ScopedModelChange change([](sim::ModelValues& model) { model.countryId = COUNTRY_DOMESTIC; });
    Open(WMX_DLGTYPE_DETAIL);
    Show({.logoResult = 0x02});
    EXPECT_EQ(Text(IDC_NON_GENUINE_TEXT), L"A non-genuine ink cartridge is installed.");
    Show({.logoResult = 0x02});
    Show({});
    EXPECT_EQ(Text(IDC_NON_GENUINE_TEXT), L"");

    test::SetProfileValue(L"SampleDriver", L"PrinterSerial", L"AB12");
    ASSERT_GE(GetApp().m_DetailUsageLog.WriteWmxLogFile(), 0);
    const auto usage = sim::ReadUsageFile(sim::INKJET_400.model, sim::DETAIL_USAGE_FILE);
    ASSERT_TRUE(usage);
    EXPECT_EQ(usage->counters.at(USAGE_NON_GENUINE_INK_SHOWN), 1u);
}

TEST_F(InkTankView, TheInkThatIsNotSelectedIsGrey)
{
    const sim::ScopedModelChange change([](sim::ModelValues& model) {
        model.switches.selectableInks = 1;
        model.firstSelectableInk = 1;
        model.secondSelectableInk = 3;
    });
    Open(WMX_DLGTYPE_DETAIL);
    const auto show = [&](uint8_t selected, const test::Reply& reply) {
        CStatusBuff record = *Decode(reply)->GetStatusBuff();
        record.m_byReserved10 = selected;
        CPrinterStatus status({.pStatusBuff = &record});
        view->SetViewStatus(&status, progress);
        return Describe(Ink(0)) + ", " + Describe(Ink(1)) + ", " + Describe(Ink(2));
    };
    EXPECT_EQ(show(0, {}), "33:80, 29:65, 33:50");
    EXPECT_EQ(show('Q', {}), "29:80, 29:65, 33:50");
    EXPECT_EQ(show('1', {.warnings = {0x10, 0x12}}), "33:80 warning, 29:65, 30:50");
    EXPECT_EQ(show('1', {.inks = {0, 65, 0, 35}}), "33:0 error, 29:65, 31:0");
}

TEST_F(InkTankView, SelectableInksThatTheModelDoesNotNameAreIgnored)
{
    const sim::ScopedModelChange change([](sim::ModelValues& model) {
        model.switches.selectableInks = 1;
        model.firstSelectableInk = 1;
        model.inkCountMax = 20;
    });
    Open(WMX_DLGTYPE_DETAIL);
    Show({.warnings = {0x10}});
    EXPECT_EQ(Describe(Ink(0)), "30:80");
}

TEST_F(InkTankView, AModelWithoutTablesHasNoMetersAndTheClassesGoWithTheLastView)
{
    const sim::ScopedModelChange change([](sim::ModelValues& model) {
        model.refusedTables = sim::TABLE_INK_CONDITION | sim::TABLE_INK_ERROR | sim::TABLE_INK_WARNING;
    });
    Open(WMX_DLGTYPE_DETAIL);
    Show({.warnings = {0x10}, .inks = {5, 0, 50, 35}});
    EXPECT_EQ(Text(IDC_STATUS_MESSAGE), L"Ink is running low");
    EXPECT_FALSE(Item(IDC_INK_METER_FIRST).IsVisible());

    // That of a second call, which has not made its window yet.
    std::optional<CInkTankView> next(std::in_place);
    Close();
    WNDCLASSA meterClass;
    EXPECT_TRUE(GetClassInfoA(m_modules.Resources(), "KOInkMeterLIB", &meterClass));
    next.reset();
    EXPECT_FALSE(GetClassInfoA(m_modules.Resources(), "KOInkMeterLIB", &meterClass));
}

using MaintenanceTankView = test::ViewHost;

TEST_F(MaintenanceTankView, MetersShowEachBoxsState)
{
    struct Case
    {
        Bytes boxes;
        Bytes warnings;
        const char* expected;
    };
    const Case cases[] = {
        {{100, 40}, {}, "29:100, 29:40"},         {{8, 40}, {0x20}, "30:8, 29:40"}, {{8, 6}, {0x22}, "30:8, 30:6"},
        {{'n', 'i'}, {0x22}, "33:8 error, 33:6"}, {{0, 101}, {}, "31:0, 33:6"},     {{50}, {}, "33:0, 33:0"},
    };
    Open(WMX_DLGTYPE_DETAIL, sim::INKJET_600);
    EXPECT_EQ(Text(IDC_MAINTENANCE_NAME2), L"SI6-MB2");
    for (const Case& c : cases)
    {
        Show({.warnings = c.warnings, .inks = Bytes(6, 50), .boxes = c.boxes});
        EXPECT_EQ(Describe(Meter(IDC_MAINTENANCE_METER1)) + ", " + Describe(Meter(IDC_MAINTENANCE_METER2)), c.expected);
        EXPECT_EQ(Item(IDC_MAINTENANCE_NAME1).IsEnabled(), c.boxes.size() == 2);
    }

    view->ChangeDialogType(WMX_DLGTYPE_ZMODE);
    Show({.inks = Bytes(6, 50), .boxes = {60, 60}});
    EXPECT_EQ(Describe(Meter(IDC_MAINTENANCE_METER1)), "33:0") << "a disabled view ignores statuses";
}

TEST_F(MaintenanceTankView, PercentagesGiveWayToASignWhenABoxIsFull)
{
    struct Case
    {
        test::Reply reply;
        LPCWSTR first;
        LPCWSTR second;
    };
    const Case cases[] = {
        {{.boxes = {100, 1}}, L"100%", L"1%"},
        {{.warnings = {0x20}, .boxes = {7, 0}}, L"7%", L""},
        {{.boxes = {'r', 'i'}}, L"", L""},
        {{.error = 0x10, .boxes = {30, 40}}, L"", L"40%"},
        {{.error = 0x2E, .boxes = {30, 40}}, L"30%", L""},
    };
    const sim::ScopedModelChange change([](sim::ModelValues& model) { model.switches.maintenanceView = 0; });
    Open(WMX_DLGTYPE_DETAIL, sim::INKJET_600);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        Show(c.reply);
        EXPECT_EQ(Text(IDC_MAINTENANCE_LEVEL1), c.first);
        EXPECT_EQ(Text(IDC_MAINTENANCE_LEVEL2), c.second);
        EXPECT_EQ(Item(IDC_MAINTENANCE_LEVEL2).IsVisible(), *c.second != 0);
    }
}
} // namespace
