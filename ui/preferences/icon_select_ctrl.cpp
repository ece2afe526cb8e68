/*
 * Shows the tray icon styles as a row of icons in a subclassed list view and marks the chosen one
 * with frames. Attach must precede Init, which loads the images and fills the list. Enabled means
 * one item per image, disabled means an empty list on a greyer ground. Painting reads the
 * selection and focus kept here, not the list's own item states, so these must be set through
 * SetState and SetFocused.
 */
#include "ui/preferences/icon_select_ctrl.h"

#include "ui/framework/gdi.h"
#include "ui/preferences/resource_ids.h"

namespace
{

constexpr UINT STYLE_ICONS[] = {IDI_TRAY_STYLE0, IDI_TRAY_STYLE1, IDI_TRAY_STYLE2};
constexpr int ICON_SIZE = 32;

// One-pixel frames, from the icon outwards. The inner ones are seen only with the focus.
constexpr int INNER_FRAMES = 3;
constexpr int FRAMES = 5;

COLORREF Average(COLORREF first, COLORREF second)
{
    return RGB((GetRValue(first) + GetRValue(second)) / 2, (GetGValue(first) + GetGValue(second)) / 2,
               (GetBValue(first) + GetBValue(second)) / 2);
}

} // namespace

void CIconSelectCtrl::Attach(HWND list)
{
    m_hList = list;
    Subclass(list);
}

void CIconSelectCtrl::Init(HMODULE bitmaps)
{
    // Before there are items: a scroll range, once set, lets a click push the icons out of view to show their labels.
    SetListStyle(m_hList, LVS_ICON, LVS_NOSCROLL, WS_HSCROLL | WS_VSCROLL);
    // A changed window style reaches the frame and its scroll bars only when the frame is
    // recalculated.
    SetWindowPos(m_hList, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    m_imageList.reset(ImageList_Create(ICON_SIZE, ICON_SIZE, ILC_COLOR32 | ILC_MASK, std::size(STYLE_ICONS), 0));
    for (const UINT id : STYLE_ICONS)
    {
        const UniqueIcon icon(
            static_cast<HICON>(LoadImageW(bitmaps, MAKEINTRESOURCEW(id), IMAGE_ICON, ICON_SIZE, ICON_SIZE, 0)));
        if (icon)
            ImageList_AddIcon(m_imageList.get(), icon.get());
    }
    ListView_SetImageList(m_hList, m_imageList.get(), LVSIL_NORMAL);
    Refill();
}

void CIconSelectCtrl::SetState(bool enabled, int selected)
{
    // Only the record and the painting change here; after a change of `enabled`, Refill must
    // follow to add or remove the items.
    m_bEnabled = enabled;
    m_nSelected = selected;
    Redraw();
}

void CIconSelectCtrl::SetFocused(bool focused)
{
    m_bFocused = focused;
    Redraw();
}

void CIconSelectCtrl::Refill()
{
    if (m_bEnabled)
        Enable();
    else
        Disable();
}

void CIconSelectCtrl::Enable()
{
    ListView_DeleteAllItems(m_hList);
    ListView_SetBkColor(m_hList, GetSysColor(COLOR_WINDOW));
    const int count = ImageList_GetImageCount(m_imageList.get());
    for (int index = 0; index < count; ++index)
    {
        // The arrow keys start from the focused item.
        const UINT chosen = LVIS_SELECTED | LVIS_FOCUSED;
        const LVITEMW item = {.mask = LVIF_IMAGE | LVIF_STATE,
                              .iItem = index,
                              .state = index == m_nSelected ? chosen : 0,
                              .stateMask = chosen,
                              .iImage = index};
        ListView_InsertItem(m_hList, &item);
    }
    SpreadIcons(count);
    Redraw();
}

void CIconSelectCtrl::SpreadIcons(int count)
{
    const RECT client = ClientRectOf(m_hList);
    // The gaps at both ends equal those between the icons. A width of 200 with three icons gives
    // (200 - 96) / 4 = 26, so they start at 26, 84 and 142.
    const int gap = (Width(client) - count * ICON_SIZE) / (count + 1);
    for (int index = 0; index < count; ++index)
        ListView_SetItemPosition(m_hList, index, gap + index * (ICON_SIZE + gap), (Height(client) - ICON_SIZE) / 2);
}

void CIconSelectCtrl::Disable()
{
    // Without items there is nothing to draw or click, which is what makes the control look and
    // act disabled.
    ListView_DeleteAllItems(m_hList);
    ListView_SetBkColor(m_hList, Average(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_WINDOW)));
    Redraw();
}

void CIconSelectCtrl::Redraw() const
{
    if (m_hList)
        InvalidateRect(m_hList, nullptr, TRUE);
}

LRESULT CIconSelectCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return CallPreviousProc(message, wParam, lParam);

    // The list itself only erases the background.
    const CPaintDC dc(m_hList);
    for (int index = 0; index < ListView_GetItemCount(m_hList); ++index)
        DrawStyle(dc, index);
    return 0;
}

void CIconSelectCtrl::DrawStyle(HDC dc, int index) const
{
    RECT place = {};
    ListView_GetItemRect(m_hList, index, &place, LVIR_ICON);
    const POINT center = {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    // The negative inset grows the centre point to a square of 34 pixels, one pixel wider than the
    // icon on each side. A centre at 100 gives 83 to 117, and the icon starts at 84.
    const RECT square = Inset({center.x, center.y, center.x, center.y}, -(ICON_SIZE / 2 + 1));
    ImageList_Draw(m_imageList.get(), index, dc, square.left + 1, square.top + 1, ILD_NORMAL);

    const bool selected = index == m_nSelected;
    const COLORREF ground = GetSysColor(COLOR_WINDOW);
    if (selected)
    {
        RECT below = ClientRectOf(m_hList);
        // The strip starts on the row of the outermost frame's lower edge, so it must be filled
        // before the frames are drawn or it would cover that edge.
        below.top = square.bottom + (FRAMES - 1) - 1;
        FillSolidRect(dc, below, ground);
    }
    for (int frame = 0; frame < FRAMES; ++frame)
    {
        // The chosen icon has frames 3 and 4 lit without the focus and all five with it. The
        // frames of other icons take the window colour.
        const bool lit = selected && (m_bFocused || frame >= INNER_FRAMES);
        FrameSolidRect(dc, Inset(square, -frame), lit ? GetSysColor(COLOR_HIGHLIGHT) : ground);
    }
}
