/*
 * Shows each box as a picture with an optional sign and a percentage as text. UpdateBox combines
 * the printer's current error, its warnings and the level byte into "full" or "nearly full". It
 * keeps the latter in m_bNearFull, from which OnCtlColor later picks the text colour.
 */
#include "ui/status/maintenance_tank_view_normal.h"

#include "ui/status/resource_ids.h"

namespace
{
constexpr SIZE BOX_PICTURE_SIZE = {73, 42};

// The codes by which the printer speaks of a box.
struct BoxCodes
{
    uint8_t fullErrors[2];
    uint8_t nearlyFullWarning;

    // An error code counts only while the printer is in the error state.
    bool SayFull(const CStatusBuff& record) const
    {
        const uint8_t error = record.GetCurrentError();
        return record.GetCurrentStatus() == ST_ERROR && (error == fullErrors[0] || error == fullErrors[1]);
    }
};

constexpr BoxCodes FIRST_OF_TWO_BOXES = {{ER_MAINTENANCE_BOX2, ER_TANK}, WR_BOX1_NEARLY_FULL};
constexpr BoxCodes LAST_BOX = {{ER_SECOND_TANK_FULL, ER_OTHER_TANK}, WR_BOX2_NEARLY_FULL};
} // namespace

CMaintenanceTankViewNormal::CMaintenanceTankViewNormal()
    : CMaintenanceTankView({IDC_MAINTENANCE_LEVEL1, IDC_MAINTENANCE_LEVEL2})
{
}

void CMaintenanceTankViewNormal::InitializeBox(int box)
{
    SetPicture(box, BOX_PICTURE_SIZE, IDB_MAINTENANCE_BOX);
}

void CMaintenanceTankViewNormal::UpdateBox(int box, const CStatusBuff& record)
{
    const uint8_t level = record.m_byTankRemain[box];
    // A single box takes the codes of the last one: with a count of 1, box 0 is LAST_BOX; with 2,
    // it is FIRST_OF_TWO_BOXES.
    const BoxCodes& codes = box == m_nBoxCount - 1 ? LAST_BOX : FIRST_OF_TWO_BOXES;
    // With more boxes than the template holds, neither set of codes is used and the level byte
    // alone decides.
    const bool hasCodes = m_nBoxCount <= MAX_BOXES;
    const bool stopsPrinter = hasCodes && codes.SayFull(record);
    const bool full = stopsPrinter || level == 0 || StateOf(level) == BoxState::Full;
    m_bNearFull[box] = hasCodes && !stopsPrinter && WarnsOf(record, box, codes.nearlyFullWarning);

    OverlayIcon sign = {.x = 10, .y = 0, .width = 32, .height = 32};
    // Tested before full: a level of 0 with the warning present gets the near-full sign, though
    // its percentage stays hidden.
    if (m_bNearFull[box])
        sign.iconId = IDI_BOX_NEAR_FULL;
    else if (full)
        sign.iconId = IDI_BOX_FULL;
    m_Pictures[box].SetOverlayIcon(sign);

    const bool hasPercentage = !full && StateOf(level) == BoxState::Level;
    Gauge(box).SetWindowText(hasPercentage ? FormatString(L"%d%%", level) : CString());
    Gauge(box).Show(hasPercentage);
}

void CMaintenanceTankViewNormal::EnableGauge(int box, bool enable)
{
    Gauge(box).EnableWindow(enable && m_bValid);
}

// Gives null for other controls and while the view is hidden, so the caller has to supply a brush
// then.
HBRUSH CMaintenanceTankViewNormal::OnCtlColor(HDC dc, HWND control) const
{
    for (int box = 0; box < ShownBoxes() && IsVisible(); ++box)
    {
        if (control != Gauge(box).GetHwnd())
            continue;
        SetTextColor(dc, m_bNearFull[box] ? ALERT_TEXT_COLOR : GetSysColor(COLOR_BTNTEXT));
        return WhiteBrush();
    }
    return nullptr;
}
