#pragma once

#include "ui/framework/window_subclass.h"
#include "ui/preferences/list_view.h"

#include <windows.h>

// The list view in which the tray icon's style is chosen. It paints the icons itself, with a frame around the chosen
// one in the place of a label's highlight.
class CIconSelectCtrl : private CWindowSubclass
{
public:
    void Attach(HWND list);

    // Loads the icons and calls Refill.
    void Init(HMODULE bitmaps);

    // For an index without an icon nothing is framed.
    void SetState(bool enabled, int selected);
    void SetFocused(bool focused);

    // Enable or Disable, as the state says.
    void Refill();

    // The style that an item of the list stands for.
    int GetStyleOf(int index) const { return GetListItem(m_hList, index).iImage; }

private:
    void Enable();
    void Disable();
    void SpreadIcons(int count);
    void Redraw() const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DrawStyle(HDC dc, int index) const;

    UniqueImageList m_imageList;
    HWND m_hList = nullptr;
    bool m_bEnabled = false;
    int m_nSelected = 0;
    bool m_bFocused = false;
};
