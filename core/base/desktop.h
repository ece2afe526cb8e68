#pragma once

#include <windows.h>

// Whether the system believes that it is connected to the internet.
bool IsInternetConnected();

// The top-left and the bottom-right corner of the work area of the monitor under the foreground
// window. Both are 0, 0 on the primary monitor, and when there is no such window.
POINT GetForegroundMonitorWorkOrigin();
POINT GetForegroundMonitorWorkEnd();

// The room that the primary monitor has for a window, caption included.
SIZE GetPrimaryWorkSize();
