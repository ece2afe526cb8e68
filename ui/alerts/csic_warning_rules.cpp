/*
 * Decides from plain values whether a cartridge warning is due, for which inks, and which type of
 * warning a nation gets. PlanCartridgeCheck makes the decision: it weighs the printer's RC code,
 * through PrinterAsksForCheck, against the nation's time rule, through FindNationWrType and
 * CheckWrTiming. Nothing here reads a clock, the registry or the printer, and no state is kept, so
 * the same situation gives the same plan.
 */
#include "ui/alerts/csic_warning_rules.h"

#include <algorithm>
#include <cwchar>
#include <span>
#include <string>

namespace
{
// Windows GeoIDs, by sales region.
constexpr int EUROPE_AFRICA_MIDDLE_EAST[] = {
    3,   4,   5,   6,   7,   8,   9,   14,  17,  19,  21,  25,  28,  29,  35,  38,  41,  43,  49,    50,
    57,  59,  61,  62,  67,  68,  69,  70,  71,  73,  75,  77,  81,  84,  86,  87,  88,  89,  90,    93,
    94,  98,  100, 108, 109, 110, 117, 118, 121, 125, 126, 129, 136, 139, 140, 141, 142, 143, 145,   146,
    147, 148, 149, 152, 156, 157, 159, 160, 162, 163, 164, 168, 173, 175, 176, 177, 184, 191, 193,   196,
    197, 198, 200, 203, 204, 205, 208, 209, 210, 212, 213, 214, 216, 217, 220, 221, 223, 224, 232,   233,
    234, 235, 239, 240, 241, 242, 245, 253, 254, 260, 261, 263, 264, 269, 306, 331, 334, 343, 15126, 19618};
constexpr int LATIN_AMERICA[] = {11,  18,  26,  32,  46,  51,  54,  65,  66,  72, 99,
                                 106, 124, 166, 182, 185, 187, 192, 225, 246, 249};
constexpr int SOUTHERN_ASIA[] = {23,  27,  34,  37,  40,  42,  111, 113, 138,
                                 165, 167, 178, 190, 201, 215, 227, 251, 7299303};
constexpr int NORTH_AMERICA_AND_OCEANIA[] = {12, 39, 183, 244};
constexpr int HONG_KONG_MACAO_TAIWAN[] = {104, 151, 237};
constexpr int CHINA_AND_MONGOLIA[] = {45, 154};
constexpr int KOREA[] = {134};
constexpr int JAPAN[] = {122};

struct NationGroup
{
    std::span<const int> geoIds;
    CsicWrType wrType;
};

// The first row that holds a GeoID wins, so an id entered in two groups would follow the earlier
// one. The spans only refer to the arrays above, which must outlive this table.
constexpr NationGroup g_dwCsicWrTypeGrp[] = {
    {EUROPE_AFRICA_MIDDLE_EAST, {CSICDISPTYPE_6, CSICTIMETYPE_TWOMONTHS, CSICMASK_HELP}},
    {LATIN_AMERICA, {CSICDISPTYPE_3, CSICTIMETYPE_ONEWEEK, CSICMASK_NONE}},
    {SOUTHERN_ASIA, {CSICDISPTYPE_3, CSICTIMETYPE_MKIWT, CSICMASK_HELP}},
    {NORTH_AMERICA_AND_OCEANIA, {CSICDISPTYPE_2, CSICTIMETYPE_DEFAULT, CSICMASK_NONE}},
    {HONG_KONG_MACAO_TAIWAN, {CSICDISPTYPE_2, CSICTIMETYPE_MKIWT, CSICMASK_HELP}},
    {CHINA_AND_MONGOLIA, {CSICDISPTYPE_4, CSICTIMETYPE_DEFAULT, CSICMASK_HELP}},
    {KOREA, {CSICDISPTYPE_2, CSICTIMETYPE_ONEDAY, CSICMASK_HELP}},
    {JAPAN, {CSICDISPTYPE_2, CSICTIMETYPE_DEFAULT, CSICMASK_HELP}},
};

// Indexed by month - 1, for a year of 365 days.
constexpr int DAYS_BEFORE_MONTH[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr int DAYS_PER_YEAR = 365;
constexpr int DAYS_PER_WEEK = 7;
constexpr int DAYS_PER_TWO_MONTHS = 60;
// The base has to be fixed: with base 0, a padded "0008" would be read as octal and give 0.
constexpr int DECIMAL = 10;

// Takes the part before the first comma and moves the caller's view past it. Without a comma it
// takes the rest and leaves the view empty, so "2024,3" gives 2024, 3 and then 0.
uint16_t TakeNumber(std::wstring_view& text)
{
    const size_t comma = text.find(L',');
    // The copy supplies the terminating null that wcstol needs and a view does not have.
    const std::wstring digits(text.substr(0, comma));
    text = comma == text.npos ? std::wstring_view() : text.substr(comma + 1);
    return static_cast<uint16_t>(std::wcstol(digits.c_str(), nullptr, DECIMAL));
}

// A warning that is dated in a later year counts as long ago, so that a wrong clock cannot silence it for years.
bool HavePassed(int days, const CsicDate& today, const CsicDate& last)
{
    // From 30 December, day 364, to 6 January of the next year, day 6, this gives 6 + 365 - 364 =
    // 7 days.
    const int passed = GetDayOfYear(today.month, today.day) + DAYS_PER_YEAR * (today.year - last.year) -
                       GetDayOfYear(last.month, last.day);
    return passed >= days || (today.year != last.year && passed < 0);
}

bool HasWeekPassed(const CsicDate& today, const CsicDate& last)
{
    return today.day - last.day >= DAYS_PER_WEEK || HavePassed(DAYS_PER_WEEK, today, last);
}

bool HasDayPassed(const CsicDate& today, const CsicDate& last)
{
    return last.year < today.year || last.month < today.month || last.day < today.day;
}
} // namespace

// An unknown nation and a known one outside the table get different display types, but both keep
// the default timing, which leaves the decision to the RC code.
CsicWrType FindNationWrType(int geoId)
{
    if (geoId == NATION_UNKNOWN)
        return {};
    for (const NationGroup& group : g_dwCsicWrTypeGrp)
    {
        if (std::ranges::count(group.geoIds, geoId) != 0)
            return group.wrType;
    }
    return {CSICDISPTYPE_UNLISTED};
}

CsicDate ParseCsicDate(std::wstring_view text)
{
    CsicDate date;
    // Each call consumes its part of the text, so these three statements must keep the order of
    // year, month, day.
    date.year = TakeNumber(text);
    date.month = TakeNumber(text);
    date.day = TakeNumber(text);
    return date;
}

// 15 March gives 59 + 15 = 74. A month outside 1 to 12 adds nothing, so a parsed 0,0,0 gives 0 and
// never indexes outside the table.
int GetDayOfYear(int month, int day)
{
    return month >= 1 && month <= std::ssize(DAYS_BEFORE_MONTH) ? DAYS_BEFORE_MONTH[month - 1] + day : day;
}

// A code that shares no bit with the printer's colours does not ask. With allColors 0x0F, code
// 0x10 gives false and 0x12 gives true.
bool PrinterAsksForCheck(const CsicSituation& situation)
{
    return situation.rcCode != DWORD_NOT_REPORTED && (situation.rcCode == 0 || situation.rcCode & situation.allColors);
}

// Under the timed rules a missing last warning counts as due, so the first one is not held back.
bool CheckWrTiming(CsicTimeType timeType, const CsicSituation& situation)
{
    const std::optional<CsicDate>& last = situation.lastWarning;
    switch (timeType)
    {
    case CSICTIMETYPE_ONEWEEK:
        return !last || HasWeekPassed(situation.today, *last);
    case CSICTIMETYPE_ONEDAY:
        return !last || HasDayPassed(situation.today, *last);
    case CSICTIMETYPE_MKIWT:
        return true;
    case CSICTIMETYPE_TWOMONTHS:
        return !last || HavePassed(DAYS_PER_TWO_MONTHS, situation.today, *last);
    default:
        return PrinterAsksForCheck(situation);
    }
}

std::optional<CsicCheckPlan> PlanCartridgeCheck(const CsicSituation& situation)
{
    const bool asked = PrinterAsksForCheck(situation);
    if (situation.byNation && (!situation.winNT || situation.geoId != NATION_UNKNOWN))
    {
        // The printer's request is tested before the time rule, so it brings a warning even when
        // the last one is recent. The plan then covers all colours and byRcCode stays false.
        const bool due =
            !situation.winNT || asked || CheckWrTiming(FindNationWrType(situation.geoId).timeType, situation);
        return due ? std::optional(CsicCheckPlan{situation.allColors}) : std::nullopt;
    }

    if (situation.rcCode == DWORD_NOT_REPORTED)
        return std::nullopt;
    // Reached with the switch off or the nation unknown. With the switch off, allColors 0x0F and
    // code 0x16 leave inks 0x06. A code that shares no colour still gives a plan, with inks 0.
    const bool allInks = situation.rcCode == 0 || (situation.byNation && asked);
    return CsicCheckPlan{allInks ? situation.allColors : situation.allColors & situation.rcCode, true};
}
