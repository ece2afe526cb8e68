#pragma once

#include <windows.h>

// The context of the monitoring exports. The channel fields are 0 while no status channel is open.
struct MonitorBuffer
{
    explicit MonitorBuffer(HWND monitorWindow) : hMonWnd(monitorWindow) {}

    DWORD dwChan = 0;
    WORD wChanMode = 0;
    int hChan = 0;
    HWND hMonWnd;
};
