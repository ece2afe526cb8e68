/*
 * Checks the pop-ups that offer to order ink or a maintenance box, or that invite the user to the
 * service. A driver's border lines divide the ink levels, each ink has an order level in the
 * user's registry key, and the watch starts a pop-up when a level falls below it. The mode of the
 * pop-up names the line crossed, and answering it moves the order levels one line down. The cases
 * read the outcome from the text file handed to the started program and from the registry, where
 * state also passes from one call to the next.
 */
#include "ui/ordering/ink_order.h"

#include "tests/support/fresh_process.h"
#include "tests/ui/ordering/order_fixture.h"
#include "ui/ordering/ink_order_watch.h"
#include "ui/ordering/mainte_order.h"
#include "ui/ordering/popup_params.h"

using namespace std::string_literals;
using test::Texts;

FRESH_PROCESS_PER_CASE;

namespace
{
// What a query returns for a value that is not in the registry.
constexpr DWORD ABSENT = CRegistryKey::NO_VALUE;
using Levels = std::vector<DWORD>;

// The four lines that every kind of order file here has in common, right after its first switches.
const std::wstring PRINTER_LINES =
    L" /P \"Sample Inkjet 400\"\n /D \"Sample Inkjet 400 Series\"\n /M \"SI-400\"\n /O \"LPT1:\"\n";

class InkOrder : public test::OrderTest
{
protected:
    // Value names count from 1. A value that is missing shows up as ABSENT, so a count one too
    // high proves that nothing was written past the last ink.
    Levels Stored(LPCWSTR prefix, int count) const
    {
        Levels levels;
        for (int number = 1; number <= count; ++number)
            levels.push_back(UserKey().QueryDWORD(FormatString(L"%s_%d", prefix, number)));
        return levels;
    }

