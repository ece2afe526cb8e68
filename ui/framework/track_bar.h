#pragma once

#include <windows.h>

// A horizontal slider for the resource library's templates. RegisterMeterClasses registers its class.
constexpr char TRACK_BAR_CLASS[] = "KOTrackBarLIB";

// wParam is a TrackBarCode, lParam its value. The result is 0 unless the code says otherwise.
constexpr UINT WM_TRACK_BAR = WM_USER;

enum TrackBarCode : WPARAM
{
    TRACK_SET_RANGE = 0, // MAKELPARAM(minimum, maximum)
    TRACK_SET_LINE_SIZE = 1,
    TRACK_SET_POSITION = 2,
    TRACK_GET_POSITION = 3,
    TRACK_SHOW_TICKS = 4,
    TRACK_SET_MARK = 5, // gives 1, or 0 and no mark for a position outside the range
    TRACK_SET_TICK_FREQUENCY = 6,
    TRACK_STEP = 7, // 0 down, 1 up
    TRACK_SET_MAXIMUM = 8,
    TRACK_GET_MAXIMUM = 9,

    // A move is reported as WM_HSCROLL with lParam MAKELPARAM(position, window). After this code it is reported
    // with wParam MAKEWPARAM(position, SB_ENDSCROLL), the reverse of Windows' order, and lParam the window.
    TRACK_USE_STANDARD_SCROLL = 11,
};

LRESULT CALLBACK TrackBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
