#include "comm/status/status_lookup.h"

#include <algorithm>

namespace
{
// The high nibbles of the warning codes, the most urgent first.
constexpr uint8_t WARNING_GROUPS[] = {7, 2, 4, 3, 1};

constexpr uint64_t ALL_INK_STATES = 0x1F1F1F1F1F1F1F1F;

struct InkWarning
{
    uint8_t firstCode;
    uint8_t bit;
};

constexpr InkWarning INK_WARNINGS[] = {
    {WR_INK_LOW, INK_WARNING_LOW},
    {WR_INK_VERY_LOW, INK_WARNING_VERY_LOW},
    {WR_INK_USED_UP_SOON, INK_WARNING_USED_UP_SOON},
    {WR_INK_LOW_FOR_CLEANING, INK_WARNING_LOW_FOR_CLEANING},
};

uint64_t InkStateOf(uint8_t level)
{
    switch (level)
    {
    case 0:
        return INK_STATE_EMPTY;
    case INK_LEVEL_END:
        return INK_STATE_END;
    case INK_LEVEL_FAULTY:
        return INK_STATE_FAULTY;
    case INK_LEVEL_UNRECOGNIZED:
        return INK_STATE_UNRECOGNIZED;
    case INK_LEVEL_NOT_GENUINE:
        return INK_STATE_NOT_GENUINE;
    default:
        return 0;
    }
}

uint64_t WarningMaskOf(uint8_t code)
{
    for (const InkWarning& warning : INK_WARNINGS)
    {
        const int ink = code - warning.firstCode;
        if (ink >= 0 && ink < MASKED_INKS)
            return uint64_t{warning.bit} << ink * INK_WARNING_BITS;
    }
    return 0;
}

bool CodeMatches(uint16_t column, uint8_t code)
{
    return column == ANY_CODE || static_cast<uint8_t>(column) == code;
}

bool WarningMatches(uint16_t column, const CStatusBuff& record, uint8_t warning)
{
    if (record.m_byWarningNum == 0)
        return column == ANY_CODE || column == NO_WARNING;
    return column != NO_WARNING && CodeMatches(column, warning);
}

RowMatch MatchIf(bool holds, RowMatch match = RowMatch::Plain)
{
    return holds ? match : RowMatch::None;
}

RowMatch MatchTank(uint64_t condition, uint8_t level)
{
    if (condition == CONDITION_TANK_ABSENT)
        return MatchIf(level == LETTER_MISSING || level == LETTER_UNRECOGNIZED, RowMatch::TankAbsent);
    if (condition == CONDITION_TANK_SPENT)
        return MatchIf(level == LETTER_WRONG || level == LETTER_REPLACE, RowMatch::TankSpent);
    return RowMatch::None;
}

RowMatch MatchBox(uint64_t condition, const CStatusBuff& record, uint8_t box, uint32_t ifSet, uint32_t ifClear)
{
    for (int i = 0; i < record.MaintenanceBoxCount(); ++i)
    {
        if (record.m_byMainteBoxID[i] == box && condition == (record.m_byMainteBoxState[i] != 0 ? ifSet : ifClear))
            return RowMatch::Plain;
    }
    return RowMatch::None;
}

RowMatch MatchCondition(const StatusCodeRow& row, const CStatusBuff& record, uint64_t inkStateMask)
{
    const uint64_t condition = uint64_t{row.condition2} << 32 | row.condition1;
    if (condition == 0)
        return RowMatch::Plain;

    switch (row.error)
    {
    case ER_PAPER_JAM:
    case ER_PAPER_OUT:
        return MatchIf(condition == record.m_dwPaperSource, RowMatch::PaperSource);
    case ER_INK_OUT:
        return MatchIf((condition & ALL_INK_STATES) == 0 || (condition & inkStateMask) != 0);
    case ER_TANK:
    case ER_OTHER_TANK:
        return MatchTank(condition, record.m_byTankRemain.front());
    case ER_MAINTENANCE_BOX1:
        return MatchBox(condition, record, 1, CONDITION_BOX1_SET, CONDITION_BOX1_CLEAR);
    case ER_MAINTENANCE_BOX2:
        return MatchBox(condition, record, 2, CONDITION_BOX2_SET, CONDITION_BOX2_CLEAR);
    default:
        return RowMatch::Plain;
    }
}
} // namespace

uint64_t GetInkStateMask(const CStatusBuff& record, int inkCount)
{
    uint64_t mask = 0;
    for (int ink = 0; ink < std::min(inkCount, MASKED_INKS); ++ink)
        mask |= InkStateOf(record.m_byInkRemain[ink]) << ink * INK_STATE_BITS;
    return mask;
}

void ComputeStatusMasks(CStatusBuff& record, int inkCount)
{
    record.m_qwWarningMask = 0;
    for (const uint8_t code : record.Warnings())
        record.m_qwWarningMask |= WarningMaskOf(code);
    record.m_qwInkStateMask = GetInkStateMask(record, inkCount);
}

uint8_t SelectWarning(std::span<const uint8_t> warnings, std::span<const StatusCodeRow> table)
{
    for (const uint8_t group : WARNING_GROUPS)
    {
        for (const uint8_t code : warnings)
        {
            if (code >> 4 == group &&
                (table.empty() || std::ranges::find(table, code, &StatusCodeRow::warning) != table.end()))
                return code;
        }
    }
    return warnings.empty() ? 0 : warnings.front();
}

RowMatch MatchStatusCode(const StatusCodeRow& row, const CStatusBuff& record, uint8_t warning, uint64_t inkStateMask)
{
    const bool columnsMatch =
        CodeMatches(row.status, record.GetCurrentStatus()) && CodeMatches(row.error, record.GetCurrentError()) &&
        WarningMatches(row.warning, record, warning) && CodeMatches(row.detail, record.m_byStatusDetail) &&
        (row.paperPath == ANY_PAPER_PATH || static_cast<uint16_t>(row.paperPath) == record.m_wPaperPath);
    return columnsMatch ? MatchCondition(row, record, inkStateMask) : RowMatch::None;
}