    // The kinds of pop-up that the record sets off.
    Texts Watch(const CStatusBuff& record)
    {
        // A new object for each record: what one call knows of the one before comes from the
        // registry.
        CInkOrder order;
        WatchInkOrderLevels(order, StatusOf(record), m_key, Base().m_csPrinterName, m_trace);
        return NewValues({L"/T"});
    }
};

TEST(BorderLineRules, TextAndLevelsLeadToLines)
{
    // Lines not given repeat the last one. A field is read as far as it is a number, so +30% is 30
    // and abc or nothing is 0, while -1 wraps to the largest value. A fifth field is dropped.
    EXPECT_EQ(ParseBorderLines(L"40"), (BorderLines{40, 40, 40, 40}));
    EXPECT_EQ(ParseBorderLines(L"30,15"), (BorderLines{30, 15, 15, 15}));
    EXPECT_EQ(ParseBorderLines(L" +30%,abc,8,-1,7"), (BorderLines{30, 0, 8, 0xFFFFFFFF}));
    EXPECT_EQ(ParseBorderLines(L",9,"), (BorderLines{0, 9, 0, 0}));

    // Each row is a level, the line crossed and the next line. The line crossed is the lowest one
    // above the level, so 5 has crossed 10 but not yet 5. The next line is the highest one not
    // above the level. At 20 and over nothing is crossed, which gives 0, as the last line does.
    const uint32_t cases[][3] = {{0, 0, 0},    {1, 5, 0},    {4, 5, 0},   {5, 10, 5},  {9, 10, 5},
                                 {10, 20, 10}, {19, 20, 10}, {20, 0, 20}, {255, 0, 20}};
    for (const auto& [level, crossed, next] : cases)
    {
        EXPECT_EQ(FindCrossedLine(DEFAULT_BORDER_LINES, level), crossed) << level;
        EXPECT_EQ(FindNextLine(DEFAULT_BORDER_LINES, level), next) << level;
    }
    // The last line is crossed only by a level equal to it: 3 gives 3, but 2 gives the line
    // before, 8.
    EXPECT_EQ(FindCrossedLine({30, 15, 8, 3}, 3), 3u);
    EXPECT_EQ(FindCrossedLine({30, 15, 8, 3}, 2), 8u);
    // The mode goes by the line's place in the list and not by its value: 15 in second place is
    // AUTO10. If lines repeat, the last place wins.
    EXPECT_STREQ(FindLineMode({30, 15, 8, 0}, 15), L"AUTO10");
    EXPECT_STREQ(FindLineMode({30, 15, 15, 15}, 15), L"AUTO00");
    EXPECT_STREQ(FindLineMode(DEFAULT_BORDER_LINES, 7), L"");
}

TEST_F(InkOrder, KeepsAnOrderLevelForOneToNineInks)
{
    CInkOrder order;
    EXPECT_EQ(order.GetMinInkOrderLevel(m_key), ABSENT);
    UserKey().SetDWORD(L"InkOrderLevel_2", 5);
    UserKey().SetDWORD(L"InkOrderLevel_5", 1);
    DriverKey().SetString(L"BorderLine", L"30,15,8,0");
    // Fills only the missing levels, with the first line, 30, and leaves the 5 alone. The fifth
    // value belongs to no ink of this model, so its 1 does not become the minimum.
    EXPECT_TRUE(order.InitInkOrderLevels(m_key));
    EXPECT_EQ(Stored(L"InkOrderLevel", 5), (Levels{30, 5, 30, 30, 1}));
    EXPECT_EQ(order.GetMinInkOrderLevel(m_key), 5u);

    ChangeModel([](auto& model) { model.inkCountRemain = 12; });
    // The highest line not above 9 is 8. Twelve inks are cut to nine, so the tenth value stays
    // missing.
    EXPECT_TRUE(order.SetInkOrderLevels(m_key, 9));
    EXPECT_EQ(Stored(L"InkOrderLevel", 10), (Levels{8, 8, 8, 8, 8, 8, 8, 8, 8, ABSENT}));

    // A model with no inks is treated as having one: only the first level changes to 30, and the
    // minimum is read from it alone.
    ChangeModel([](auto& model) { model.inkCount = model.inkCountRemain = 0; });
    EXPECT_TRUE(order.SetInkOrderLevels(m_key, 50));
    EXPECT_EQ(Stored(L"InkOrderLevel", 2), (Levels{30, 8}));
    EXPECT_EQ(order.GetMinInkOrderLevel(m_key), 30u);
}

TEST_F(InkOrder, IsOffWithoutAKeyOrAnInkTankType)
{
    // Shows that under such a key the setters fail or write nothing and the getters give their off
    // values. For ReadRegDword that is 0, whereas a missing value under a valid key gives 100.
    const auto expectOff = [](LPCWSTR key) {
        CInkOrder order;
        EXPECT_FALSE(order.InitInkOrderLevels(key));
        EXPECT_FALSE(order.SetInkOrderLevels(key, 50));
        order.SetDisableState(key, 1);
        EXPECT_EQ(order.GetMinInkOrderLevel(key), ABSENT);
        EXPECT_EQ(order.ReadRegDword(key, L"InkOrderLast_1"), 0u);
        EXPECT_EQ(CRegistryKey(HKEY_CURRENT_USER, key).QueryDWORD(L"InkOrderDisable"), ABSENT);
    };
    EXPECT_EQ(CInkOrder().ReadRegDword(m_key, L"InkOrderLast_1"), 100u);
    expectOff(m_key + L"\\Missing");
    expectOff(L"");

    std::string definition = test::ReadFileBytes(sim::DriverFile(sim::INKJET_400.definitionFile));
    // Renames the entry to OldTankType, so that the definition no longer has an ink tank type.
    test::WriteDriverFile(sim::INKJET_400.definitionFile, definition.replace(definition.find("InkTankType"), 3, "Old"));
    expectOff(m_key);
    EXPECT_FALSE(CInkOrder().CallInkOrder(StatusOf(Inks({5})), 10));
    // The invitation does not depend on the ink tank type and still goes out.
    EXPECT_TRUE(CInkOrder().CallInvitation(StatusOf(Inks({5})), 1));
    EXPECT_EQ(NewValues({L"/T"}), Texts{L"INVITE1"});
}

TEST_F(InkOrder, UsersChoiceOfThePopUpOverridesTheDrivers)
{
    // Each row is the user's value, the driver's and the result. Once the user has a value only 1
    // turns the pop-up on, whatever the driver says; without one the driver's value must be 1.
    // ABSENT is written for a missing value, since a query returns the same for both.
    const DWORD cases[][3] = {{ABSENT, 1, TRUE}, {ABSENT, ABSENT, FALSE}, {ABSENT, 2, FALSE},
                              {0, 1, FALSE},     {2, 1, FALSE},           {1, 0, TRUE}};
    EXPECT_FALSE(IsInkOrderPopupEnabled());
    for (const auto& [user, driver, enabled] : cases)
    {
        UserKey().SetDWORD(L"IoEnablePopup", user);
        DriverKey().SetDWORD(L"EnablePopup", driver);
        EXPECT_EQ(IsInkOrderPopupEnabled(), enabled == TRUE) << user << ' ' << driver;
    }
}

TEST_F(InkOrder, FileDescribesEachInkThatTheModelReports)
{
    test::SetInfoValue(L"InkInfo", L"BK", L"SI4-BK/XL");
    // Six levels for a model of four inks: /L has the first four in hexadecimal, 100 as 64 and 26
    // as 1A. The code 257 is written in full in /IC, but gives 00 in /N and an empty pair in /TC.
    CStatusBuff record = Inks({100, INK_LEVEL_END, 0, 26, 50, 50});
    record.m_wInkCode[3] = 257;
    EXPECT_TRUE(CInkOrder().CallInkOrder(StatusOf(record), 7));
    // The file ends with a null character. The s suffix keeps it, where a plain literal would be
    // cut off there. /T is empty because 7 is not one of the border lines.
    EXPECT_EQ(NewFiles(), Texts{L" /ASMRT\n /T \"\"\n" + PRINTER_LINES +
                                L"/L \"64FE001A\"\n/N \"01020300\"\n/IC \"110304257\"\n"
                                L"/TC \"Black|SI4-BK\r@XL,Cyan|SI4-C,Magenta|SI4-M,|\"\n/CN \"00040200\"\n\0"s});

    // With at most one ink, the second entry of /CN becomes ff although both levels are 50.
    ChangeModel([](auto& model) { model.inkCountMax = 1; });
    EXPECT_TRUE(CInkOrder().CallInkOrder(StatusOf(Inks({50, 50})), 20));
    EXPECT_EQ(NewValues({L"/T", L"/CN"}), Texts{L"AUTO20 00ff"});

    EXPECT_TRUE(CInkOrder().CallInvitation(CPrinterStatus({}), -3));
    EXPECT_EQ(NewFiles(), Texts{L" /ASMRT\n /T \"INVITE-3\"\n" + PRINTER_LINES +
                                L"/L \"\"\n/N \"\"\n/IC \"\"\n/TC \"\"\n/CN \"\"\n\0"s});
}

TEST_F(InkOrder, NothingIsStartedOrLeftBehindWhenSomethingIsAmiss)
{
    const CPrinterStatus status = StatusOf(Inks({5, 50, 50, 50}));
    // The results of the ink order, the invitation and the maintenance order, and how many files are left.
    const auto tryAll = [&] {
        const int ink = CInkOrder().CallInkOrder(status, 10);
        const int invitation = CInkOrder().CallInvitation(status, 1);
        const int box = CMainteOrder().CallMainteOrder(&status, 11);
        return FormatString(L"%d%d%d %d", ink, invitation, box, NewFiles().size());
    };
    // All three succeed and leave a file each.
    EXPECT_EQ(tryAll(), L"111 3");
    // Invitation 0 succeeds without a file: the next count is 1, which is the maintenance order's.
    EXPECT_TRUE(CInkOrder().CallInvitation(status, 0));

    ChangeModel([](auto& model) { model.switches.smartOrdering = 2; });
    EXPECT_EQ(tryAll(), L"001 1");
    // A change that does nothing brings the standard model back.
    ChangeModel([](auto&) {});

    // The quotation mark would end the quoted ink name and add a second /T. The maintenance order
    // has no ink names, so it goes ahead; the port further down is in all three files and stops
    // them all.
    DriverKey().SetString(L"011", L"Black\" /T \"MENU");
    EXPECT_EQ(tryAll(), L"001 1");
    DriverKey().DeleteValue(L"011");
    Base().m_csPortName = L"LPT1:\" /T \"MENU";
    EXPECT_EQ(tryAll(), L"000 0");
    Base().m_csPortName = L"LPT1:";

    test::SetDriverText(L"DepExe", L"C:\\Missing.exe");
    EXPECT_EQ(tryAll(), L"000 0");
    test::RemoveDriverValue(L"DepExe");
    // Without the value the calls succeed but leave no file.
    EXPECT_EQ(tryAll(), L"111 0");

    // All three need both the ordering key and the library, so the key is put back before the
    // library is taken away.
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, L"Software\\KOLVE\\Sample Inkjet 400 Series IO_URL");
    EXPECT_EQ(tryAll(), L"000 0");
    sim::InstallOrderingKey();
    test::RemoveDriverFile(L"SAMPLE_ORDERING.DLL");
    EXPECT_EQ(tryAll(), L"000 0");
}

