/*
 * Checks when an ink's low, lower and empty pop-ups are started and what is remembered between
 * them. Some cases call CInkMonitor directly for ink 3, others pass whole printer status records
 * to the watch, which decides the state for each ink. Both leave their outcome in two places: the
 * file written for the started program, and a registry key per ink with the last step shown, the
 * user's refusal, the colour and the level. Later calls depend on those keys, so the order of
 * calls within a case matters.
 */
#include "ui/ordering/ink_monitor.h"

#include "tests/support/fresh_process.h"
#include "tests/ui/ordering/order_fixture.h"
#include "ui/ordering/ink_monitor_watch.h"

using test::Texts;

FRESH_PROCESS_PER_CASE;

namespace
{
class InkMonitor : public test::OrderTest
{
protected:
    CRegistryKey InkKey(int ink) const { return UserKey(FormatString(L"\\IC_JP\\PopupInk0%d", ink)); }

    static bool Exec(LPCWSTR state, LPCWSTR port = L"LPT1:", LPCWSTR printer = sim::INKJET_400.name)
    {
        return CInkMonitor().InkMonitorExec(printer, sim::INKJET_400.driver, port, L"SI-400", state, 3);
    }

    // The watch is given the count as well as the list, so both are set together.
    static CStatusBuff Warned(CStatusBuff record, std::initializer_list<uint8_t> warnings)
    {
        record.m_WarningList = warnings;
        record.m_byWarningNum = warnings.size();
        return record;
    }

