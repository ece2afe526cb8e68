#include "ui/status/tip_view.h"

#include "core/log/trace.h"
#include "ui/status/progress_view.h"
#include "ui/status/resource_ids.h"

#include <cstdlib>

namespace
{
constexpr auto TIP_CONTROLS = {IDC_TIP_TEXT, IDC_TIP_HELP_BTN, IDC_TIP_ICON};

constexpr UINT_PTR TIP_TIMER = 1;
constexpr UINT TICK_MILLISECONDS = 3000;
constexpr int TICKS_PER_TIP = 5;
constexpr DWORD SECONDS_PER_TIP = 15;

// INK_WARNING_LOW of every ink.
constexpr uint64_t ANY_INK_LOW = 0x11111111;

enum TipCondition : UINT
{
    TIP_INK_LOW = 1,
    TIP_NON_GENUINE = 2,
    TIP_NON_GENUINE2 = 4,
};

// A tip that is in the list only while its condition holds.
struct ConditionTip
{
    TipCondition condition;
    Tip tip;
    bool comesFirst;
};

constexpr ConditionTip CONDITION_TIPS[] = {
    {TIP_INK_LOW, {IDS_TIP_INK_LOW, IDS_TIP_INK_LOW_TOPIC}, false},
    {TIP_NON_GENUINE, {IDS_TIP_NON_GENUINE, IDS_TIP_NON_GENUINE_TOPIC}, true},
    {TIP_NON_GENUINE2, {IDS_TIP_NON_GENUINE2, IDS_TIP_NON_GENUINE_TOPIC}, true},
};

// Of all tips, those with a condition included. A count of 0 switches the tips off.
int TipCount()
{
    return _wtoi(LoadResourceString(IDS_TIP_COUNT));
}

bool HasStrings(Tip tip)
{
    return CString().LoadString(tip.textId) && CString().LoadString(tip.numberId);
}
} // namespace

bool CTipView::Initialize(HWND window, HMODULE module)
{
    CStatusViewBase::Initialize(window, module);
    SetItemIcon(IDC_TIP_ICON, LoadViewIcon(IDI_HINT));
    Subclass(Item(IDC_TIP_TEXT).GetHwnd());
    LoadTips();
    SetBand(TopOf(IDC_BUTTON_END), TakeMarker(IDC_TIP_END));
    m_iFoldedHeight = std::min<int>(TopOf(IDC_TIP_TEXT) - m_position.y, m_size.cy);
    ShowNextTip();
    return true;
}

void CTipView::LoadTips()
{
    int count = TipCount();
    for (const ConditionTip& row : CONDITION_TIPS)
    {
        if (count > 0 && HasStrings(row.tip))
            --count;
    }
    for (int index = 0; index < count; ++index)
    {
        const Tip tip = {IDS_TIP_FIRST + static_cast<UINT>(index), IDS_TIP_TOPIC_FIRST + static_cast<UINT>(index)};
        if (HasStrings(tip))
            m_TipList.AddTail(tip);
    }
}

SIZE CTipView::GetSize() const
{
    return {m_size.cx, m_bDisplayTips ? m_size.cy : m_iFoldedHeight};
}

void CTipView::SetDisplayTips(bool display)
{
    if (display == m_bDisplayTips)
        return;
    m_bDisplayTips = display;
    EnableItems(TIP_CONTROLS, display && IsEnabled());
    ShowItems(TIP_CONTROLS, display && IsVisible());
}

CString CTipView::GetTipString() const
{
    const std::optional<Tip> tip = m_TipList.GetAt(m_iNowIndex);
    return tip ? LoadResourceString(tip->textId) : CString();
}

int CTipView::GetTipNumber() const
{
    const std::optional<Tip> tip = m_TipList.GetAt(m_iNowIndex);
    return tip ? ParseTipNumber(LoadResourceString(tip->numberId).View()) : NO_TIP;
}

void CTipView::SetViewStatus(const CPrinterStatus& status, const CProgressInfo& progress)
{
    const std::optional<PM_JOB_INFO> job = progress.GetProgressData();
    const CStatusBuff* record = status.GetStatusBuff();
    if (!job || !record)
        return;

    FollowInkLevels(*record);
    FollowCartridges(status.CheckInkStateType());
    if (m_lastJobId && job->dwJobId != 0 && job->dwJobId != *m_lastJobId)
        ShowNextTip();
    m_bJobEndsSoon = job->dwExtraResult != 0 && job->dwExtra < SECONDS_PER_TIP;
    m_lastJobId = job->dwJobId;
}