TEST_F(InkOrder, PopUpIsDueBelowTheOrderLevelUnlessHeldBack)
{
    EXPECT_EQ(Watch(Inks({9, 50})), Texts{}) << "no order levels yet";
    CInkOrder().InitInkOrderLevels(m_key);
    // A record without levels is no reason for a pop-up, even though order levels now exist.
    EXPECT_EQ(Watch(Inks({})), Texts{});
    EXPECT_EQ(Watch(Inks({9, 50})), Texts{L"AUTO10"});
    CInkOrder().SetInkOrderLevels(m_key, 5);
    // Level 5 is not below the order level of 5, and the 0 belongs to a fifth ink that this model
    // lacks.
    EXPECT_EQ(Watch(Inks({5, 50, 50, 50, 0})), Texts{}) << "the model has no fifth ink";
    CInkOrder().SetInkOrderLevels(m_key, 0);
    EXPECT_EQ(Watch(Inks({1, 50})), Texts{});
    // An order level of 0 is met by a level of exactly 0, as no level can be below it.
    EXPECT_EQ(Watch(Inks({1, 0})), Texts{L"AUTO00"});

    for (const LPCWSTR flag : {L"SO_AlreadyPurchased", L"InkOrderDisable"})
    {
        UserKey().SetDWORD(flag, 1);
        EXPECT_EQ(Watch(Inks({1, 0})), Texts{}) << flag;
        // Cleared again so that the next flag is tested on its own.
        UserKey().SetDWORD(flag, 0);
    }
    const UniqueHandle open(CreateMutexW(nullptr, FALSE, L"K_WORD04_Sample Inkjet 400"));
    EXPECT_EQ(Watch(Inks({1, 0})), Texts{});

    // Each backslash of a shared printer's name becomes an underscore. The maintenance order does
    // not take this mutex for a pop-up of its own.
    const UniqueHandle shared(CreateMutexW(nullptr, FALSE, L"K_WORD04___srv_prn"));
    EXPECT_TRUE(CInkOrder::CheckPopupState(L"\\\\srv\\prn"));
    EXPECT_FALSE(CMainteOrder::CheckPopupStateFY11(L"\\\\srv\\prn"));
}

