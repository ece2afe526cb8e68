/*
 * Runs a two-column report list whose rows pair a label with an on or off state. Init must come
 * first, since it stores the window and texts that the other methods use and inserts the columns.
 * AddItem then fills the rows, and AutoSizeColumns fits the widths to what is there. Clicks and
 * the space bar both end in SetOn, which changes mark and word together.
 */
#include "ui/preferences/check_list_ctrl.h"

#include "ui/framework/gdi.h"
#include "ui/preferences/resource_ids.h"

#include <algorithm>
#include <windowsx.h>

namespace
{

constexpr int LABEL_COLUMN = 0;
constexpr int STATE_COLUMN = 1;

constexpr int MARK_WIDTH = 16;
constexpr int MARK_GROWTH = 1;
constexpr COLORREF MARK_GROUND = RGB(0, 0, 0x80);

// A list view's records take writable texts, and write to none that they are given.
LPWSTR Text(const CString& text)
{
    return const_cast<LPWSTR>(text.GetString());
}

void InsertColumn(HWND list, int index, const CString& header, int width)
{
    const LVCOLUMNW column = {.mask = LVCF_TEXT | LVCF_WIDTH, .cx = width, .pszText = Text(header)};
    ListView_InsertColumn(list, index, &column);
}

} // namespace

bool CCheckListCtrl::Init(HWND list, HMODULE strings, HMODULE bitmaps)
{
    if (!list)
        return false;
    m_hList = list;
    m_hStrings = strings;
    m_csOffText = LoadResourceString(IDS_NOTIFY_OFF, strings);
    m_csOnText = LoadResourceString(IDS_NOTIFY_ON, strings);

    // Pixels of the ground colour become transparent, so the marks show the list's own background.
    m_imageList.reset(ImageList_LoadImageW(bitmaps, MAKEINTRESOURCEW(IDB_CHECK_MARKS), MARK_WIDTH, MARK_GROWTH,
                                           MARK_GROUND, IMAGE_BITMAP, LR_CREATEDIBSECTION));
    SetListStyle(list, LVS_REPORT, LVS_NOSORTHEADER, LVS_AUTOARRANGE);
    ListView_SetImageList(list, m_imageList.get(), LVSIL_SMALL);
    InsertColumns();
    return true;
}

void CCheckListCtrl::InsertColumns()
{
    // The zero width is provisional: labels stay hidden until AutoSizeColumns has run.
    InsertColumn(m_hList, LABEL_COLUMN, LoadResourceString(IDS_NOTIFY_ITEM_HEADER, m_hStrings), 0);
    InsertColumn(m_hList, STATE_COLUMN, LoadResourceString(IDS_NOTIFY_STATE_HEADER, m_hStrings),
                 Width(ClientRectOf(m_hList)) / 3);
}

void CCheckListCtrl::AddItem(const CString& label, bool on, int number)
{
    // Inserting at 0 pushes earlier rows down, so the last item added stands first.
    const LVITEMW item = {.mask = LVIF_TEXT | LVIF_PARAM, .iItem = 0, .pszText = Text(label), .lParam = number};
    SetOn(ListView_InsertItem(m_hList, &item), on);
}

void CCheckListCtrl::SetOn(int index, bool on)
{
    // The bool serves as the image index, 0 for off and 1 for on, which IsOn reads back.
    const LVITEMW item = {.mask = LVIF_IMAGE, .iItem = index, .iImage = on};
    ListView_SetItem(m_hList, &item);
    ListView_SetItemText(m_hList, index, STATE_COLUMN, Text(on ? m_csOnText : m_csOffText));
}

int CCheckListCtrl::ItemWidth(int index) const
{
    wchar_t label[MAX_PATH] = L"";
    ListView_GetItemText(m_hList, index, LABEL_COLUMN, label, MAX_PATH);
    RECT mark = {};
    ListView_GetItemRect(m_hList, index, &mark, LVIR_ICON);
    return TextWidth(label) + Width(mark);
}

void CCheckListCtrl::AutoSizeColumns()
{
    const int margin = TextWidth(L"HH");
    const int stateNeed = margin + std::max({TextWidth(m_csOffText), TextWidth(m_csOnText),
                                             TextWidth(LoadResourceString(IDS_NOTIFY_STATE_HEADER, m_hStrings))});
    int widestLabel = TextWidth(LoadResourceString(IDS_NOTIFY_ITEM_HEADER, m_hStrings));
    for (int index = 0; index < GetCount(); ++index)
        widestLabel = std::max(widestLabel, ItemWidth(index));
    const int labelNeed = margin + widestLabel;

    // Spare room is shared; a lack of it is the labels' alone.
    const int width = Width(ClientRectOf(m_hList));
    const int spare = width - labelNeed - stateNeed;
    // With a width of 300 and needs of 150 and 90, 60 is spare and the columns get 180 and 120.
    // With a width of 200, 40 is lacking and they get 110 and 90, so the state text stays whole.
    const int labelWidth = labelNeed + (spare >= 0 ? spare / 2 : spare);
    ListView_SetColumnWidth(m_hList, LABEL_COLUMN, labelWidth);
    ListView_SetColumnWidth(m_hList, STATE_COLUMN, width - labelWidth);
}

void CCheckListCtrl::OnClick()
{
    // The position is in screen coordinates and can be negative on a monitor left of the primary
    // one, hence the signed macros and the conversion.
    const DWORD position = GetMessagePos();
    LVHITTESTINFO hit = {.pt = {GET_X_LPARAM(position), GET_Y_LPARAM(position)}};
    ScreenToClient(m_hList, &hit.pt);
    const int index = ListView_HitTest(m_hList, &hit);
    // A hit with a flag outside the item's icon, label or state icon toggles nothing.
    if (index >= 0 && (hit.flags & ~LVHT_ONITEM) == 0)
        ToggleItem(index);
}

void CCheckListCtrl::OnKeyDown(const NMLVKEYDOWN& key)
{
    if (key.wVKey != VK_SPACE)
        return;
    for (int index = 0; index < GetCount(); ++index)
    {
        if (ListView_GetItemState(m_hList, index, LVIS_SELECTED))
            ToggleItem(index);
    }
}
