// What CInkTankView tells its meters.

#include "ui/status/ink_tank_view.h"

#include "core/app/model_info.h"
#include "core/log/trace.h"

#include <algorithm>

namespace
{
// How a status record names the selected one of two inks.
constexpr uint8_t FIRST_INK_SELECTED = 'Q';
// Both constants are characters, so the second ink is selected by '1' (0x31) and not by the number
// 1.
constexpr uint8_t SECOND_INK_SELECTED = '1';

// INK_STATE_UNRECOGNIZED and INK_STATE_NOT_GENUINE of every ink.
constexpr uint64_t ANY_UNKNOWN_CARTRIDGE = 0x1818181818181818;

// The signed size lets a negative index be refused instead of wrapping round to a large one.
template <class Row>
bool HasRow(std::span<const Row> table, int index)
{
    return index >= 0 && index < std::ssize(table);
}
} // namespace

// Runs on m_conditions, so that table has to be set first: with an empty one no number passes and
// the model counts as having no selectable inks.
void CInkTankView::FindSelectableInks()
{
    const InkSelectNumbers numbers = GetPrinterDependInfoManager().GetInkSelectNumber();
    const auto isInk = [this](int number) {
        return number >= 1 && number <= MAX_INKS && HasRow(m_conditions, number - 1);
    };
    m_bSelectableInks = GetCompileSw().selectableInks == SWITCH_ON && isInk(numbers.first) && isInk(numbers.second);
    if (!m_bSelectableInks)
        return;
    // The model counts inks from 1 and the tables from 0: numbers 1 and 4 become rows 0 and 3.
    m_nSelFirst = numbers.first - 1;
    m_nSelSecond = numbers.second - 1;
}

bool CInkTankView::IsSelectable(int ink) const
{
    return m_bSelectableInks && (ink == m_nSelFirst || ink == m_nSelSecond);
}

// As long as m_bySelectedInk is neither letter, as at its start value of 0, both selectable inks
// count as unused.
bool CInkTankView::IsUnused(int ink) const
{
    return IsSelectable(ink) && m_bySelectedInk != (ink == m_nSelFirst ? FIRST_INK_SELECTED : SECOND_INK_SELECTED);
}

// The report tables begin with one row for each ink.
bool CInkTankView::IsUnusedMeter(std::span<const InkReportRow> table, int meterId) const
{
    // The row of the ink only supplies its meter id. Comparing ids instead of rows also catches
    // later rows of the table that address the same meter.
    return std::ranges::any_of(std::array{m_nSelFirst, m_nSelSecond}, [&](int ink) {
        return IsUnused(ink) && HasRow(table, ink) && table[ink].meterId == meterId;
    });
}

void CInkTankView::SetInkKinds()
{
    for (int ink = 0; ink < GetInkCountMax() && HasRow(m_conditions, ink); ++ink)
    {
        const InkConditionRow& row = m_conditions[ink];
        // Fills the block that the sends below pass on, so it has to come first. The entry ink + 1
        // is also the index at which TakeLevels stores that ink's level.
        m_meters.PrepareSetup(row.meterId, GetColorNotifyValue(m_inkCodes[ink]), ink + 1, row.heightPercent);
        if (IsSelectable(ink))
            m_meters.Send(row.meterId, METER_SILVER_BLACK);
        m_meters.Send(row.meterId, row.setupCode);
    }
}

// Greys the ink that was selected until now; the newly selected one is left to DrawLevels. A
// change from 'Q' to '1' greys m_nSelFirst, while the first change away from 0 greys nothing.
void CInkTankView::FollowSelectedInk(uint8_t selected)
{
    if (selected == m_bySelectedInk)
        return;
    if (m_bySelectedInk == FIRST_INK_SELECTED)
        DisableUnUsedTank(m_nSelFirst);
    else if (m_bySelectedInk == SECOND_INK_SELECTED)
        DisableUnUsedTank(m_nSelSecond);
    m_bySelectedInk = selected;
}

