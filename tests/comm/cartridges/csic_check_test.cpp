// The checks without a window, as the device queries run them.

#include "comm/cartridges/csic_ii_status_check.h"
#include "comm/status/logo_flags.h"
#include "core/app/current_user_key.h"
#include "sim/printer/printer_control.h"
#include "tests/support/fresh_process.h"
#include "tests/support/model_fixture.h"

FRESH_PROCESS_PER_CASE;

using namespace std::string_literals;

namespace
{
const LPCWSTR NAME = sim::INKJET_400.name;

class CsicCheckTest : public test::ModelTest
{
protected:
    ~CsicCheckTest() override { EXPECT_EQ(sim::library::OpenChannels(), 0); }

    static CString Profile() { return GetApp().m_BaseInfo.m_csProfileName; }
    static int CheckStatus() { return CsicStatusCheck().CheckPrnStatus(NAME); }
    static int CheckChips(CsicIIOptions options = {})
    {
        return CsicIIStatusCheck(Profile()).CheckComInkStatus(NAME, options);
    }

    // The cartridge numbers of the "ii" commands so far.
    std::string AskedCartridges() const
    {
        std::string numbers;
        for (const sim::Command& command : printer.Commands("ii"))
            numbers += std::to_string(command.bytes.back());
        return numbers;
    }

