#pragma once

#include "core/base/string.h"

// The time stamp of a log line: minutes, seconds and milliseconds since Windows started.
inline CString FormatTickTime(DWORD tick = GetTickCount())
{
    return FormatString(L"%5u:%02u.%03u; ", tick / 60000, tick / 1000 % 60, tick % 1000);
}
