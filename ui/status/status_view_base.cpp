/*
 * Holds what the views of the status window have in common: the window, the enabled and visible
 * states, the mode, and the band that a view occupies. The public calls hand the work on the
 * controls to EnableControls, ShowControls, MoveControls and FindButton of the derived view and
 * keep the state themselves. Initialize comes first, because the helpers look up controls in the
 * stored window. Bands are measured from the window's outer corner, not from its client area.
 */
#include "ui/status/status_view_base.h"

#include "core/app/app.h"
#include "ui/framework/gdi.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int MESSAGE_POINT_SIZE = 12;
}

HBRUSH WhiteBrush()
{
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

int FrameThickness()
{
    return GetSystemMetrics(SM_CYDLGFRAME);
}

// The client area's corner as seen from the window's corner. With a frame of 3 and a caption of 22
// it is (3, 25).
POINT ClientOrigin()
{
    return {FrameThickness(), FrameThickness() + GetSystemMetrics(SM_CYCAPTION)};
}

bool CStatusViewBase::Initialize(HWND window, HMODULE module)
{
    m_hWnd = window;
    m_hModule = module;
    return true;
}

bool CStatusViewBase::EnableWindow(bool enable)
{
    // The flag changes only after the controls, so during EnableControls the old state is still
    // stored. The caller gets the old state back. ShowWindow works the same way.
    EnableControls(enable);
    return std::exchange(m_bEnabled, enable);
}

bool CStatusViewBase::ShowWindow(bool show)
{
    ShowControls(show);
    return std::exchange(m_bVisible, show);
}

bool CStatusViewBase::SetMode(ViewMode mode)
{
    const ViewMode previous = std::exchange(m_mode, mode);
    // The first call counts as a change whatever the mode, so that a derived view lays itself out
    // at least once.
    return previous != mode || previous == VIEW_MODE_NONE;
}

void CStatusViewBase::MoveTo(int x, int y)
{
    // The controls are moved by the difference to the stored position: from (3, 100) to (3, 160)
    // is a shift of (0, 60). If the position were not stored afterwards, the next move would start
    // from the wrong place.
    MoveControls({x - m_position.x, y - m_position.y});
    m_position = {x, y};
}

int CStatusViewBase::GetButtonState(int id) const
{
    const HWND button = FindButton(id).GetHwnd();
    if (!button)
        return BUTTON_NOT_OWNED;

    // The control's own style: it keeps its state while the whole window is hidden.
    const LONG style = GetWindowLongW(button, GWL_STYLE);
    return (style & WS_VISIBLE ? BUTTON_VISIBLE : 0) | (style & WS_DISABLED ? 0 : BUTTON_ENABLED);
}

bool CStatusViewBase::SetButtonState(int id, int state) const
{
    const CWndObject button = FindButton(id);
    // A request cannot show a button in a hidden view or enable one in a disabled view.
    button.Show(m_bVisible && state & BUTTON_VISIBLE);
    button.EnableWindow(m_bEnabled && state & BUTTON_ENABLED);
    return button.GetHwnd() != nullptr;
}

CWndObject CStatusViewBase::ItemAmong(ControlIds owned, int id) const
{
    return std::ranges::find(owned, id) != owned.end() ? Item(id) : CWndObject();
}

int CStatusViewBase::TopOf(int id) const
{
    const CWndObject control = Item(id);
    // A template without the marker gives the bottom of the window, so a band that ends there
    // reaches all the way down.
    return control.GetHwnd() ? ClientOrigin().y + control.GetRectInParent().top : WindowBottom();
}

int CStatusViewBase::WindowBottom() const
{
    return ClientOrigin().y + Height(ClientRectOf(m_hWnd));
}

int CStatusViewBase::TakeMarker(int id) const
{
    // A hidden control keeps its rectangle, so it can still be measured.
    Item(id).Show(false);
    return TopOf(id);
}

void CStatusViewBase::SetBand(int top, int bottom)
{
    m_size = {Width(ClientRectOf(m_hWnd)), bottom - top};
    m_position = {ClientOrigin().x, top};
}

void CStatusViewBase::PositionChild(const CWndObject& control, SIZE offset) const
{
    if (!control.GetHwnd())
        return;
    // The offset counts from where the control stands now, so repeated calls add up.
    const RECT place = control.GetRectInParent();
    SetWindowPos(control.GetHwnd(), nullptr, place.left + offset.cx, place.top + offset.cy, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
}

void CStatusViewBase::MoveItems(ControlIds ids, SIZE offset) const
{
    for (const int id : ids)
        PositionChild(Item(id), offset);
}

void CStatusViewBase::ShowItems(ControlIds ids, bool show) const
{
    for (const int id : ids)
        Item(id).Show(show);
}

void CStatusViewBase::EnableItems(ControlIds ids, bool enable) const
{
    for (const int id : ids)
        Item(id).EnableWindow(enable);
}

bool CStatusViewBase::FocusIfVisible(int id) const
{
    // Unlike the style bit read in GetButtonState, this is also false while a parent window is
    // hidden.
    const HWND control = Item(id).GetHwnd();
    if (!IsWindowVisible(control))
        return false;
    ::SetFocus(control);
    return true;
}

void CStatusViewBase::AttachPicture(CAnimatedPicture& picture, int id, SIZE size) const
{
    picture.Attach(Item(id).GetHwnd(), true);
    picture.SetResourceModule(GetBitmapModule());
    picture.SetImageSize(size.cx, size.cy);
    picture.SetBkBrush(WhiteBrush());
}

HICON CStatusViewBase::LoadViewIcon(UINT iconId)
{
    // LoadIconW returns a shared icon, which must not be destroyed.
    return LoadIconW(GetBitmapModule(), MAKEINTRESOURCEW(iconId));
}

void CStatusViewBase::SetItemIcon(int id, HICON icon) const
{
    SendDlgItemMessageW(m_hWnd, id, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
}

UniqueFont CStatusViewBase::ApplyMessageFont(int id) const
{
    // These values hold when the control reports no font of its own.
    LOGFONTW description = {.lfCharSet = DEFAULT_CHARSET, .lfQuality = PROOF_QUALITY, .lfPitchAndFamily = FF_ROMAN};
    if (const auto current = reinterpret_cast<HFONT>(SendDlgItemMessageW(m_hWnd, id, WM_GETFONT, 0, 0)))
        GetObjectW(current, sizeof description, &description);
    // Set after GetObjectW, which overwrites the whole description.
    description.lfHeight = FontHeightForPoints(CClientDC(m_hWnd), MESSAGE_POINT_SIZE);

    UniqueFont font(CreateFontIndirectW(&description));
    if (font)
        SendDlgItemMessageW(m_hWnd, id, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    // The control uses the font without owning it, so the caller must keep the result as long as
    // the control is in use. When creation fails the control keeps its old font and the result is
    // empty.
    return font;
}
