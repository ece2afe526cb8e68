/*
 * Calls the driver library's exported ordering functions for a simulated printer and checks what
 * they hand to the ordering library, what they write to the printer's values and when they stay
 * silent. A test sets the printer, model or values first, then makes an offer, then takes the
 * recorded run, which carries program, command line and parameter file. The offers here return 1
 * whether or not something was shown, so the record is the real evidence. Tests of answers hold
 * the pop-up open on purpose, make the call in the background, and must release the pop-up before
 * they ask for the result.
 */
#include "core/base/object_names.h"
#include "sim/driver/model/model_change.h"
#include "sim/driver/ordering/ordering_control.h"
#include "sim/printer/printer_control.h"
#include "tests/e2e/popup_fixture.h"

namespace
{
// The two answers of the ink pop-up that change stored values. In AnswerIsRecorded the first
// lowers the order level or disables the offer, the second notes a purchase, and IDCANCEL leaves
// everything as it was.
constexpr int DECLINED = 17553;
constexpr int PURCHASED = 17554;

class SmartOrdering : public test::PopUpTest
{
protected:
    SmartOrdering()
    {
        // The ordering key has to exist before an offer is made, since without it the exported
        // functions return 1 and start nothing.
        sim::InstallOrderingKey();
        for (const auto& [ink, level] : {std::pair(0, 80), {1, 60}, {2, 40}, {3, 30}})
            m_printer.SetInk(ink, level);
    }

    static int OfferInk(const IoParamInfo2& info)
    {
        return EXPORTED(PrSmrtDunekaPopUp)(PRINTER.name, PRINTER.driver, PRINTER.port, PRINTER.model, info);
    }

    static int OfferBox()
    {
        return EXPORTED(PrMaintenancePopUp)(PRINTER.name, PRINTER.driver, PRINTER.port, PRINTER.model);
    }

    static int OfferBoxFY11()
    {
        return EXPORTED(PrMaintenancePopUpFY11)(PRINTER.name, PRINTER.driver, PRINTER.port, PRINTER.model, 11);
    }

    // The library's one call since the last time; its program is empty when there was none.
    static sim::RecordedRun TakeCall()
    {
        // The runs are read before they are cleared, so a test can make several offers and look at
        // each by itself. Two runs in one reading are an error, because a test would then see only
        // the first.
        const std::vector<sim::RecordedRun> runs = sim::ReadRecordedRuns();
        sim::ClearRecordedRuns();
        EXPECT_LE(runs.size(), 1u);
        return runs.empty() ? sim::RecordedRun{} : runs[0];
    }

    static sim::RecordedRun CallFor(const IoParamInfo2& info)
    {
        // The result is 1 even when nothing is shown. A test that expects silence must therefore
        // look for an empty program in the returned run, not at the result.
        EXPECT_EQ(OfferInk(info), 1);
        return TakeCall();
    }

    static std::wstring CommonArguments()
    {
        // There is no bar at the end. The older maintenance pop-up receives exactly this text,
        // while the others add their own fields, each with its leading bar.
        return L"Sample Inkjet 400|" + sim::DriverFile(PRINTER.modelLibrary) + L'|' +
               sim::DriverFile(sim::RESOURCE_LIBRARY);
    }

