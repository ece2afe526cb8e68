// The driver's utility library. In place of showing a window, each function adds a run to the recorder's log: its own
// name as the program, and its arguments, joined by "|", as the command line.

#include "core/driver/utility_api.h"
#include "sim/programs/recorder_log.h"

#define UTILITY_EXPORT(name)                                                                                           \
    extern "C" void WINAPI name(LPCWSTR printer, LPCWSTR driver, LPCWSTR port, LPCWSTR model)                          \
    {                                                                                                                  \
        sim::RecordCall(L"" #name, {printer, driver, port, model});                                                    \
    }

UTILITY_EXPORT(UtInkReplacementW)
UTILITY_EXPORT(UtSetupfromWmxW)
UTILITY_EXPORT(WndMethodPaperJamW)
UTILITY_EXPORT(WndMethodRescueFatalW)
UTILITY_EXPORT(WndMaintenanceTankReplacementW)

extern "C" void WINAPI WndInkReplacementW(LPCWSTR printer, LPCWSTR driver, LPCWSTR port, LPCWSTR model, WORD kind)
{
    sim::RecordCall(L"WndInkReplacementW", {printer, driver, port, model, std::to_wstring(kind)});
}

extern "C" WORD WINAPI UtIsSupportTypeW(LPCWSTR, LPCWSTR, UtilityKind)
{
    return SUPPORTS_ALL_KINDS;
}