    const sim::Printer printer{NAME};
};

TEST_F(CsicCheckTest, TheLogoResultCountsForTheInksOfTheRcCode)
{
    UsePrinter();
    constexpr uint32_t MARKED = sim::ThirdPartyBit(1) | sim::RefilledBit(3) | sim::ThirdPartyBit(4);
    const struct
    {
        std::optional<uint32_t> logoResult, rcCode;
        bool useRcCode;
        uint32_t flagged;
    } cases[] = {
        {MARKED, 0b0011, false, 0b1010},
        {MARKED, 0b0011, true, 0b0010},
        {MARKED, 0, true, 0b1010},
        {MARKED, {}, true, 0},
        {{}, 0, false, 0},
    };
    for (const auto& each : cases)
    {
        printer.Change([&](auto& state) {
            std::tie(state.logoResult, state.cartridgeFlags) = std::tie(each.logoResult, each.rcCode);
        });
        CsicStatusCheck check;
        EXPECT_EQ(check.CheckPrnStatus(NAME, each.useRcCode), 0);
        EXPECT_EQ(check.GetLogoResult(), each.flagged) << &each - cases;
        EXPECT_EQ(check.IsEvaluated(), each.logoResult.has_value());
    }
    EXPECT_EQ(OpenCurrentUserKey().GetValueSize(L"CartridgeCode"), 0u);
    EXPECT_EQ(CheckMainteGenuineErr(0x0100), 1u);
    EXPECT_EQ(CheckMainteGenuineErr(0x0606), 0u);
}

TEST_F(CsicCheckTest, OnePrinterTypeStoresItsCodesAndIsJudgedEvenWhenItCannot)
{
    UsePrinter();
    ChangeModel([](auto& model) { model.printerTypeId = 340, model.inkCountMax = 6; });
    printer.Change([](auto& state) { state.logoResult = sim::ThirdPartyBit(2); });
    EXPECT_EQ(CheckStatus(), 0);
    EXPECT_EQ(OpenCurrentUserKey().GetBinary(L"CartridgeCode"), (Bytes{11, 3, 4, 5, 0, 0}));

    GetApp().m_BaseInfo.m_csCurrentUserKey.Empty();
    CsicStatusCheck check;
    EXPECT_EQ(check.CheckPrnStatus(NAME), 0);
    EXPECT_EQ(check.GetLogoResult(), 0b0100u);
    CRegistryKey root;
    ASSERT_TRUE(root.OpenRoot(HKEY_CURRENT_USER));
    EXPECT_EQ(root.GetValueSize(L"CartridgeCode"), 0u);
}

TEST_F(CsicCheckTest, APrinterWithoutAUsableStatusEndsBothChecksWithItsCode)
{
    UsePrinter();
    EXPECT_EQ(CsicStatusCheck().CheckPrnStatus(L""), -51);

    const std::pair<void (*)(sim::PrinterState&), int> cases[] = {
        {[](auto& state) { state.condition = sim::Condition::Silent; }, -63},
        {[](auto& state) { state.condition = sim::Condition::Busy; }, -63},
        {[](auto& state) { state.rawStatus = "@BDC ST2\r\n"; }, -63},
        {[](auto& state) { state.rawStatus = "a long reply that is no status"; }, -63},
        {[](auto& state) { state.inks.push_back(state.inks[0]); }, -63},
        {[](auto& state) { state.condition = sim::Condition::Off; }, -61},
    };
    for (const auto& each : cases)
    {
        sim::ResetPrinters();
        printer.Change(each.first);
        EXPECT_EQ(CheckStatus(), each.second) << &each - cases;
        EXPECT_EQ(CheckChips(), each.second) << &each - cases;
    }

    sim::library::Fail(sim::Kx::Initialize, -1);
    EXPECT_EQ(CheckStatus(), -62);
}

TEST_F(CsicCheckTest, AForeignLogoIsFlaggedButADoubtfulChipIsNot)
{
    UsePrinter();
    printer.Change([](auto& state) { state.inks[3].logo = "OTHER"; });
    printer.Answer("ii\2\0\1\2"s, "babble");
    printer.Answer("ii\2\0\1\3"s, "@BDC PS\r\nII:00;IC1:0193;LOG:OTHER;\f");

    CsicIIStatusCheck check(Profile());
    EXPECT_EQ(check.CheckComInkStatus(NAME), 0);
    EXPECT_EQ(check.GetLogoResult(), 0b1000u);
    EXPECT_EQ(check.GetCheckedCount(), 3);
    EXPECT_EQ(AskedCartridges(), "1234");
    EXPECT_EQ(printer.Commands().size(), 4u);

    // Only formats 1 and 2 have to match in their second code.
    const auto records = check.GetCartridgeRecords();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(check.GetCartridgeText(records[0]), L"SI4-BK");
    EXPECT_EQ(check.GetCartridgeText(records[2]), L"SI4-M");
    EXPECT_EQ(check.GetCartridgeText({.formatVersion = 2, .cartridgeCode1 = 403}), L"");
}

TEST_F(CsicCheckTest, TheRcCodeChoosesTheChipsAndTheResetAsksForNone)
{
    UsePrinter();
    EXPECT_EQ(CheckChips({.useStatusRc = true}), -64);
    printer.Change([](auto& state) { state.cartridgeFlags = 0x100; });
    EXPECT_EQ(CheckChips({.useStatusRc = true}), -64);

    printer.Answer("ex", "babble");
    EXPECT_EQ(CheckChips({.replacementReset = true}), 0);
    EXPECT_EQ(printer.Sent(), std::vector{"ex\6\0\0\0\0\0\x19\0"s});

    printer.Change([](auto& state) { state.cartridgeFlags = 0b1010; });
    EXPECT_EQ(CheckChips({.useStatusRc = true}), 0);
    EXPECT_EQ(AskedCartridges(), "24");
}

TEST_F(CsicCheckTest, TheExchangeEndsWhenThereIsNoAnswerOrNothingToAsk)
{
    UsePrinter();
    printer.Answer("ii", "");
    EXPECT_EQ(CheckChips(), -65);
    EXPECT_EQ(AskedCartridges(), "1");

    ChangeModel([](auto& model) { model.refusedTables = sim::TABLE_CSIC_CHECK; });
    EXPECT_EQ(CheckChips(), -64);

    // There is no "ii" command for a model with three inks.
    ChangeModel([](auto& model) { model.inkCount = model.inkCountRemain = 3; });
    printer.Change([](auto& state) { state.inks.pop_back(); });
    EXPECT_EQ(CheckChips(), -65);
    EXPECT_EQ(AskedCartridges(), "1");
}

TEST_F(CsicCheckTest, APrintServerIsAskedThreeTimesForEachChip)
{
    UsePrinter();
    printer.Connect(sim::Connection::Network);
    printer.Answer("ii\2\0\1\1"s, "babble", 2);
    printer.Answer("ii\2\0\1\2"s, "babble");
    EXPECT_EQ(CheckChips(), -66);
    EXPECT_EQ(AskedCartridges(), "111222");

    printer.Change([](auto& state) { state.answersMibD4 = false; });
    EXPECT_EQ(CheckChips(), -61);
}

TEST_F(CsicCheckTest, ProfileEntriesAreHexadecimalText)
{
    UsePrinter();
    const auto read = [](LPCWSTR value) {
        test::SetProfileValue(L"CSIC:41", L"BLACK00", value);
        const auto entry = GetInfoFileCSICData(Profile(), L"BLACK00");
        return entry ? FormatString(L"%d|%d|%s", entry->cartridgeCode1, entry->cartridgeCode2, entry->name) : L"none";
    };
    EXPECT_EQ(read(L"31322C3334352C4E616D65"), L"12|345|Name");
    EXPECT_EQ(read(L"312C322C40412C42"), L"1|2|KOLVE A");
    EXPECT_EQ(read(L"312C3"), L"0|0|");
    EXPECT_EQ(read(nullptr), L"none");
    EXPECT_TRUE(ReadCsicEntries(Profile(), CSIC_BLACK_LIST).empty());

    GetApp().m_csRID.Empty();
    EXPECT_EQ(ReadCsicEntries(Profile(), CSIC_BLACK_LIST).size(), 2u);
}

TEST_F(CsicCheckTest, ANameKeepsItsOrderInARightToLeftLibrary)
{
    test::UseVariant(L"resources_right_to_left");
    UsePrinter();
    EXPECT_EQ(DecodeCsicHexText(L"412C42"), L"A,\u200EB\u200E");
    EXPECT_EQ(DecodeCsicHexText(L"4142"), L"AB");
    EXPECT_EQ(DecodeCsicHexText(L"412C40"), L"A,KOLVE ");
}
} // namespace
