// The driver's utility library. In place of showing a window, each function adds a run to the recorder's log: its own
// name as the program, and its arguments, joined by "|", as the command line.

#include "core/config/utility_api.h"
#include "sim/programs/recorder_log.h"

namespace
{
void Record(const wchar_t* function, std::initializer_list<std::wstring> arguments)
{
    std::wstring line;
    for (const std::wstring& argument : arguments)
        line += (line.empty() ? L"" : L"|") + argument;
    sim::RecordRun({.program = function, .commandLine = line});
}
} // namespace

#define UTILITY_EXPORT(name)                                                                                           \
    extern "C" void WINAPI name(LPCWSTR printer, LPCWSTR driver, LPCWSTR port, LPCWSTR model)                          \
    {                                                                                                                  \
        Record(L"" #name, {printer, driver, port, model});                                                             \
    }

UTILITY_EXPORT(UtInkReplacementW)
UTILITY_EXPORT(UtSetupfromWmxW)
UTILITY_EXPORT(WndMethodPaperJamW)
UTILITY_EXPORT(WndMethodRescueFatalW)
UTILITY_EXPORT(WndMaintenanceTankReplacementW)

extern "C" void WINAPI WndInkReplacementW(LPCWSTR printer, LPCWSTR driver, LPCWSTR port, LPCWSTR model, WORD kind)
{
    Record(L"WndInkReplacementW", {printer, driver, port, model, std::to_wstring(kind)});
}

extern "C" WORD WINAPI UtIsSupportTypeW(LPCWSTR, LPCWSTR, UtilityKind)
{
    return SUPPORTS_ALL_KINDS;
}
