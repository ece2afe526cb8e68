#include "core/config/ink_info.h"

#include "core/base/registry_key.h"
#include "tests/support/fresh_process.h"
#include "tests/support/model_fixture.h"

FRESH_PROCESS_PER_CASE;

namespace test
{
namespace
{
using InkInfoTest = ModelTest;

constexpr LPCWSTR PRINTER = sim::INKJET_400.name;
constexpr uint16_t CODES[] = {11, 3, 4};

CString Joined(const std::optional<CartridgeLines>& lines)
{
    return lines ? lines->first + L"|" + lines->second : CString(L"none");
}

TEST_F(InkInfoTest, ColourNamesComeFromTheLanguageModuleElseFromTheRegionsSection)
{
    SetInfoValue(L"InkInfo", L"LLK", L"Pale");
    SetInfoValue(L"InkInfo:77", L"LLK", L"Regional pale");
    SetInfoValue(L"InkInfo:77", L"GR", L"Green");
    GetApp().m_csRID = L"77";
    {
        CPrnInkInfo inks;
        EXPECT_EQ(inks.GetInkColorNameByPrinter(PRINTER, 13), L"Pale");
        EXPECT_EQ(inks.GetInkColorNameByPrinter(PRINTER, 16), L"Green");
        EXPECT_EQ(inks.GetInkColorNameByPrinter(PRINTER, 17), L"");
        EXPECT_EQ(inks.GetInkColorNameByPrinter(PRINTER, -1), L"");
    }
    RemoveDriverFile(L"SAMPLE_LANGUAGE.DLL");
    EXPECT_EQ(CPrnInkInfo().GetInkColorNameByPrinter(PRINTER, 13), L"Regional pale");
    GetApp().m_csRID.Empty();
    EXPECT_EQ(CPrnInkInfo().GetInkColorNameByPrinter(PRINTER, 13), L"Pale");
    EXPECT_EQ(CPrnInkInfo().GetInkColorNameByPrinter(L"No such printer", 13), L"");
}

TEST_F(InkInfoTest, SlashesBecomeLinesWhileTheyFit)
{
    SetInfoValue(L"InkInfo", L"BK", (L"A/B/" + std::wstring(121, L'x')).c_str());
    SetInfoValue(L"InkInfo", L"CY", (L"A/B/" + std::wstring(122, L'x')).c_str());
    CPrnInkInfo inks;
    EXPECT_EQ(inks.GetInkColorNameLines(PRINTER, 0), L"A\r\nB\r\n" + CString(L'x', 121));
    EXPECT_EQ(inks.GetInkColorNameLines(PRINTER, 2), L"");
}

TEST_F(InkInfoTest, CartridgesAreFoundByPositionAndCode)
{
    UsePrinter();
    SetInfoValue(L"InkInfo", L"MA", nullptr);
    CPrnInkInfoEx inks(PRINTER);
    EXPECT_EQ(inks.GetInkName(PRINTER, 3, 1), L"SI4-C");
    EXPECT_EQ(inks.GetInkName(PRINTER, 3, 0), L"");
    EXPECT_EQ(inks.GetInkCartName(CODES, 1), L"Cyan: SI4-C");
    EXPECT_EQ(inks.GetInkCartName(CODES, 2), L"Magenta: ");
    EXPECT_EQ(inks.GetInkCartName(CODES, 3), std::nullopt);
    EXPECT_EQ(inks.GetInkCartName(CODES, -1), std::nullopt);
    EXPECT_EQ(inks.GetCsicCartName(3), L"Yellow: SI4-Y");
    EXPECT_EQ(inks.GetCsicCartName(4), std::nullopt);
    EXPECT_EQ(inks.GetCsicCartName(-1), std::nullopt);
    EXPECT_EQ(Joined(inks.GetInkCartVerticalPart(11, 0)), L"Black|SI4-BK");

    EXPECT_EQ(CPrnInkInfoEx::GetInkCartCodes(), (InkCodes{11, 3, 4, 5}));
    EXPECT_EQ(CPrnInkInfoEx::FindInkCartValue(2), 3);
    EXPECT_EQ(CPrnInkInfoEx::FindInkCartValue(4), 0);
    EXPECT_EQ(CPrnInkInfoEx::FindInkCartValue(20), 0);
}

TEST_F(InkInfoTest, ARightToLeftLibraryGetsMarksAroundEachPart)
{
    UseVariant(L"resources_right_to_left");
    SetInfoValue(L"InkInfo", L"CY", L"C1/C2");
    UsePrinter();
    CPrnInkInfoEx inks(PRINTER);
    EXPECT_EQ(inks.GetCsicCartName(0), L"Black: \u200ESI4-BK\u200E");
    EXPECT_EQ(inks.GetInkCartVertical(3, 1), L"Cyan\r\n\u200EC1\u200E\r\n\u200EC2\u200E");
}

TEST_F(InkInfoTest, TheOrderingKeyOverridesTheSecondLineOnlyWithTheFirst)
{
    UsePrinter();
    CRegistryKey key(HKEY_LOCAL_MACHINE, L"software\\KOLVE\\Sample Inkjet 400 Series IO_URL", OPEN_OR_CREATE_KEY);
    key.SetString(L"111", L"unused");
    key.SetString(L"012", L"T2");
    key.SetString(L"013", L"T3");
    key.SetString(L"113", L"Pink");
    CPrnInkInfoEx inks(PRINTER);
    EXPECT_EQ(Joined(inks.GetDunxCartridgeSx(11, 0, 0)), L"Black|SI4-BK");
    EXPECT_EQ(Joined(inks.GetDunxCartridgeSx(3, 0, 1)), L"T2|SI4-C");
    EXPECT_EQ(Joined(inks.GetDunxCartridgeSx(4, 0, 2)), L"T3|Pink");
    EXPECT_EQ(Joined(inks.GetDunxCartridgeSx(99, 0, 2)), L"none");
    EXPECT_EQ(GetIoUrlValue(L"013", sim::INKJET_400.driver, IoUrlOwner::Model), L"T3");
}
} // namespace
} // namespace test