    sim::Printer m_printer{PRINTER.name};
};

TEST_F(SmartOrdering, LibraryGetsThePrintersInks)
{
    m_printer.SetInk(1, 5);
    m_printer.SetInk(3, 'n');
    const sim::RecordedRun call = CallFor({.lpMode = L"MENU", .lpDunxRem = L"01020304"});
    EXPECT_EQ(call.program, L"FY09DunekaPopupW");
    EXPECT_EQ(call.commandLine, CommonArguments() + L"|MENU|12|@BDC ST|0");
    // Each row holds an ink's code, level, number and condition, then its name. Ink 1 at level 5
    // gets condition 1, while the 'n' reported for ink 3 is written as level 100 with condition 4.
    EXPECT_EQ(call.paramFile, L"11 80 1 0 <Black|SI4-BK>\n"
                              L"3 5 2 1 <Cyan|SI4-C>\n"
                              L"4 40 3 0 <Magenta|SI4-M>\n"
                              L"5 100 4 4 <Yellow|SI4-Y>\n");
    // Both libraries must be unloaded again once the call has returned, or they would stay in the
    // process that made the offer.
    for (const LPCWSTR library : {sim::RESOURCE_LIBRARY, sim::SMART_ORDERING_LIBRARY})
        EXPECT_FALSE(GetModuleHandleW(library)) << library;
}

TEST_F(SmartOrdering, CallersInksComeBeforeThePrinters)
{
    // The levels are hexadecimal, so 0A and 1E become 10 and 30. 32 would be 50, but the ink with
    // condition 07 is written as 100. Codes may be in either case, an @ in a name becomes a line
    // break, and the fourth ink, which the caller leaves out, becomes a row of zeros.
    const IoParamInfo2 info = {L"INVITE", L"0A1E32", L"101112", L"0b0C0D", L"000107", L"A@B,C,D"};
    EXPECT_EQ(CallFor(info).paramFile, L"11 10 10 0 <A\nB>\n"
                                       L"12 30 11 1 <C>\n"
                                       L"13 100 12 7 <D>\n"
                                       L"0 0 0 0 <>\n");
}

TEST_F(SmartOrdering, PrinterThatIsOffHasItsUsualCartridgesWithoutLevels)
{
    // With no answer from the printer, 255 stands for both level and condition, and the command
    // line has the word null where the device's text would be. Codes, numbers and names are still
    // filled in.
    m_printer.Set(sim::Condition::Off);
    const sim::RecordedRun call = CallFor({.lpMode = L"MENU"});
    EXPECT_EQ(call.commandLine, CommonArguments() + L"|MENU|12|null|0");
    EXPECT_EQ(call.paramFile, L"11 255 1 255 <Black|SI4-BK>\n"
                              L"3 255 2 255 <Cyan|SI4-C>\n"
                              L"4 255 3 255 <Magenta|SI4-M>\n"
                              L"5 255 4 255 <Yellow|SI4-Y>\n");
}

TEST_F(SmartOrdering, InksBeyondThoseWithLevelsAreUnknownAndAtMostTwenty)
{
    // Three inks have levels and 25 are claimed, so the rows after the third carry 255 and the
    // list is cut at 20. The last row has no name either, only the bar between its two empty
    // halves.
    const sim::ScopedModelChange change([](auto& model) {
        model.inkCountMax = 25;
        model.inkCountRemain = 3;
    });
    const std::wstring inks = CallFor({.lpMode = L"MENU"}).paramFile;
    EXPECT_EQ(std::ranges::count(inks, L'\n'), 20);
    EXPECT_TRUE(inks.ends_with(L"\n0 255 0 0 <|>\n")) << inks;
}

TEST_F(SmartOrdering, CartridgesThatAreNotGenuineAreFlaggedOverseas)
{
    // Gives the last field of the command line for a country and a model year. The library is
    // reloaded after both are set, so that the call does not work with what was read for the case
    // before.
    const auto flagsFor = [&](int country, LPCWSTR year) {
        const sim::ScopedModelChange change([&](auto& model) { model.countryId = country; });
        test::SetProfileValue(PRINTER.model, L"ModelYear", year);
        m_dll.Reload();
        const std::wstring arguments = CallFor({.lpMode = L"MENU"}).commandLine;
        return arguments.substr(arguments.rfind(L'|') + 1);
    };
    // Bits 1 and 3 make 2 + 8 = 10, the number expected below for country 2. Country 1 gets 0 from
    // the same printer state.
    m_printer.Change([](auto& state) { state.logoResult = sim::ThirdPartyBit(1) | sim::RefilledBit(3); });
    EXPECT_EQ(flagsFor(2, L"11"), L"10");
    EXPECT_EQ(flagsFor(1, L"11"), L"0");

    // Older models are asked for their chips.
    m_printer.Change([](auto& state) {
        state.logoResult.reset();
        state.inks[2].logo = "OTHER";
    });
    // With no logo result, the foreign chip of ink 2 gives bit 2, which is 4. Model year 12 does
    // not fall back on the chips and reports 0.
    EXPECT_EQ(flagsFor(2, L"11"), L"4");
    EXPECT_EQ(flagsFor(2, L"12"), L"0");
}

TEST_F(SmartOrdering, AutomaticModesShowNothingUntilAnOrderIsDue)
{
    // An automatic mode needs a level below the order level: 19 against 20 shows the pop-up, 20
    // against 20 does not. A missing order level or an earlier purchase also keeps it away. MENU,
    // INVITE2 and a call without a mode are shown regardless of the level.
    const struct
    {
        LPCWSTR mode;
        uint8_t level;
        DWORD orderLevel;
        DWORD purchased;
        bool shown;
    } cases[] = {
        {L"AUTO20", 20, 20, 0, false},     {L"AUTO20", 19, 20, 0, true},   {L"AUTO20", 19, 20, 1, false},
        {L"AUTO20", 1, MISSING, 0, false}, {nullptr, 0, MISSING, 0, true}, {L"AUTO00", 0, 20, 1, false},
        {L"MENU", 90, 20, 1, true},        {L"INVITE2", 90, 20, 1, true},
    };
    for (const auto& [mode, level, orderLevel, purchased, shown] : cases)
    {
        m_printer.SetInk(3, level);
        SetValue(L"InkOrderLevel_1", orderLevel);
        SetValue(L"SO_AlreadyPurchased", purchased);
        // The plus turns the uint8_t into an int, which would otherwise be printed as a character.
        // CString turns the null mode into an empty text.
        EXPECT_EQ(!CallFor({.lpMode = mode}).program.empty(), shown) << CString(mode).GetString() << +level;
    }
}

TEST_F(SmartOrdering, ModelWithoutInkLevelsIsNeverDueAnOrder)
{
    const sim::ScopedModelChange change([](auto& model) { model.inkCount = model.inkCountRemain = 0; });
    SetValue(L"InkOrderLevel_1", 20);
    // The caller reports an empty black ink, well under the order level of 20. The model's own
    // count of zero still decides for AUTO20, but it does not hold back a request from the menu.
    const IoParamInfo2 emptyInk = {L"AUTO20", L"00", L"00", L"0B", L"00", L"SI4-BK"};
    EXPECT_EQ(CallFor(emptyInk).program, L"");
    EXPECT_EQ(CallFor({.lpMode = L"MENU"}).program, L"FY09DunekaPopupW");
}

TEST_F(SmartOrdering, AnswerIsRecorded)
{
    // The disable flag, the purchase flag and the last ink's order level.
    using State = std::array<DWORD, 3>;
    // Declining at AUTO20 moves the order level from 20 to 10, so the next offer comes later.
    // Declining at AUTO00 has no lower step and sets the disable flag instead. The purchase flag
    // stays 0 whenever an ink was replaced while the pop-up was open.
    const struct
    {
        LPCWSTR mode;
        int answer;
        bool inkReplaced;
        State state;
    } cases[] = {
        {L"AUTO20", DECLINED, false, {0, 0, 10}}, {L"AUTO00", DECLINED, false, {1, 1, 20}},
        {L"AUTO00", DECLINED, true, {1, 0, 20}},  {L"MENU", PURCHASED, false, {0, 1, 20}},
        {L"AUTO10", PURCHASED, true, {0, 0, 20}}, {L"AUTO00", IDCANCEL, false, {0, 0, 20}},
    };
    m_printer.SetInk(0, 0);
    for (const auto& [mode, answer, inkReplaced, state] : cases)
    {
        SetValue(L"InkOrderDisable", 0);
        SetValue(L"SO_AlreadyPurchased", 0);
        SetValue(L"InkOrderLevel_4", 20);
        // A mark left from before the offer must not count as a replacement. The cases with
        // inkReplaced false still expect a purchase flag of 1, which holds only if the call clears
        // this mark before it shows the pop-up.
        SetValue(L"SO_INKREPLACED", 1);
        sim::SetOrderingAnswer(answer);

        // The order matters here. The pop-up is held open, the offer is made in the background,
        // and its run is awaited, so that the mark set next falls within the pop-up's lifetime.
        // Only then is the pop-up released and the result read.
        std::optional<sim::OpenOrderingPopUp> open(std::in_place);
        const test::BlockingCall call([mode] { return OfferInk({.lpMode = mode}); });
        test::WaitForRuns();
        if (inkReplaced)
            SetValue(L"SO_INKREPLACED", 1);
        open.reset();
        EXPECT_EQ(call.Result(), 1);
        // Empties the record, as the next round's wait would otherwise be satisfied by this
        // round's run.
        TakeCall();

        EXPECT_EQ((State{Value(L"InkOrderDisable"), Value(L"SO_AlreadyPurchased"), Value(L"InkOrderLevel_4")}), state)
            << mode << answer;
        EXPECT_EQ(Value(L"SO_INKREPLACED"), 0u);
    }
    // Counter 50 matches the two purchases in the table and counter 51 the three refusals. The
    // cancelled case adds to neither.
    EXPECT_EQ(Counted(sim::DETAIL_USAGE_FILE, 50), 2u);
    EXPECT_EQ(Counted(sim::DETAIL_USAGE_FILE, 51), 3u);
}

TEST_F(SmartOrdering, OldestLibraryHasOnlyItsInkPopUp)
{
    test::UseVariant(L"ordering_oldest");
    // This variant's command line ends after the fourth field, without the device's text and the
    // cartridge flags. It has no maintenance pop-up, so both box offers return 1, start nothing
    // and record no answer.
    const sim::RecordedRun call = CallFor({.lpMode = L"MENU"});
    EXPECT_EQ(call.program, L"FY07DunekaPopupW");
    EXPECT_EQ(call.commandLine, CommonArguments() + L"|MENU|12");

    EXPECT_EQ(OfferBox(), 1);
    EXPECT_EQ(OfferBoxFY11(), 1);
    EXPECT_EQ(TakeCall().program, L"");
    EXPECT_EQ(Value(L"MainteOrderDisable"), MISSING);
}

TEST_F(SmartOrdering, NothingIsOfferedWithoutTheOrderingKeyOrTheLibrary)
{
    const auto expectNothing = [] {
        EXPECT_EQ(OfferInk({.lpMode = L"MENU"}), 1);
        EXPECT_EQ(OfferBox(), 1);
        EXPECT_EQ(OfferBoxFY11(), 1);
        EXPECT_TRUE(sim::ReadRecordedRuns().empty());
    };
    // Null names must be tolerated and give the same 1 as an offer that was not made.
    EXPECT_EQ(EXPORTED(PrSmrtDunekaPopUp)(nullptr, nullptr, nullptr, nullptr, {}), 1);
    EXPECT_EQ(EXPORTED(PrMaintenancePopUp)(nullptr, nullptr, nullptr, nullptr), 1);
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, L"Software\\KOLVE\\Sample Inkjet 400 Series IO_URL");
    expectNothing();

