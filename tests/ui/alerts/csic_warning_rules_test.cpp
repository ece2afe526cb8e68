/*
 * Checks, from two tables, whether a cartridge warning is due and what it covers. The first table
 * varies the nation and the dates and asks only whether PlanCartridgeCheck returns a plan. The
 * second puts the last warning on the current day, so that the effect of the printer's code shows
 * apart from the calendar, and compares the whole plan.
 */
#include "ui/alerts/csic_warning_rules.h"

#include <gtest/gtest.h>

namespace
{
constexpr int GERMANY = 94; // every two months
constexpr int BRAZIL = 32;  // every week
constexpr int KOREA = 134;  // every day
constexpr int INDIA = 113;  // always
constexpr int USA = 244;    // when the printer asks
constexpr int UNLISTED = 1;

constexpr uint32_t ALL = 0b1111;
// Has every bit set, so it must be told apart before a code is masked with ALL: masked, it would
// name all four colours.
constexpr uint32_t NO_RC = 0xFFFFFFFF;
constexpr uint32_t NO_INK_OF_OURS = 0x100;

// The rows sit on both sides of each pause. From 1 May, 7 May is 6 days on and too soon for
// BRAZIL, 8 May is 7 and due. GERMANY needs 60 days: 1 January to 1 March 2012 is 60 on the
// calendar but counts as 59. A last date that is no date makes the warning due.
TEST(CsicWarningRules, EachNationHasItsOwnPauseBetweenWarnings)
{
    const struct
    {
        int nation;
        const wchar_t* last;
        const wchar_t* today;
        bool due;
    } cases[] = {
        {BRAZIL, nullptr, L"2013,5,1", true},
        {BRAZIL, L"2013,0005,0001", L"2013,5,7", false},
        {BRAZIL, L"2013,0005,0001", L"2013,5,8", true},
        {BRAZIL, L"2013,4,28", L"2013,5,4", false},
        {BRAZIL, L"2013,4,28", L"2013,5,5", true},
        {BRAZIL, L"2012,12,30", L"2013,1,5", false},
        {BRAZIL, L"2012,5,10", L"2013,5,12", true},
        {BRAZIL, L"2013,6,1", L"2013,5,2", false}, // later in the same year
        {BRAZIL, L"2014,1,1", L"2013,12,2", true}, // in a later year
        {KOREA, nullptr, L"2013,5,9", true},
        {KOREA, L"2013,5,9", L"2013,5,9", false},
        {KOREA, L"2013,5,9", L"2013,5,10", true},
        {KOREA, L"2013,5,31", L"2013,6,1", true},
        {KOREA, L"2012,12,31", L"2013,1,1", true},
        {GERMANY, nullptr, L"2013,3,1", true},
        {GERMANY, L"2013,1,1", L"2013,3,1", false},
        {GERMANY, L"2013,1,1", L"2013,3,2", true},
        {GERMANY, L"2012,1,1", L"2012,3,1", false}, // the leap day does not count
        {GERMANY, L"2012,12,1", L"2013,1,29", false},
        {GERMANY, L"2012,12,1", L"2013,1,30", true},
        {GERMANY, L"yesterday", L"2013,1,1", true},
        {INDIA, L"2013,5,9", L"2013,5,9", true},
        {USA, nullptr, L"2013,5,9", false},
        {UNLISTED, nullptr, L"2013,5,9", false},
    };
    for (const auto& each : cases)
    {
        CsicSituation situation = {
            .byNation = true, .geoId = each.nation, .allColors = ALL, .today = ParseCsicDate(each.today)};
        if (each.last)
            situation.lastWarning = ParseCsicDate(each.last);
        EXPECT_EQ(PlanCartridgeCheck(situation).has_value(), each.due) << "case " << &each - cases;
    }
}

TEST(CsicWarningRules, ThePrinterCanAskForAWarningThatIsNotDue)
{
    // 0b10010 masked with ALL leaves 0b0010. 0x100 leaves nothing, which means no plan for GERMANY
    // and USA but {0, true} for an unknown nation.
    const struct
    {
        bool byNation;
        int nation;
        uint32_t rcCode;
        std::optional<CsicCheckPlan> plan;
        bool winNT = true;
    } cases[] = {
        {false, INDIA, NO_RC, {}},
        {false, GERMANY, 0, {{ALL, true}}},
        {false, GERMANY, 0b10010, {{0b0010, true}}},
        {true, GERMANY, 0, {{ALL, false}}},
        {true, GERMANY, 0b0010, {{ALL, false}}},
        {true, GERMANY, NO_INK_OF_OURS, {}},
        {true, USA, 0b0010, {{ALL, false}}},
        {true, USA, NO_INK_OF_OURS, {}},
        {true, INDIA, NO_INK_OF_OURS, {{ALL, false}}},
        {true, NATION_UNKNOWN, NO_RC, {}},
        {true, NATION_UNKNOWN, 0b0010, {{ALL, true}}},
        {true, NATION_UNKNOWN, NO_INK_OF_OURS, {{0, true}}},
        {true, NATION_UNKNOWN, NO_RC, {{ALL, false}}, false},
    };
    const CsicDate today = {2013, 5, 9};
    // The braces fill the situation in its member order, with winNT second; the table keeps winNT
    // last so that rows can omit it.
    for (const auto& each : cases)
        EXPECT_EQ(PlanCartridgeCheck({each.byNation, each.winNT, each.nation, each.rcCode, ALL, today, today}),
                  each.plan)
            << "case " << &each - cases;
}
} // namespace