TEST_F(InkOrder, OnlyARisingLevelIsARefill)
{
    UserKey().SetDWORD(L"SO_AlreadyPurchased", 1);
    // Stores the four levels, against which the next records are compared.
    Watch(Inks({3, 12, 30, 30}));
    CStatusBuff printing = Inks({INK_LEVEL_END, INK_LEVEL_NOT_GENUINE, INK_LEVEL_FAULTY, INK_LEVEL_UNRECOGNIZED});
    // While the printer is printing, these special values must not replace the stored levels, or
    // the return to real ones would be misread.
    printing.m_StatusList = {ST_PRINTING};
    Watch(printing);
    EXPECT_EQ(Stored(L"InkOrderLast", 5), (Levels{3, 12, 30, 30, ABSENT}));
    EXPECT_EQ(UserKey().QueryDWORD(L"SO_INKREPLACED"), ABSENT);

    // Ink 1 rises from 3 to 100, which is a refill: the purchase flag is cleared and the
    // replacement noted. The lowest level is then 12, so all order levels go to the next line, 10,
    // and 12 is not below that.
    EXPECT_EQ(Watch(Inks({100, 12, 30, 30})), Texts{});
    EXPECT_EQ(Stored(L"InkOrderLevel", 4), (Levels{10, 10, 10, 10}));
    EXPECT_EQ(UserKey().QueryDWORD(L"SO_AlreadyPurchased"), 0u);
    EXPECT_EQ(UserKey().QueryDWORD(L"SO_INKREPLACED"), 1u);

    // Not printing this time, so 253 is stored and counts as a rise from 12. The lowest level is
    // now 30, which takes the order levels to 20.
    Watch(Inks({100, INK_LEVEL_UNRECOGNIZED, 30, 30}));
    EXPECT_EQ(Stored(L"InkOrderLast", 4), (Levels{100, 253, 30, 30}));
    EXPECT_EQ(Stored(L"InkOrderLevel", 1), Levels{20});
}