// Sets the meter up again as a full black one and then greys it. The row is read without a check,
// so the ink must have one in m_conditions.
void CInkTankView::DisableUnUsedTank(int ink)
{
    const int meterId = m_conditions[ink].meterId;
    m_meters.PrepareSetup(meterId, METER_KIND_BLACK, ink + 1, FULL_PERCENT);
    m_meters.Send(meterId, METER_SILVER_BLACK);
    m_meters.Send(meterId, METER_BAR_SETUP);
    // PrepareSetup left the meter kind in values[0]. The ink count goes back there before the
    // grey-out and for whatever is sent next.
    m_meters.values[0] = m_nInkColorNum;
    m_meters.SendGrayOut(meterId);
}

void CInkTankView::GrayOutMeters()
{
    for (const InkConditionRow& row : m_conditions)
        m_meters.GrayOutPlain(row.meterId);
}

// Gives the inks that have a level. How the others look is up to the error table.
CInkTankView::InkSet CInkTankView::TakeLevels(const CStatusBuff& record)
{
    InkSet inksWithLevel;
    for (int ink = 0; ink < std::min(m_nInkColorNum, MAX_INKS); ++ink)
    {
        // values[0] is kept for the count, so the levels start at index 1. The loop bound keeps
        // ink within the record even if the model claims more than MAX_INKS.
        int32_t& level = m_meters.values[1 + ink];
        switch (record.m_byInkRemain[ink])
        {
        // An ink at its end gets 100 in the block but stays out of the returned set, so DrawLevels
        // enables its meter without drawing a level.
        case INK_LEVEL_END:
            level = FULL_PERCENT;
            break;
        case INK_LEVEL_UNRECOGNIZED:
        case INK_LEVEL_NOT_GENUINE:
        case INK_LEVEL_FAULTY:
            level = 0;
            break;
        default:
            // A byte above 100 that is none of the codes above is cut to 100 and still counts as a
            // level.
            level = std::min<int32_t>(record.m_byInkRemain[ink], FULL_PERCENT);
            inksWithLevel.set(ink);
        }
    }
    return inksWithLevel;
}

// Expects the levels in the block already, from TakeLevels. Meters of inks outside the set are
// enabled too, but get no draw code.
void CInkTankView::DrawLevels(InkSet inks)
{
    for (int ink = 0; ink < MAX_INKS && HasRow(m_conditions, ink); ++ink)
    {
        const InkConditionRow& row = m_conditions[ink];
        Item(row.meterId).EnableWindow(true);
        if (!inks[ink])
            continue;
        if (IsUnused(ink))
            DisableUnUsedTank(ink);
        else
            m_meters.Send(row.meterId, row.drawCode);
    }
}

void CInkTankView::MarkMeters(Report report, uint64_t mask)
{
    CTraceScope trace(L"CInkTankView::MarkMeters");
    const bool error = report == Report::Error;
    trace.Write(error ? L"Condition.Error : %lx\n" : L"Condition.Warning : %lx\n", static_cast<DWORD>(mask));

    const std::span<const InkReportRow> table = error ? m_errorReports : m_warningReports;
    // Each matching row is sent in table order, so when several rows address one meter, the last
    // has the final say over the block's parameters.
    for (const InkReportRow& row : table)
    {
        if ((row.Mask() & mask) == 0)
            continue;
        if (IsUnusedMeter(table, row.meterId))
        {
            // An unused ink stays grey and shows only an icon. A warning has one in any case; an
            // error row loses it when its mask touches the 0x18 bits of some ink.
            m_meters.GrayOutWithIcon(row.meterId, !error || (row.Mask() & ANY_UNKNOWN_CARTRIDGE) == 0, error);
            continue;
        }
        trace.Write(L"Send to ctrl message : %d\n", row.code);
        if (row.withBlock == TRUE)
            m_meters.SendWithParams(row.meterId, row.code, row.paramA, row.paramB);
        else
            m_meters.SendWithoutBlock(row.meterId, row.code);
    }
}
