/*
 * Shows the ink tanks in the status window: a meter, a name and a code label for each ink, with a
 * note about non-genuine ink. Initialize loads the model's tables and sends the meters their first
 * codes; after that SetViewStatus turns each printer status into levels, then warnings, then
 * errors. Without a usable record the meters are greyed. The flag m_bMetersActive remembers
 * whether there are levels to show, and EnableControls respects it. The remembered cartridge codes
 * and sizes save needless updates of the kinds and names.
 */
#include "ui/status/ink_tank_view.h"

#include "comm/status/cartridge_codes.h"
#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/app/usage_counters.h"
#include "core/config/csic_settings.h"
#include "core/log/trace.h"
#include "ui/status/resource_ids.h"

namespace
{
template <class Row>
std::span<const Row> TraceTable(LPCWSTR getter, std::span<const Row> table)
{
    CTraceScope(getter).Write(L"size = %d, count = %d\n", table.size_bytes(), table.size());
    return table;
}

// Relies on the ids of the name labels, and those of the code labels, being consecutive.
template <class Action>
void ForEachLabel(const CWndObject& window, Action action)
{
    for (int ink = 0; ink < GetInkCountMax(); ++ink)
    {
        action(window.Item(IDC_INK_NAME_FIRST + ink));
        action(window.Item(IDC_INK_CODE_FIRST + ink));
    }
}
} // namespace

bool AlwaysRecommendsGenuineInk()
{
    return GetApp().m_nCsicKind == CSIC_KIND_RECOMMENDING || GetApp().m_nCsicKind == CSIC_KIND_RECOMMENDING2;
}

CInkTankView::CInkTankView() : m_hClassModule(GetResourceModule()), m_nInkColorNum(GetApp().m_nInkColorNum)
{
    // The meters need their window class before a dialog that contains them can be created, so it
    // is registered here and not in Initialize. The destructor unregisters it with the same module
    // handle.
    m_meters.ResetValues(m_nInkColorNum);
    RegisterMeterClasses(m_hClassModule);
}

CInkTankView::~CInkTankView()
{
    UnregisterMeterClasses(m_hClassModule);
}

std::span<const InkConditionRow> CInkTankView::GetpInkConditionIDTable()
{
    return TraceTable(L"CInkTankView::GetpInkConditionIDTable", GetPrinterDependInfoManager().GetInkConditionIDTable());
}

std::span<const InkReportRow> CInkTankView::GetpInkErrReportIDTable()
{
    return TraceTable(L"CInkTankView::GetpInkErrReportIDTable", GetPrinterDependInfoManager().GetInkErrReportIDTable());
}

std::span<const InkReportRow> CInkTankView::GetpInkWrnReportIDTable()
{
    return TraceTable(L"CInkTankView::GetpInkWrnReportIDTable", GetPrinterDependInfoManager().GetInkWrnReportIDTable());
}

bool CInkTankView::Initialize(HWND window, HMODULE module)
{
    CStatusViewBase::Initialize(window, module);
    m_conditions = GetpInkConditionIDTable();
    m_errorReports = GetpInkErrReportIDTable();
    m_warningReports = GetpInkWrnReportIDTable();
    FindSelectableInks();

    m_meters.window = window;
    m_meters.module = module;
    // The codes must be known before SetInkKinds and SetInkNames use them. If they cannot be read,
    // the view starts with empty ones and takes the real ones from the first matching record.
    m_inkCodes = CPrnInkInfoEx::GetInkCartCodes().value_or(InkCodes());
    SetInkKinds();
    m_meters.values[0] = 0;
    for (const InkConditionRow& row : m_conditions)
        m_meters.Send(row.meterId, row.drawCode);

    Item(IDC_INKTANK_NOTE).SetWindowText(LoadResourceString(IDS_INKTANK_NOTE));
    Item(IDC_NON_GENUINE_TEXT).SetWindowText(L"");
    const CBaseInfo& info = GetApp().m_BaseInfo;
    m_bInfoButton = IsCsicInfoDlgEnabled(info.m_csModelID, info.m_csProfileName);
    if (!m_bInfoButton)
        Item(IDC_CSICINFO_BTN).Show(false);
    SetInkNames();

    SetBand(TopOf(IDC_SUPPORT_END), TakeMarker(IDC_INKTANK_END));
    m_iDetailHeight = TakeMarker(IDC_INKTANK_DETAIL_END) - m_position.y;
    return true;
}

