#pragma once

#include "core/base/string.h"

// The printer whose preferences are shown, as the caller names it.
struct PreferenceTarget
{
    CString printer;
    CString driver;
    CString port;
    CString model;
    CString dataFile; // the per-model profile, whose section is `model`
    CString resourceLibrary;
};
