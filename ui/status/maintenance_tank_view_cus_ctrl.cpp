/*
 * Shows each box as a meter, driven by codes that share one parameter block, m_meters.
 * InitializeBox sets a meter up and greys it; UpdateBox then sends a level, a grey-out or an icon,
 * followed by error and warning marks. What one send leaves in the block is still there for the
 * next, so their order matters.
 */
#include "ui/status/maintenance_tank_view_cus_ctrl.h"

#include "core/app/app.h"
#include "ui/status/resource_ids.h"

namespace
{
struct BoxLook
{
    UINT bitmapId;
    SIZE size;
    // Being a pointer to a member, it lets the name be read from the app object when the box is
    // initialized.
    CString CK_SPxxxxApp::*name;
};

constexpr BoxLook BOX_LOOKS[] = {
    {IDB_MAINTENANCE_BOX1, {57, 45}, &CK_SPxxxxApp::m_csMaintenanceBox1},
    {IDB_MAINTENANCE_BOX2, {103, 43}, &CK_SPxxxxApp::m_csMaintenanceBox2},
};
} // namespace

CMaintenanceTankViewCusCtrl::CMaintenanceTankViewCusCtrl()
    : CMaintenanceTankView({IDC_MAINTENANCE_METER1, IDC_MAINTENANCE_METER2})
{
}

void CMaintenanceTankViewCusCtrl::InitializeBox(int box)
{
    // Has to come first: it gives the block its window, without which the grey-out below would
    // reach no meter.
    SetupMeters(box);
    m_meters.GrayOutPlain(m_gaugeIds[box]);
    const BoxLook& look = BOX_LOOKS[box];
    SetPicture(box, look.size, look.bitmapId);
    Name(box).SetWindowText(GetApp().*look.name);
}

void CMaintenanceTankViewCusCtrl::SetupMeters(int box)
{
    m_meters.window = m_hWnd;
    m_meters.module = m_hModule;
    m_meters.PrepareSetup(m_gaugeIds[box], METER_KIND_MAINTENANCE_BOX, box + 1, FULL_PERCENT);
    m_meters.Send(m_gaugeIds[box], METER_BAR_SETUP);
}

void CMaintenanceTankViewCusCtrl::UpdateBox(int box, const CStatusBuff& record)
{
    const int meterId = m_gaugeIds[box];
    const uint8_t level = record.m_byTankRemain[box];
    const BoxState state = StateOf(level);
    if (state == BoxState::Level)
    {
        // The slot matches the entry box + 1 from SetupMeters: a level of 40 for the second box
        // goes to values[2].
        m_meters.values[1 + box] = level;
        m_meters.Send(meterId, METER_BAR_LEVEL);
    }
    else if (state == BoxState::Unknown)
        m_meters.SendGrayOut(meterId);
    else
        m_meters.GrayOutWithIcon(meterId, state == BoxState::Full, state == BoxState::Full);

    // StateOf has no case for 0, so the error mark is added here, after the send above.
    if (level == 0)
        m_meters.SendWithParams(meterId, METER_BAR_ERROR, FALSE, TRUE);
    if (WarnsOf(record, box, WR_BOX2_NEARLY_FULL) || (box == 0 && WarnsOf(record, box, WR_BOX1_NEARLY_FULL)))
        m_meters.SendWithParams(meterId, METER_BAR_WARNING, TRUE, FALSE);
}

void CMaintenanceTankViewCusCtrl::ShowNoLevels()
{
    // Clears the old levels before the grey-out passes the block on, and puts the box count in
    // values[0].
    m_meters.ResetValues(m_nBoxCount);
    for (int box = 0; box < ShownBoxes(); ++box)
        m_meters.GrayOutPlain(m_gaugeIds[box]);
}

// Disabling greys the meter through its own code. Neither branch sends a level; that is left to
// UpdateBox.
void CMaintenanceTankViewCusCtrl::EnableGauge(int box, bool enable)
{
    if (enable)
        Gauge(box).EnableWindow(true);
    else
        m_meters.GrayOutPlain(m_gaugeIds[box]);
}