SIZE CInkTankView::GetSize() const
{
    // The detail view is taller, as it has controls below the normal end of the band.
    return {m_size.cx, m_mode == VIEW_MODE_DETAIL ? m_iDetailHeight : m_size.cy};
}

void CInkTankView::SetViewStatus(const CPrinterStatus& status, const CProgressInfo&)
{
    CTraceScope trace(L"CInkTankView::SetViewStatus");
    trace.Write(L"m_bDetailCsicGrp = %d\n", m_bDetailCsicGrp);
    const CStatusBuff* record = status.GetStatusBuff();
    if (!record)
    {
        ShowNoLevels(status);
        trace.Write(L"CInkTankView::SetViewStatus exit (com error)\n");
        return;
    }
    // A record for another number of inks does not fit the meters on the dialog, so it is treated
    // like a missing one. Replacing the remembered sizes lets a later record with real sizes count
    // as changed and refresh the names.
    if (record->m_byInkRemainNum != m_nInkColorNum)
    {
        ShowNoLevels(status);
        m_inkSizes = UnreportedBytes<MAX_INKS>();
        SetInkNames();
        return;
    }

    m_meters.values[0] = m_nInkColorNum;
    if (m_bSelectableInks)
        FollowSelectedInk(record->m_byReserved10);
    else
        FollowCartridges(*record);
    m_bMetersActive = true;
    Group().EnableWindow(true);
    // The levels are taken over even while the view is disabled; just the drawing below is skipped
    // then.
    const InkSet inksWithLevel = TakeLevels(*record);
    if (m_mode == VIEW_MODE_DETAIL)
    {
        SetInkNonGenuineStr(status);
        ShowNonGenuineText(true);
        EnableInfoButton(status);
    }
    if (!IsEnabled())
        return;

    DrawLevels(inksWithLevel);
    // Marks follow the levels, which would otherwise be drawn over them. An ink in both masks is
    // handled as an error last.
    MarkMeters(Report::Warning, record->m_qwWarningMask);
    MarkMeters(Report::Error, record->m_qwInkStateMask);
}

void CInkTankView::ShowNoLevels(const CPrinterStatus& status)
{
    // Keeps EnableControls from enabling the captions again until a record with levels has
    // arrived.
    m_bMetersActive = false;
    m_meters.ResetValues(m_nInkColorNum);
    GrayOutMeters();
    ShowNonGenuineText(false);
    Group().EnableWindow(false);
    if (m_mode == VIEW_MODE_DETAIL)
        EnableInfoButton(status);
}

void CInkTankView::FollowCartridges(const CStatusBuff& record)
{
    if (AlwaysRecommendsGenuineInk() && FillNonGenuineText(IDS_GENUINE_RECOMMENDED))
        ShowNonGenuineText(true);

    // New codes can mean other inks, so the kinds are set anew as well; a change in the sizes
    // alone refreshes just the names.
    const bool newCodes = record.m_wInkCode != m_inkCodes;
    if (!newCodes && record.m_byInkInfo == m_inkSizes)
        return;
    m_inkCodes = record.m_wInkCode;
    m_inkSizes = record.m_byInkInfo;
    if (newCodes)
        SetInkKinds();
    SetInkNames();
}

void CInkTankView::SetInkNames() const
{
    CPrnInkInfoEx inkInfo(GetApp().m_BaseInfo.m_csPrinterName);
    for (int ink = 0; ink < GetInkCountMax(); ++ink)
    {
        const CartridgeLines lines = inkInfo.GetInkCartVerticalPart(m_inkCodes[ink], ink).value_or(CartridgeLines());
        Item(IDC_INK_NAME_FIRST + ink).SetWindowText(lines.first);
        // For the other kinds the code labels are left alone here; ChangeDispTcode can fill them
        // from a reply.
        if (GetApp().m_nCsicKind == CSIC_KIND_CODES_FROM_DRIVER)
            Item(IDC_INK_CODE_FIRST + ink).SetWindowText(lines.second);
    }
}

// Fills the labels from the first on, in the order of the reply. If it has fewer codes than there
// are labels, the remaining ones keep their text.
void CInkTankView::ChangeDispTcode(const CString& reply) const
{
    int labelId = IDC_INK_CODE_FIRST;
    for (const std::wstring& code : SplitCartridgeCodes(reply.View(), GetInkCountMax()))
        Item(labelId++).SetWindowText(code.c_str());
}