    // The state and the ink number of each pop-up that the record sets off.
    Texts Watch(const CStatusBuff& record)
    {
        WatchInkMonitorLevels(record, GetPrinterDependInfoManager().GetInkStatusInfo(), m_trace);
        return NewValues({L"/PS", L"/X"});
    }
};

TEST_F(InkMonitor, EachStateIsDueUntilItOrALaterOneWasShown)
{
    // L, LH and E are steps 1, 2 and 3, and a pop-up is due only if its step is above the one
    // stored. Skipping is allowed: E after 0 stores 3. The texts must match exactly: low and l
    // start a pop-up even so and leave 3, while an empty state starts none.
    const struct
    {
        DWORD shown;
        LPCWSTR state;
        bool started;
        DWORD shownAfter;
    } cases[] = {{0, L"L", true, 1},   {1, L"L", false, 1}, {1, L"LH", true, 2}, {2, L"LH", false, 2},
                 {2, L"E", true, 3},   {0, L"E", true, 3},  {3, L"E", false, 3}, {3, L"L", false, 3},
                 {3, L"low", true, 3}, {0, L"l", true, 3},  {0, L"", false, 0}};
    for (const auto& [shown, state, started, shownAfter] : cases)
    {
        SCOPED_TRACE(testing::Message() << shown << state);
        InkKey(3).SetDWORD(L"Popup", shown);
        EXPECT_EQ(Exec(state), started);
        EXPECT_EQ(NewFiles().size(), started ? 1u : 0u);
        EXPECT_EQ(InkKey(3).QueryDWORD(L"Popup"), shownAfter);
    }
}

TEST_F(InkMonitor, RefusalLeavesNoFileAndRecordsNoStep)
{
    // Has to come first, because the next line creates the ink's key.
    EXPECT_FALSE(Exec(L"L")) << "the ink has no key";
    InkKey(3).SetDWORD(L"IsPopup", 1);
    EXPECT_FALSE(Exec(L"E"));
    InkKey(3).SetDWORD(L"IsPopup", 0);
    EXPECT_FALSE(Exec(L"L", L""));
    // The quotation mark would end the port's value early and add an /X entry of its own to the
    // file.
    EXPECT_FALSE(Exec(L"L", L"LPT1:\" /X \"00"));
    {
        // The name is that of the printer followed by the ink as 03. The handle closes with the
        // block, so the later refusals have causes of their own.
        const UniqueHandle open(CreateMutexW(nullptr, FALSE, L"Sample Inkjet 40003"));
        EXPECT_FALSE(Exec(L"L"));
    }
    // A backslash in a mutex name separates a namespace, so a shared printer's name cannot be used
    // as it is.
    EXPECT_EQ(CInkMonitor::GetMutexName(L"\\\\srv\\prn"), L"//srv/prn");
    for (const LPCWSTR program : {L"C:\\Missing.exe", L""})
    {
        test::SetDriverText(L"INKMONITOR_NAME", program);
        EXPECT_FALSE(Exec(L"L"));
    }
    // Checked once for all the refusals above.
    EXPECT_EQ(NewFiles(), Texts{});
    EXPECT_EQ(InkKey(3).GetDWORD(L"Popup", 0), 0u);
}

TEST_F(InkMonitor, NeedsTheDriversKeyAndTheUsersConsent)
{
    EXPECT_FALSE(IsInkMonitorEnabled(m_trace));
    // The driver's 1 keeps the monitor off until the user's own 0 overrides it. The user's
    // EnvCheck of 0 then turns it off again.
    DriverKey(L"IC_JP").SetDWORD(L"Disable", 1);
    EXPECT_FALSE(IsInkMonitorEnabled(m_trace));
    UserKey(L"\\IC_JP").SetDWORD(L"Disable", 0);
    EXPECT_TRUE(IsInkMonitorEnabled(m_trace));
    UserKey(L"\\IC_JP").SetDWORD(L"EnvCheck", 0);
    EXPECT_FALSE(IsInkMonitorEnabled(m_trace));
}

TEST_F(InkMonitor, InkGoesThroughItsStepsAndStartsAnewWhenRefilled)
{
    // A warning is 0x10 plus the ink's index, so 0x12 is ink 2. The others name no ink of this
    // four-ink model, and pop-ups come in the order of the inks, not of the warnings.
    EXPECT_EQ(Watch(Warned(Inks({9, 50, 9, 50}), {0x12, 0x20, 0x14, 0x0F, 0x10})), (Texts{L"L 00", L"L 02"}));
    // After a first pop-up at level 9, a level of 5 is still too high for the second step, and 4
    // is low enough.
    EXPECT_EQ(Watch(Warned(Inks({9, 50, 5, 50}), {0x12})), Texts{});
    EXPECT_EQ(Watch(Warned(Inks({9, 50, 4, 50}), {0x12})), Texts{L"LH 02"});
    CStatusBuff empty = Inks({9, 50, 0, 50});
    EXPECT_EQ(Watch(empty), Texts{}) << "no error yet";
    // Level 0 alone does not start the last step; the record must report the error too.
    empty.m_ErrorList = {ER_INK_OUT};
    EXPECT_EQ(Watch(empty), Texts{L"E 02"});

    // These values are states of the cartridge and not amounts of ink, so they must not count as a
    // rise from 0.
    for (const uint8_t state : {255, 254, 253, 251})
        Watch(Inks({9, 50, state, 50}));
    EXPECT_EQ(Watch(empty), Texts{}) << "taking the cartridge out and putting it back is no refill";

    // A rise from 0 to 3 is a refill, so ink 2 begins again with L, although 3 is below the level
    // that brought LH before. Ink 0 is still at 9 and has had its pop-up.
    EXPECT_EQ(Watch(Warned(Inks({9, 50, 3, 50}), {0x10, 0x12})), Texts{L"L 02"});
    EXPECT_EQ(InkKey(2).QueryDWORD(L"LowRemain"), 3u);
}

TEST_F(InkMonitor, AnotherColourLiftsTheUsersRefusal)
{
    const CStatusBuff low = Warned(Inks({50, 8, 50, 50}), {0x11});
    EXPECT_EQ(Watch(low), Texts{L"L 01"});
    const CString color = InkKey(1).GetString(L"Color");
    // A refusal holds even when the level goes from 8 to 9.
    InkKey(1).SetDWORD(L"IsPopup", 1);
    EXPECT_EQ(Watch(Warned(Inks({50, 9, 50, 50}), {0x11})), Texts{});

    // A stored colour unlike the cartridge's makes the watch drop the refusal, start from the
    // first step and store the right colour and level again.
    InkKey(1).SetString(L"Color", L"Other");
    EXPECT_EQ(Watch(low), Texts{L"L 01"});
    EXPECT_EQ(InkKey(1).GetString(L"Color"), color);
    EXPECT_EQ(InkKey(1).QueryDWORD(L"LowRemain"), 8u);
}

TEST_F(InkMonitor, OnlyListedCartridgesAndTwentyInksAreFollowed)
{
    CStatusBuff record = Warned(Inks({8, 50, 50, 50}), {0x10, 0x19, 0x1A});
    // One cartridge that is not in the list is enough to keep back the pop-up of ink 0 as well.
    record.m_wInkCode[3] = 99;
    EXPECT_EQ(Watch(record), Texts{});
    WatchInkMonitorLevels(record, {}, m_trace);
    EXPECT_EQ(NewFiles(), Texts{});

    // Warnings reach up to 0x19, ink 9, so 0x1A starts nothing. Keys are made for inks 0 to 19
    // only, however many the model claims.
    GetApp().m_nInkColorNum = 1000;
    record.m_wInkCode.fill(11);
    EXPECT_EQ(Watch(record), (Texts{L"L 00", L"L 09"}));
    EXPECT_EQ(UserKey(L"\\IC_JP").EnumKey(19), L"PopupInk19");
    EXPECT_EQ(UserKey(L"\\IC_JP").EnumKey(20), L"");
}
} // namespace