void CTipView::FollowInkLevels(const CStatusBuff& record)
{
    if (record.m_qwWarningMask & ANY_INK_LOW)
        UpdateTipList(m_uConditions | TIP_INK_LOW);
    else if (record.m_qwWarningMask == 0 && record.m_qwInkStateMask == 0)
        UpdateTipList(m_uConditions & ~TIP_INK_LOW);
}

void CTipView::FollowCartridges(InkStateType state)
{
    UINT wanted = m_uConditions & ~TIP_NON_GENUINE;
    if (state == INK_STATE_TYPE_LOGO_ERROR)
        wanted = m_uConditions | TIP_NON_GENUINE;
    else if (state == INK_STATE_TYPE_LOGO_ERROR_DOMESTIC)
        wanted = m_uConditions | TIP_NON_GENUINE2;
    if (wanted == m_uConditions)
        return;

    // The round starts again, so that a new tip about cartridges is seen at once.
    UpdateTipList(wanted);
    StopTipTimer();
    ShowNextTip();
    StartTipTimer();
}

void CTipView::UpdateTipList(UINT wanted)
{
    for (const ConditionTip& row : CONDITION_TIPS)
    {
        if (wanted & ~m_uConditions & row.condition)
        {
            if (TipCount() == 0 || !HasStrings(row.tip))
                continue;
            if (row.comesFirst)
                m_TipList.AddHead(row.tip);
            else
                m_TipList.AddTail(row.tip);
        }
        else if (m_uConditions & ~wanted & row.condition)
        {
            const std::optional<int> index = m_TipList.Find(row.tip.textId);
            if (!index)
                continue;
            m_TipList.RemoveAt(*index);
            if (*index == m_TipList.GetCount() - 1)
                --m_iNowIndex;
        }
    }
    m_uConditions = wanted;
}

void CTipView::ChangeNextTip()
{
    CTraceScope trace(L"CTipView::ChangeNextTip");
    m_iNowIndex = m_iNowIndex > NO_TIP && m_iNowIndex + 1 < m_TipList.GetCount() ? m_iNowIndex + 1 : 0;
    trace.Write(L"m_iNowIndex = %d\n", m_iNowIndex);
}

void CTipView::ShowNextTip()
{
    ChangeNextTip();
    Item(IDC_TIP_TEXT).SetWindowText(GetTipString());
    m_iTicksLeft = TICKS_PER_TIP;
}

void CTipView::StartTipTimer()
{
    const HWND text = Item(IDC_TIP_TEXT).GetHwnd();
    if (text && m_uTimerId == 0 && SetTimer(text, TIP_TIMER, TICK_MILLISECONDS, nullptr))
        m_uTimerId = TIP_TIMER;
}

void CTipView::StopTipTimer()
{
    KillTipTimer();
    m_iNowIndex = NO_TIP;
}

void CTipView::KillTipTimer()
{
    if (m_uTimerId != 0)
        KillTimer(Item(IDC_TIP_TEXT).GetHwnd(), m_uTimerId);
    m_uTimerId = 0;
}

void CTipView::OnTimer(UINT_PTR timerId)
{
    if (m_uTimerId == 0 || timerId != m_uTimerId || --m_iTicksLeft > 0)
        return;
    m_iTicksLeft = TICKS_PER_TIP;
    // A tip that came now could not be read to the end.
    if (!m_bJobEndsSoon)
        ShowNextTip();
}

LRESULT CTipView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER)
        OnTimer(wParam);
    return CallPreviousProc(message, wParam, lParam);
}

void CTipView::EnableControls(bool enable)
{
    const CWndObject button = Item(IDC_TIP_BTN);
    button.EnableWindow(enable);
    EnableItems(TIP_CONTROLS, enable && m_bDisplayTips);
    if (enable && button.GetHwnd())
        ::SetFocus(button.GetHwnd());
}

void CTipView::ShowControls(bool show)
{
    Item(IDC_TIP_BTN).Show(show);
    ShowItems(TIP_CONTROLS, show && m_bDisplayTips);
    if (show)
        StartTipTimer();
    else
        StopTipTimer();
}

void CTipView::MoveControls(SIZE offset)
{
    MoveItems({IDC_TIP_FRAME, IDC_TIP_BTN}, offset);
    MoveItems(TIP_CONTROLS, offset);
    if (m_pProgressView)
        m_pProgressView->MoveButtons(offset);
}
