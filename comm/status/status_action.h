#pragma once

#include "core/base/string.h"

#include <windows.h>

// What the troubleshooting button does for a status.
enum TroubleType : DWORD
{
    TROUBLESHOOT_NONE = 0,
    TROUBLESHOOT_OPEN_TEXT = 1,
    TROUBLESHOOT_STEP_GUIDE = 2,
    TROUBLESHOOT_TYPE_UTILITY = 3,
    TROUBLESHOOT_TYPE_WINDOW = 4,
    TROUBLESHOOT_TYPE_SETUP = 5,
    TROUBLESHOOT_TYPE_PAPERJAM = 6,
    TROUBLESHOOT_TYPE_GENERAL = 7,
    TROUBLESHOOT_GOONLINE = 8,
    TROUBLESHOOT_RESUME = 9,
    TROUBLESHOOT_ORDER_BOX = 12,
    TROUBLESHOOT_TYPE_TANKWINDOW = 13,
    TROUBLESHOOT_INK_CHANGE = 14,
    TROUBLESHOOT_INK_CHANGE_AT_ONCE = 15, // the status window does not wait for the button
};

struct StatusActionInfo
{
    TroubleType dwType = TROUBLESHOOT_NONE;
    CString text;          // TROUBLESHOOT_OPEN_TEXT: the program or document
    HRSRC guide = nullptr; // TROUBLESHOOT_STEP_GUIDE: in the resource library
    WORD kind = 0;         // TROUBLESHOOT_TYPE_WINDOW: for the utility library
};
