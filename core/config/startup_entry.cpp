#include "core/config/startup_entry.h"

#include "core/app/monitoring_targets.h"
#include "core/base/launch_param_file.h"
#include "core/base/program_starter.h"
#include "core/base/registry_key.h"
#include "core/base/temp_data_file.h"
#include "core/config/icon_param_file.h"
#include "core/driver/driver_paths.h"

namespace
{

// With the terminator.
constexpr int COMMAND_CAPACITY = 520;

// For want of a parameter file. Empty when a name could add options of its own.
CString FormatDirectArguments(bool enable, LPCWSTR printer, LPCWSTR port, LPCWSTR model)
{
    if (HoldsQuote({printer, port, model}))
        return {};
    return FormatString(L"/P%d \"%s\" /O%d \"%s\" /M \"%s\" %s", SafeStrlen(printer), CString(printer),
                        SafeStrlen(port), CString(port), CString(model), enable ? L"" : L" /R");
}

bool StartIfItFits(const CString& program, const CString& arguments)
{
    return !arguments.IsEmpty() && BuildCommandLine(program, arguments).GetLength() < COMMAND_CAPACITY &&
           ExecuteProgram(program, arguments);
}

} // namespace

CString GetStartupEntryName(LPCWSTR printer, LPCWSTR port)
{
    CString name = FindTargetKey(printer, port);
    name.Replace(WMX_DATA_KEY, L"");
    return name.Mid(1);
}

CString FormatStartupCommand(const CString& program, const CString& entryName, LPCWSTR model, int capacity,
                             LPCWSTR moreOptions)
{
    if (program.IsEmpty() || entryName.IsEmpty() || HoldsQuote({entryName, model}))
        return {};
    const CString options = FormatString(L"/KOT \"%s\" /M \"%s\"", entryName, CString(model)) + moreOptions;
    const CString command = BuildCommandLine(program, options);
    return command.GetLength() < capacity ? command : CString();
}

bool UpdateStartupEntry(bool enable, LPCWSTR printer, LPCWSTR driver, LPCWSTR port, LPCWSTR model)
{
    const CString olderName = IsNullOrEmpty(printer) ? port : printer;
    DelOldIconRegFile(HKEY_CURRENT_USER, STARTUP_KEY, olderName);
    CRegistryKey key(HKEY_CURRENT_USER, STARTUP_KEY, OPEN_EXISTING_KEY, KEY_ALL_ACCESS);
    key.DeleteValue(olderName);

    const CString name = GetStartupEntryName(printer, port);
    if (enable)
    {
        const CString program = GetTrayIconExePath(driver, model, printer);
        const CString command = FormatStartupCommand(program, name, model, COMMAND_CAPACITY, L" /EF \"HKCU\"");
        if (!command.IsEmpty())
            key.SetString(name, command);
    }
    else if (!name.IsEmpty() && !key.GetString(name, L"", COMMAND_CAPACITY * sizeof(wchar_t)).IsEmpty())
        key.DeleteValue(name);
    return true;
}

bool ExecuteIconProgram(bool enable, LPCWSTR printer, LPCWSTR driver, LPCWSTR port, LPCWSTR model)
{
    const CString program = GetTrayIconExePath(driver, model, printer);
    if (program.IsEmpty())
        return false;

    CLaunchParamFile file;
    file.SetFlag(LAUNCH_REMOVE, !enable);
    if (!file.Create(printer, port, model))
        return !file.HasUnsafeValue() && StartIfItFits(program, FormatDirectArguments(enable, printer, port, model));

    if (StartIfItFits(program, FormatParamFileArguments(file.GetFileName())))
        return true;
    file.DeleteParamFile(file.GetFileName());
    return false;
}