void CInkTankView::SetInkNonGenuineStr(const CPrinterStatus& status)
{
    CTraceScope trace(L"CInkTankView::SetInkNonGenuineStr");
    // Assumes a logo error; the default case below corrects it.
    m_bDetailCsicGrp = true;
    switch (status.CheckInkStateType())
    {
    case INK_STATE_TYPE_LOGO_ERROR:
        trace.Write(L"Logo error\n");
        FillNonGenuineText(IDS_NON_GENUINE_UNRECOGNIZED);
        break;
    case INK_STATE_TYPE_LOGO_ERROR_DOMESTIC:
        trace.Write(L"Logo error2\n");
        // Counts when the text is newly put up. Status updates keep coming while the cartridge is
        // installed, and the text already there stops them from being counted again.
        if (FillNonGenuineText(IDS_NON_GENUINE_INSTALLED))
            CountUsage(USAGE_NON_GENUINE_INK_SHOWN, GetApp().m_BaseInfo.m_csPrinterName);
        break;
    default:
        trace.Write(L"Logo not error\n");
        m_bDetailCsicGrp = AlwaysRecommendsGenuineInk();
        // Overwrites the label directly, unlike the error cases. Clearing it here is what lets a
        // later error put its text up.
        Item(IDC_NON_GENUINE_TEXT)
            .SetWindowText(m_bDetailCsicGrp ? LoadResourceString(IDS_GENUINE_RECOMMENDED) : CString());
    }
}

// A text that is there already stays, and the result is false.
bool CInkTankView::FillNonGenuineText(UINT textId) const
{
    const CWndObject label = Item(IDC_NON_GENUINE_TEXT);
    return label.GetWindowText().IsEmpty() && label.SetWindowText(LoadResourceString(textId));
}

void CInkTankView::ShowNonGenuineText(bool show) const
{
    const CWndObject label = Item(IDC_NON_GENUINE_TEXT);
    // Hiding also empties the label, since FillNonGenuineText would otherwise refuse the next
    // text.
    if (!show)
        label.SetWindowText(L"");
    label.Show(show);
}

HBRUSH CInkTankView::OnCtlColor(HDC dc, HWND control) const
{
    if (control == Item(IDC_NON_GENUINE_TEXT).GetHwnd())
        SetTextColor(dc, ALERT_TEXT_COLOR);
    return WhiteBrush();
}

CWndObject CInkTankView::Group() const
{
    return Item(m_mode == VIEW_MODE_DETAIL ? IDC_INKTANK_DETAIL_GROUP : IDC_INKTANK_GROUP);
}

void CInkTankView::EnableCaptions(bool enable) const
{
    Group().EnableWindow(enable);
    ForEachLabel(*this, [enable](const CWndObject& label) { label.EnableWindow(enable); });
}

void CInkTankView::EnableInfoButton(const CPrinterStatus& status) const
{
    Item(IDC_CSICINFO_BTN).EnableWindow(status.RealStatusNo() != STATUSNO_OTHER_PRINTER);
}

void CInkTankView::EnableControls(bool enable)
{
    // Disabling greys the meters at once. Enabling does not redraw them; the next SetViewStatus
    // does, as it draws whenever the view is enabled.
    if (!enable)
        GrayOutMeters();
    if (!enable || m_bMetersActive)
        EnableCaptions(enable);
}

void CInkTankView::ShowControls(bool show)
{
    m_bMetersActive = show;
    for (const InkConditionRow& row : m_conditions)
        Item(row.meterId).Show(show);

    const bool detail = m_mode == VIEW_MODE_DETAIL;
    // The two group boxes stand for the two modes, so at most one of them is visible.
    Item(IDC_INKTANK_DETAIL_GROUP).Show(show && detail);
    Item(IDC_CSICINFO_BTN).Show(show && detail && m_bInfoButton);
    Item(IDC_INKTANK_GROUP).Show(show && !detail);
    ShowNonGenuineText(detail || AlwaysRecommendsGenuineInk());
    ForEachLabel(*this, [show](const CWndObject& label) { label.Show(show); });
}

void CInkTankView::MoveControls(SIZE offset)
{
    // The code labels move as their meters' companions.
    for (const InkConditionRow& row : m_conditions)
        MoveItems({row.meterId, row.companionId}, offset);
    // The name labels are not in the condition table and have to be moved on their own.
    for (int ink = 0; ink < GetInkCountMax(); ++ink)
        MoveItems({IDC_INK_NAME_FIRST + ink}, offset);
    MoveItems({IDC_INKTANK_GROUP, IDC_INKTANK_NOTE, IDC_INKTANK_DETAIL_GROUP, IDC_CSICINFO_BTN, IDC_NON_GENUINE_TEXT},
              offset);
}
