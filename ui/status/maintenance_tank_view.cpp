/*
 * Runs the part of the waste ink view that does not depend on how a level is drawn: setting up the
 * boxes, judging the status, and enabling, showing and moving the controls.
 * CreateMaintenanceTankView picks the subclass that supplies the drawing. A status passes through
 * SetViewStatus to UpdateBox for each shown box if its box count equals the model's, and to
 * ShowNoLevels otherwise. m_bValid remembers an earlier match, and EnableControls relies on it.
 */
#include "ui/status/maintenance_tank_view.h"

#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/log/trace.h"
#include "ui/status/maintenance_tank_view_cus_ctrl.h"
#include "ui/status/maintenance_tank_view_normal.h"
#include "ui/status/resource_ids.h"

#include <algorithm>

namespace
{
constexpr int PICTURE_IDS[] = {IDC_MAINTENANCE_PICTURE1, IDC_MAINTENANCE_PICTURE2};
constexpr int NAME_IDS[] = {IDC_MAINTENANCE_NAME1, IDC_MAINTENANCE_NAME2};
} // namespace

std::unique_ptr<CMaintenanceTankView> CreateMaintenanceTankView()
{
    if (GetCompileSw().maintenanceView == MAINTENANCE_VIEW_METERS)
        return std::make_unique<CMaintenanceTankViewCusCtrl>();
    return std::make_unique<CMaintenanceTankViewNormal>();
}

// The count is read once, here, so the app object must know it before the view is created.
CMaintenanceTankView::CMaintenanceTankView(BoxIds gaugeIds)
    : m_nBoxCount(GetApp().m_nMaintenanceTankNum), m_gaugeIds(gaugeIds)
{
}

// Visits the group frame first, then picture, name and gauge of each shown box. Without boxes the
// action is not called at all.
template <class Action>
void CMaintenanceTankView::ForEachControl(Action action) const
{
    if (!HasBoxes())
        return;
    action(Item(IDC_MAINTENANCE_GROUP));
    for (int box = 0; box < ShownBoxes(); ++box)
    {
        action(m_Pictures[box]);
        action(Name(box));
        action(Gauge(box));
    }
}

bool CMaintenanceTankView::Initialize(HWND window, HMODULE module)
{
    CStatusViewBase::Initialize(window, module);
    // Leaving before SetBand is what keeps a model without boxes from claiming room in the window.
    if (!HasBoxes())
        return true;
    for (int box = 0; box < ShownBoxes(); ++box)
        InitializeBox(box);
    SetBand(TopOf(IDC_INKTANK_END), TakeMarker(IDC_MAINTENANCE_END));
    return true;
}

void CMaintenanceTankView::SetViewStatus(const CPrinterStatus& status, const CProgressInfo&)
{
    if (!HasBoxes() || !IsEnabled())
        return;
    const CStatusBuff* record = status.GetStatusBuff();
    // The counts have to be equal: a record with one box says nothing usable about a model with
    // two, and the controls are disabled.
    const bool reported = record && record->m_byTankRemainNum == m_nBoxCount;
    ForEachControl([reported](const CWndObject& control) { control.EnableWindow(reported); });
    if (!reported)
    {
        // A record with another count lets an earlier match stand; having no record at all clears
        // it.
        m_bValid = m_bValid && record;
        ShowNoLevels();
        return;
    }
    m_bValid = true;
    for (int box = 0; box < ShownBoxes(); ++box)
        UpdateBox(box, *record);
}

void CMaintenanceTankView::EnableControls(bool enable)
{
    if (!HasBoxes())
        return;
    Item(IDC_MAINTENANCE_GROUP).EnableWindow(enable && m_bValid);
    for (int box = 0; box < ShownBoxes(); ++box)
    {
        m_Pictures[box].EnableWindow(enable && m_bValid);
        Name(box).EnableWindow(enable && m_bValid);
        // The gauge gets the bare flag, without m_bValid, because each subclass decides for itself
        // what disabling means.
        EnableGauge(box, enable);
    }
}

void CMaintenanceTankView::ShowControls(bool show)
{
    ForEachControl([show](const CWndObject& control) { control.Show(show); });
}

void CMaintenanceTankView::MoveControls(SIZE offset)
{
    ForEachControl([&](const CWndObject& control) { PositionChild(control, offset); });
}

void CMaintenanceTankView::SetPicture(int box, SIZE size, UINT bitmapId)
{
    AttachPicture(m_Pictures[box], PICTURE_IDS[box], size);
    m_Pictures[box].SetImage(bitmapId);
}

CWndObject CMaintenanceTankView::Name(int box) const
{
    return Item(NAME_IDS[box]);
}

bool CMaintenanceTankView::HasBoxes() const
{
    if (m_nBoxCount == 0)
        CTraceScope(L"CMaintenanceTankView").Write(L"MaintenanceTank is None\n");
    return m_nBoxCount != 0;
}

// Of a model with more boxes than the template has room for, only the first is shown.
int CMaintenanceTankView::ShownBoxes() const
{
    // The comparison yields 0 or 1, so counts of 0, 1, 2 and 3 show 0, 1, 2 and 1 boxes. The
    // result must not exceed MAX_BOXES, since it bounds the indexes into the id and picture
    // arrays.
    return m_nBoxCount == MAX_BOXES ? MAX_BOXES : m_nBoxCount != 0;
}

// Letters are matched before the range test, so they are not mistaken for percentages. A 0 gets no
// treatment of its own here; both views test for it themselves.
CMaintenanceTankView::BoxState CMaintenanceTankView::StateOf(uint8_t level)
{
    switch (level)
    {
    case LETTER_MISSING:
    case LETTER_REPLACE:
    case LETTER_WRONG:
        return BoxState::Full;
    case LETTER_UNRECOGNIZED:
        return BoxState::Absent;
    default:
        return level <= INK_LEVEL_FULL ? BoxState::Level : BoxState::Unknown;
    }
}

bool CMaintenanceTankView::WarnsOf(const CStatusBuff& record, int box, uint8_t warning)
{
    const BoxState state = StateOf(record.m_byTankRemain[box]);
    return state != BoxState::Full && state != BoxState::Absent && std::ranges::count(record.Warnings(), warning) > 0;
}
