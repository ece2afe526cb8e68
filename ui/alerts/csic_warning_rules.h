#pragma once

// Which warning about cartridges that are not genuine a nation gets, and how often.

#include <cstdint>
#include <optional>
#include <string_view>

enum CsicDispType : int
{
    CSICDISPTYPE_DEFAULT = -1,
    CSICDISPTYPE_UNLISTED = 0, // has no form of its own either
    CSICDISPTYPE_2 = 1,
    CSICDISPTYPE_3 = 2,
    CSICDISPTYPE_4 = 3,
    CSICDISPTYPE_6 = 5,
};

enum CsicTimeType : int
{
    CSICTIMETYPE_DEFAULT = 0, // only when the printer's RC code asks for it
    CSICTIMETYPE_ONEWEEK = 1,
    CSICTIMETYPE_ONEDAY = 2,
    CSICTIMETYPE_MKIWT = 3, // always
    CSICTIMETYPE_TWOMONTHS = 4,
};

struct CsicWrType
{
    CsicDispType dispType = CSICDISPTYPE_DEFAULT;
    CsicTimeType timeType = CSICTIMETYPE_DEFAULT;
    bool offersHelp = false;
};

// For a Windows GeoID, or NATION_UNKNOWN.
CsicWrType FindNationWrType(int geoId);

struct CsicDate
{
    uint16_t year = 0;
    uint16_t month = 0;
    uint16_t day = 0;
};

// From "year,month,day". A part that is missing, or no number, is 0.
CsicDate ParseCsicDate(std::wstring_view text);

// In a calendar without leap days.
int GetDayOfYear(int month, int day);

// Whether a status's RC code asks for the check of some ink: it is 0, or shares a bit with `allColors`.
bool RcCodeAsksForCheck(uint32_t rcCode, uint32_t allColors);

// Whether the time since the last confirmed warning calls for another. Never for CSICTIMETYPE_DEFAULT.
bool IsReminderDue(CsicTimeType timeType, const CsicDate& today, const std::optional<CsicDate>& lastWarning);
