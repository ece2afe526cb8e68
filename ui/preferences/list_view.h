#pragma once

#include "core/base/handles.h"
#include "core/base/window_functions.h"

#include <windows.h>
#include <commctrl.h>

// What the two lists of the preferences have in common.

using UniqueImageList = Unique<HIMAGELIST, ImageList_Destroy>;

// Sets the view and further styles, with single selection. The image lists stay their owner's.
inline void SetListStyle(HWND list, LONG view, LONG add, LONG remove = 0)
{
    const LONG kept = WrapGetWindowLong(list, GWL_STYLE) & ~(LVS_TYPEMASK | remove);
    WrapSetWindowLong(list, GWL_STYLE, kept | view | add | LVS_SINGLESEL | LVS_SHAREIMAGELISTS);
}

// The item with its image and its lParam.
inline LVITEMW GetListItem(HWND list, int index)
{
    LVITEMW item = {.mask = LVIF_IMAGE | LVIF_PARAM, .iItem = index};
    ListView_GetItem(list, &item);
    return item;
}
