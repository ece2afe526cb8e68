#pragma once

#include <windows.h>

// The work area in which a pop-up is placed.
struct PopupArea
{
    POINT origin; // on the screen; both are 0, 0 on the primary monitor
    POINT end;
    SIZE primarySize;
};

struct PopupPosition
{
    POINT offset; // of the window's top left corner from the area's origin
    bool changed; // from the saved one, which should be replaced
};

// A coordinate that lies off every screen, for a position that was never saved.
constexpr LONG POPUP_POSITION_UNSET = 0x70000000;

// The saved position, moved so that the window can be seen. One that lies off the area gives way to the bottom right
// corner, or to the centre.
PopupPosition FitPopupPosition(POINT saved, SIZE window, const PopupArea& area, bool prefersCorner);
