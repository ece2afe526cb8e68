#include "core/base/program_starter.h"

#include "core/base/handles.h"
#include "core/base/paths.h"

#include <algorithm>
#include <shellapi.h>

namespace
{

// Empty, with the last error set, when there is no such program.
CString FindProgram(LPCWSTR program)
{
    const std::vector<CString> locations = TrustedLocationsOf(program);
    const auto path = std::ranges::find_if(locations, FileExists);
    if (path != locations.end())
        return *path;
    SetLastError(ERROR_FILE_NOT_FOUND);
    return {};
}

} // namespace

bool ExecuteProgram(LPCWSTR program, LPCWSTR arguments)
{
    const CString path = FindProgram(program);
    if (path.IsEmpty())
        return false;

    CString commandLine = BuildCommandLine(program, arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(path, commandLine.GetBuffer(0), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started))
        return false;

    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);
    return true;
}

bool ExecuteProgramThroughShell(HWND owner, LPCWSTR program, LPCWSTR arguments)
{
    const CString path = FindProgram(program);
    SHELLEXECUTEINFOW request = {
        .cbSize = sizeof request,
        .fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI,
        .hwnd = owner,
        .lpVerb = L"open",
        .lpFile = path,
        .lpParameters = arguments,
        .nShow = SW_SHOWNORMAL,
    };
    return !path.IsEmpty() && ShellExecuteExW(&request);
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
