#pragma once

// Which warning about cartridges that are not genuine a nation gets, and how often.

#include "comm/status/status_record.h"
#include "core/config/nation.h"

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

enum CsicMask : uint32_t
{
    CSICMASK_NONE = 0,
    CSICMASK_HELP = 1, // the warning offers its help file
};

struct CsicWrType
{
    CsicDispType dispType = CSICDISPTYPE_DEFAULT;
    CsicTimeType timeType = CSICTIMETYPE_DEFAULT;
    CsicMask mask = CSICMASK_NONE;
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

// All that the decision depends on.
struct CsicSituation
{
    bool byNation = false; // the model's "MKIWT" switch
    bool winNT = true;     // other systems know no nation
    int geoId = NATION_UNKNOWN;
    uint32_t rcCode = DWORD_NOT_REPORTED; // the inks for which the printer asks for a check; 0 for all
    uint32_t allColors = 0;
    CsicDate today;
    std::optional<CsicDate> lastWarning; // the last that the user confirmed
};

// Whether the RC code calls for a warning, whatever the nation's rule says.
bool PrinterAsksForCheck(const CsicSituation& situation);

// Whether the nation's rule calls for a warning now.
bool CheckWrTiming(CsicTimeType timeType, const CsicSituation& situation);

// The cartridges that a warning would be about, should they not be genuine.
struct CsicCheckPlan
{
    bool operator==(const CsicCheckPlan&) const = default;

    uint32_t inks = 0;     // as an RC code
    bool byRcCode = false; // they were chosen by the printer, not by the nation's rule
};

// Nothing when no warning is due.
std::optional<CsicCheckPlan> PlanCartridgeCheck(const CsicSituation& situation);
