// Stands in for any of the driver's programs: logs its command line and a copy of its /FU file, and ends.

#include "sim/programs/recorder_log.h"

#include <windows.h>
#include <cstdlib>
#include <filesystem>

namespace
{

std::wstring ReadParamFile(const std::wstring& commandLine)
{
    const std::wstring_view option = L"/FU \"";
    const size_t found = commandLine.find(option);
    if (found == std::wstring::npos)
        return {};

    // A bare name is a file in the temporary folder; joining leaves a full path as it is.
    const size_t start = found + option.size();
    const std::wstring file = commandLine.substr(start, commandLine.find(L'"', start) - start);
    return sim::ReadUtf16File(std::filesystem::temp_directory_path() / file);
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    wchar_t program[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    const std::wstring commandLine = GetCommandLineW();
    return sim::RecordRun({program, commandLine, ReadParamFile(commandLine)}) ? EXIT_SUCCESS : EXIT_FAILURE;
}