TEST_F(InkOrder, LibraryDecidesAboutTheInvitation)
{
    CStatusBuff record = Inks({50, 50, 50, 50});
    record.m_bRankField = true;
    OfferInvitation(CInkOrder(), StatusOf(record), m_trace);
    EXPECT_EQ(NewFiles(), Texts{});
    sim::SetInvitationLevel(2);
    // Answers 0 without asking the library: the second run recorded below belongs to the offer
    // after this call.
    EXPECT_EQ(CInkOrder::IsPopupInvitation(sim::INKJET_600.name, L"D", L"M", true, true), 0) << "not monitored";
    OfferInvitation(CInkOrder(), StatusOf(Inks({50, 50, 50, 0})), m_trace);
    EXPECT_EQ(NewValues({L"/T"}), Texts{L"INVITE2"});

    const auto runs = test::WaitForRuns(3);
    // The first record had its rank field set and no empty ink, which ends in 0|1|0. The second
    // had an ink at 0 and no rank field, which ends in 1|0|0.
    EXPECT_EQ(runs[0].commandLine, L"Sample Inkjet 400|Sample Inkjet 400 Series|SI-400|0|1|0");
    EXPECT_EQ(runs[1].commandLine, L"Sample Inkjet 400|Sample Inkjet 400 Series|SI-400|1|0|0");

    test::UseVariant(L"ordering_oldest");
    OfferInvitation(CInkOrder(), StatusOf(record), m_trace);
    EXPECT_EQ(NewFiles(), Texts{});
}

TEST_F(InkOrder, MaintenanceOrderCarriesTheBoxField)
{
    CStatusBuff record;
    record.m_byMainteBoxID = {0x01, 0x02};
    record.m_byMainteBoxState = {0x1A, 0x20};
    // The text is the length, the entry size and then an ID and a state for each entry. The length
    // counts the entry size byte, so 5 with size 2 gives (5 - 1) / 2 = 2 entries and size 3 gives
    // one. Size 0 gives none. A length of 255 is held to twenty entries, the 18 unset ones as
    // zeros.
    const std::tuple<uint8_t, uint8_t, std::wstring> cases[] = {
        {5, 2, L"0502011A0220"}, {5, 3, L"0503011A"}, {5, 0, L"0500"},
        {1, 2, L"0102"},         {0, 0, L"0000"},     {255, 1, L"FF01011A0220" + std::wstring(18 * 4, L'0')}};
    for (const auto& [length, entrySize, text] : cases)
    {
        record.m_byMainteBoxLen = length;
        record.m_byMainteBoxEntrySize = entrySize;
        const CPrinterStatus status = StatusOf(record);
        EXPECT_TRUE(CMainteOrder().CallMainteOrder(&status, 11));
        EXPECT_EQ(NewValues({L"/WPB"}), Texts{text});
    }

    const CPrinterStatus status = StatusOf(record);
    EXPECT_TRUE(CMainteOrder().CallMainteOrder(&status, 10));
    EXPECT_TRUE(CMainteOrder().CallMainteOrder(nullptr, 11));
    // Neither kind 10 nor a kind 11 without a status has a /WPB line.
    EXPECT_EQ(NewFiles(), (Texts{L" /MA\n" + PRINTER_LINES + L'\0', L" /WA\n" + PRINTER_LINES + L'\0'}));
}

TEST_F(InkOrder, AnsweredPopUpMovesTheOrderLevelsOneLineDown)
{
    DriverKey().SetString(L"BorderLine", L"30,15,8,2");
    // The mode stands for a place in the list: AUTO20 is the first line, 30, so the levels move to
    // the second, 15. AUTO00 has no line below it, and modes are matched with their case, so the
    // last three leave everything as it was.
    const std::pair<LPCWSTR, DWORD> cases[] = {{L"AUTO20", 15},     {L"AUTO10", 8},      {L"AUTO05", 2},
                                               {L"AUTO00", ABSENT}, {L"auto20", ABSENT}, {L"MENU", ABSENT}};
    for (const auto& [mode, level] : cases)
    {
        // Removes what the case before wrote; otherwise a mode that should write nothing would
        // seem to have written.
        for (int ink = 0; ink < 4; ++ink)
            UserKey().DeleteValue(GetOrderLevelValueName(ink));
        CSmrtDunekaParam param(sim::INKJET_400.name, sim::INKJET_400.driver, L"LPT1:", L"SI-400");
        param.SetOrderMode(mode);
        EXPECT_EQ(param.UpdateInkOrderLevels(), level != ABSENT) << mode;
        EXPECT_EQ(Stored(L"InkOrderLevel", 5), (Levels{level, level, level, level, ABSENT})) << mode;
    }

    CSmrtDunekaParam unmonitored(sim::INKJET_600.name, sim::INKJET_600.driver, L"LPT2:", L"SI-600");
    unmonitored.SetOrderMode(L"AUTO20");
    // Has no effect for a printer that is not monitored: the flag still reads 0 below.
    unmonitored.SetInkReplaced(1);
    EXPECT_FALSE(unmonitored.UpdateInkOrderLevels());
    EXPECT_EQ(unmonitored.GetInkReplaced(), 0u);
}
} // namespace
