#include "core/app/model_info.h"

#include "core/config/ink_info.h"
#include "core/printer/printer_handle.h"
#include "tests/support/fresh_process.h"
#include "tests/support/model_fixture.h"

FRESH_PROCESS_PER_CASE;

namespace test
{
namespace
{
using ModelInfoTest = ModelTest;

TEST_F(ModelInfoTest, TheFirstPrinterThatCanBeNamedWins)
{
    EXPECT_EQ(CreatePrinterDependInfoManager(L"No such printer"), -99);
    RemoveDriverValue(L"ModelID");
    EXPECT_EQ(CreatePrinterDependInfoManager(sim::INKJET_400.name), -99);

    const CPrinterHandle printer(sim::INKJET_600.name);
    EXPECT_EQ(CreatePrinterDependInfoManager(printer.Get(), sim::INKJET_600.name), 0);
    EXPECT_EQ(CreatePrinterDependInfoManager(sim::INKJET_400.name), 0);
    EXPECT_EQ(GetInkCount(), 6);
    EXPECT_EQ(GetApp().m_BaseInfo.m_csModelID, L"SI-600");
    EXPECT_FALSE(GetApp().m_BaseInfo.IsValid());
    EXPECT_EQ(G_csCommonKey.Get(), L"Software\\KOLVE\\WMX3\\Driver\\Sample Inkjet 600 Series");
}

TEST_F(ModelInfoTest, MissingExportsHaveTheirDefaults)
{
    UseVariant(L"model_without_options");
    ASSERT_EQ(CreatePrinterDependInfoManager(sim::INKJET_400.name), 0);
    EXPECT_EQ(GetInkCountMax(), 4);
    EXPECT_EQ(GetInkCountRemain(), 4);
    EXPECT_EQ(GetPaperPathInfoTypeID(), -1);
    EXPECT_EQ(GetCompileSw().smartOrdering, 0);
    EXPECT_EQ(RCallColor(), 0u);
    EXPECT_EQ(GetPrinterDependInfoManager().GetW3rdParty(1), 0u);
}

TEST_F(ModelInfoTest, CheckItemsMapToTheLibrarysWords)
{
    UsePrinter();
    ChangeModel([](auto& model) { model.checks = {99, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}; });
    std::vector<int> words;
    for (int id = 0; id <= 20; ++id)
        words.push_back(GetCheckBeforePrintingItem(id));
    EXPECT_EQ(words, (std::vector{0, 1, 2, 3, 4, 5, 0, 0, 6, 7, 0, 0, 8, 9, 9, 10, 11, 12, 13, 14, 0}));
}

TEST_F(ModelInfoTest, WalksEndAtTheEndRowOrElseAtTheTablesSize)
{
    UsePrinter();
    for (const int unended : {0, int{sim::ALL_TABLES}})
    {
        ChangeModel([&](auto& model) { model.unendedTables = unended; });
        EXPECT_EQ(GetColorNotifyValue(5), 4);
        EXPECT_EQ(GetColorNotifyValue(255), 0);
        EXPECT_EQ(GetMonitorSettingHeader(0), 1);
        for (const int item : {1, 8, -1})
            EXPECT_EQ(GetMonitorSettingHeader(item), 0) << item;
        EXPECT_EQ(GetMonitorSettingItem(0).item, 12);
        EXPECT_EQ(GetMonitorSettingItem(6).textId, 1007);
        EXPECT_EQ(GetMonitorSettingItem(7).item, 0);

        const CPrinterDependInfoManager& model = GetPrinterDependInfoManager();
        for (const size_t rows : {model.GetCsicCheck().size(), model.GetInkConditionIDTable().size(),
                                  model.GetInkWrnReportIDTable().size(), model.GetInkErrReportIDTable().size() / 2,
                                  model.GetInkIOCartSxTable().size(), model.GetInkStatusInfo().size()})
            EXPECT_EQ(rows, 4u);
    }
}

TEST_F(ModelInfoTest, RefusedAndUnfilledTablesFindNothing)
{
    UsePrinter();
    ChangeModel([](auto& model) { model.refusedTables = sim::TABLE_COLOR_NOTIFY; });
    EXPECT_EQ(GetColorNotifyValue(5), -1);
    EXPECT_FALSE(CPrnInkInfoEx::GetInkCartCodes());
    EXPECT_EQ(GetCartColorCode().size(), 4u);

    ChangeModel([](auto& model) {
        model.unfilledTables = sim::ALL_TABLES;
        model.inkCountMax = 20;
    });
    CPrnInkInfoEx inks(sim::INKJET_400.name);
    EXPECT_EQ(GetColorNotifyValue(5), -1);
    EXPECT_EQ(GetCartColorCode().size(), 0u);
    EXPECT_EQ(inks.GetInkName(sim::INKJET_400.name, 5, 3), L"");
    EXPECT_EQ(inks.GetCsicCartName(3), std::nullopt);
    EXPECT_EQ(inks.GetInkCartVertical(5, 3), std::nullopt);
    EXPECT_EQ(CPrnInkInfoEx::GetInkCartCodes(), std::nullopt);
}

TEST_F(ModelInfoTest, ATableKeepsOnlyTheRowsThatTheLibraryFilled)
{
    UsePrinter();
    const size_t statusCodes = GetPrinterDependInfoManager().GetStatusCode().size();
    ChangeModel([](auto& model) { model.shortenedTables = sim::TABLE_CART_COLOR | sim::TABLE_STATUS_CODE; });
    EXPECT_EQ(GetCartColorCode().size(), 3u);
    EXPECT_EQ(GetPrinterDependInfoManager().GetInkConditionIDTable().size(), 4u);
    // Its row count, too, is the one that the second call gives, or its rows would be of no size known.
    EXPECT_EQ(GetPrinterDependInfoManager().GetStatusCodeForm(), StatusCodeForm::Current);
    EXPECT_EQ(GetPrinterDependInfoManager().GetStatusCode().size(), statusCodes - 1);
}
} // namespace
} // namespace test
