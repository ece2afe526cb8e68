#pragma once

#include "core/base/string.h"
#include "ui/preferences/list_view.h"

#include <windows.h>

// A list view of items that are on or off. An item shows its state twice, as a check mark and in words; the mark's
// image index is where the state is kept.
class CCheckListCtrl
{
public:
    // Texts come from the first module and the marks from the second. False without a window.
    bool Init(HWND list, HMODULE strings, HMODULE bitmaps);

    // At the top of the list.
    void AddItem(const CString& label, bool on, int number);
    void AutoSizeColumns();

    int GetCount() const { return ListView_GetItemCount(m_hList); }
    int GetItemNumber(int index) const { return GetListItem(m_hList, index).lParam; }
    bool IsOn(int index) const { return GetListItem(m_hList, index).iImage != 0; }
    void SetOn(int index, bool on);
    void ToggleItem(int index) { SetOn(index, !IsOn(index)); }

    void OnClick();
    void OnKeyDown(const NMLVKEYDOWN& key);

private:
    void InsertColumns();
    int TextWidth(LPCWSTR text) const { return ListView_GetStringWidth(m_hList, text); }
    int ItemWidth(int index) const;

    UniqueImageList m_imageList;
    HWND m_hList = nullptr;
    HMODULE m_hStrings = nullptr;
    CString m_csOffText;
    CString m_csOnText;
};
