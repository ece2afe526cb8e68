#pragma once

#include <cstdint>

// The forms of the status window. Callers may pass any other number; it is set up as the detail form.
enum DialogType : int32_t
{
    WMX_DLGTYPE_NONE = 0, // before the first form is set up
    WMX_DLGTYPE_POPUP = 1,
    WMX_DLGTYPE_DETAIL = 2,
    WMX_DLGTYPE_PROGRESS = 3,
    WMX_DLGTYPE_HIDEPROGRESS = 4, // follows the jobs without being seen
    WMX_DLGTYPE_SIMPLE = 6,
    WMX_DLGTYPE_ZMODE = 7, // only the ink levels and the buttons
    WMX_DLGTYPE_SIMPLEPOPUP = 8,
};

constexpr bool IsSimpleForm(DialogType type)
{
    return type == WMX_DLGTYPE_SIMPLE || type == WMX_DLGTYPE_SIMPLEPOPUP;
}
