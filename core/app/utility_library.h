#pragma once

#include "core/base/handles.h"
#include "core/driver/utility_api.h"

// The utility library of the process's printer, loaded for the object's lifetime. Each call blocks while the library's
// window is open, and gives false when the library lacks the function.
class CUtilityLibrary
{
public:
    CUtilityLibrary();

    bool IsLoaded() const { return static_cast<bool>(m_hLibrary); }

    // `name` is that of a UtilityFn.
    bool Call(LPCSTR name) const;
    bool ShowInkReplacementWindow(WORD kind) const;

private:
    UniqueModule m_hLibrary;
};
