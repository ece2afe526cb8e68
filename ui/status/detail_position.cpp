// Where the status window stands.

#include "ui/status/detail.h"

#include "core/base/desktop.h"
#include "ui/framework/gdi.h"
#include "ui/status/popup_position.h"

#include <algorithm>

namespace
{
constexpr wchar_t POPUP_POSITION_X[] = L"PopupPOSX";
constexpr wchar_t POPUP_POSITION_Y[] = L"PopupPOSY";
constexpr UINT MOVE_ONLY = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;

POINT ReadPosition(const CRegistryKey& key)
{
    return {static_cast<LONG>(key.GetDWORD(POPUP_POSITION_X, POPUP_POSITION_UNSET)),
            static_cast<LONG>(key.GetDWORD(POPUP_POSITION_Y, POPUP_POSITION_UNSET))};
}

void SavePosition(CRegistryKey& key, POINT offset)
{
    key.SetDWORD(POPUP_POSITION_X, offset.x);
    key.SetDWORD(POPUP_POSITION_Y, offset.y);
}

bool PrefersCorner(DialogType type)
{
    return type == WMX_DLGTYPE_PROGRESS || type == WMX_DLGTYPE_HIDEPROGRESS || type == WMX_DLGTYPE_SIMPLEPOPUP;
}
} // namespace

void CDetail::InitDialogPosition()
{
    if (!m_bPopupPosition)
        return CenterWindow();
    CRegistryKey key = OpenPrinterKey(KEY_ALL_ACCESS);
    if (!key.IsOpen())
        return;

    const PopupArea area = {GetForegroundMonitorWorkOrigin(), GetForegroundMonitorWorkEnd(), GetPrimaryWorkSize()};
    const auto [offset, changed] =
        FitPopupPosition(ReadPosition(key), SizeOf(GetRectInParent()), area, PrefersCorner(GetDialogType()));
    SetWindowPos(m_hWnd, nullptr, area.origin.x + offset.x, area.origin.y + offset.y, 0, 0, MOVE_ONLY);
    if (changed)
        SavePosition(key, offset);
}

void CDetail::OnMove()
{
    if (!m_bPopupPosition)
        return;
    const RECT place = GetRectInParent();
    const POINT origin = GetForegroundMonitorWorkOrigin();
    CRegistryKey key = OpenPrinterKey(KEY_ALL_ACCESS);
    SavePosition(key, {place.left - origin.x, place.top - origin.y});
}

void CDetail::OnMoving(RECT& place) const
{
    // The form may change during the drag.
    const SIZE size = m_DialogView.GetWindowSize();
    place.right = place.left + size.cx;
    place.bottom = place.top + size.cy;
}

void CDetail::OnSize(WPARAM sizeType) const
{
    if (sizeType == SIZE_MINIMIZED || sizeType == SIZE_RESTORED)
    {
        const bool minimized = sizeType == SIZE_MINIMIZED;
        const bool mayMinimize = !minimized && GetDialogType() == WMX_DLGTYPE_PROGRESS;
        const HMENU menu = GetSystemMenu(m_hWnd, FALSE);
        EnableMenuItem(menu, SC_RESTORE, minimized ? MF_ENABLED : MF_GRAYED);
        EnableMenuItem(menu, SC_MINIMIZE, mayMinimize ? MF_ENABLED : MF_GRAYED);
    }
    m_DialogView.RestoreTitle(sizeType);
}

void CDetail::OnWindowPosChanging(WINDOWPOS& position) const
{
    if (GetDialogType() == WMX_DLGTYPE_HIDEPROGRESS)
        position.flags = (position.flags & ~SWP_SHOWWINDOW) | SWP_HIDEWINDOW;
}

void CDetail::KeepAboveScreenBottom() const
{
    const RECT place = GetRectInParent();
    const LONG lowestTop = GetPrimaryWorkSize().cy - m_DialogView.GetWindowSize().cy;
    if (place.top > lowestTop)
        SetWindowPos(m_hWnd, nullptr, place.left, std::max(lowestTop, 0L), 0, 0, MOVE_ONLY);
}
