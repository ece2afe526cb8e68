#include "sim/programs/recorder_log.h"

#include <windows.h>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace sim
{
namespace
{

// Neither a path nor a command line can hold it; the parameter file, which can, comes last.
constexpr wchar_t SEPARATOR = L'\0';

// One file for each run, named by its number.
std::filesystem::path LogFolder()
{
    return std::filesystem::temp_directory_path() / L"recorder";
}

std::filesystem::path RunFile(size_t number)
{
    return LogFolder() / std::to_wstring(number);
}

} // namespace

std::wstring RecordedRun::Arguments() const
{
    const size_t afterQuotes = commandLine.starts_with(L'"') ? commandLine.find(L'"', 1) : 0;
    const size_t blank = commandLine.find(L' ', afterQuotes);
    return blank == std::wstring::npos ? L"" : commandLine.substr(blank + 1);
}

bool RecordRun(const RecordedRun& run)
{
    CreateDirectoryW(LogFolder().c_str(), nullptr);
    const auto draft = LogFolder() / (L"draft" + std::to_wstring(GetCurrentProcessId()));
    const std::wstring record = run.program + SEPARATOR + run.commandLine + SEPARATOR + run.paramFile;
    std::ofstream(draft, std::ios::binary)
        .write(reinterpret_cast<const char*>(record.data()), record.size() * sizeof(wchar_t));

    // The mutex keeps two recorders from claiming one number.
    const HANDLE turn = CreateMutexW(nullptr, FALSE, L"SampleRecorderLog");
    WaitForSingleObject(turn, INFINITE);
    const bool logged = MoveFileW(draft.c_str(), RunFile(ReadRecordedRuns().size()).c_str());
    ReleaseMutex(turn);
    CloseHandle(turn);
    return logged;
}

void RecordCall(const wchar_t* function, std::initializer_list<std::wstring> arguments, std::wstring details)
{
    std::wstring line;
    for (const std::wstring& argument : arguments)
        line += (line.empty() ? L"" : L"|") + argument;
    RecordRun({.program = function, .commandLine = line, .paramFile = std::move(details)});
}

void InstallRecorderAsBrowser()
{
    wchar_t host[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, host, MAX_PATH);
    const std::filesystem::path recorder = std::filesystem::path(host).replace_filename(L"recorder.exe");
    const std::wstring command = L'"' + recorder.native() + L"\" \"%1\"";
    RegSetValueW(HKEY_CLASSES_ROOT, L".htm", REG_SZ, L"htmlfile", 0);
    for (const std::wstring scheme : {L"http", L"https"})
    {
        RegDeleteTreeW(HKEY_CLASSES_ROOT, (scheme + L"\\shell").c_str());
        RegSetValueW(HKEY_CLASSES_ROOT, (scheme + L"\\shell\\open\\command").c_str(), REG_SZ, command.c_str(), 0);
    }
}

std::vector<RecordedRun> ReadRecordedRuns()
{
    std::vector<RecordedRun> runs;
    for (std::wstring record; !(record = ReadUtf16File(RunFile(runs.size()))).empty();)
    {
        const size_t first = record.find(SEPARATOR);
        const size_t second = record.find(SEPARATOR, first + 1);
        runs.push_back(
            {record.substr(0, first), record.substr(first + 1, second - first - 1), record.substr(second + 1)});
    }
    return runs;
}

void ClearRecordedRuns()
{
    for (size_t number = 0; DeleteFileW(RunFile(number).c_str());)
        ++number;
}

std::wstring ReadUtf16File(const std::wstring& path)
{
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    std::wstring units(bytes.size() / sizeof(wchar_t), L'\0');
    bytes.copy(reinterpret_cast<char*>(units.data()), units.size() * sizeof(wchar_t));
    return units;
}

} // namespace sim
