#pragma once

#include "core/base/string.h"

#include <windows.h>

// A page or file path, and whether the system can open HTML files.
class CHtmPathInfo
{
public:
    // Null empties the path. Any other path is stored, and the system is asked for its handler of ".HTM" files.
    void SetHtmPath(LPCWSTR path);

    CString m_csPath;
    bool m_bHtmReady = false; // never cleared once a handler was seen
};
