#include "core/base/program_starter.h"

#include "core/base/handles.h"
#include "core/base/paths.h"

#include <algorithm>

bool ExecuteProgram(LPCWSTR program, LPCWSTR arguments)
{
    const std::vector<CString> locations = TrustedLocationsOf(program);
    const auto path = std::ranges::find_if(locations, FileExists);
    if (path == locations.end())
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return false;
    }

    CString commandLine = BuildCommandLine(program, arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(*path, commandLine.GetBuffer(0), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started))
        return false;

    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);
    return true;
}

CString BuildCommandLine(const CString& program, LPCWSTR arguments)
{
    const CString name = program.FindOneOf(L" \t") < 0 ? program : L"\"" + program + L"\"";
    return IsNullOrEmpty(arguments) ? name : name + L" " + arguments;
}

bool HoldsQuote(std::initializer_list<LPCWSTR> texts)
{
    return std::ranges::any_of(texts, [](LPCWSTR text) { return text && wcschr(text, L'"'); });
}