    sim::InstallOrderingKey();
    // This offer proves that restoring the key is enough to bring the pop-up back. The silence
    // further down is then due to the missing library and not to the key deleted before.
    OfferBox();
    EXPECT_EQ(TakeCall().program, L"FY09DunekaMaintenancePopUpW");

    test::RemoveDriverFile(sim::SMART_ORDERING_LIBRARY);
    expectNothing();
    test::RemoveDriverValue(L"SMRT_DUNEKA");
    expectNothing();
}

TEST_F(SmartOrdering, MaintenancePopUpIsOpenOnceAndOnlyTheOlderRecordsItsAnswer)
{
    sim::SetOrderingAnswer(1);
    // The FY11 form is given the answer 1 and still leaves MainteOrderDisable missing. The older
    // form stores 1 for that same answer and 0 for the answer 2.
    EXPECT_EQ(OfferBoxFY11(), 1);
    EXPECT_EQ(TakeCall().commandLine, CommonArguments() + L"|11");
    EXPECT_EQ(Value(L"MainteOrderDisable"), MISSING);

    std::optional<sim::OpenOrderingPopUp> open(std::in_place);
    const test::BlockingCall first(OfferBox);
    test::WaitForRuns();
    // The name contains the file name of the test program, so renaming that program means changing
    // this text too.
    EXPECT_TRUE(MutexExists(L"/KEY P0000000000000000/MOD test_e2e.exe"));
    // The second offer returns while the first is still open. It starts no run of its own, or
    // TakeCall below would find two.
    const test::BlockingCall second(OfferBox);
    EXPECT_EQ(second.Result(), 1);
    open.reset();
    EXPECT_EQ(first.Result(), 1);
    EXPECT_EQ(TakeCall().commandLine, CommonArguments());
    EXPECT_EQ(Value(L"MainteOrderDisable"), 1u);

    sim::SetOrderingAnswer(2);
    OfferBox();
    EXPECT_EQ(Value(L"MainteOrderDisable"), 0u);
}
} // namespace
