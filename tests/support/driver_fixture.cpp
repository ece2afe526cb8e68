/*
 * Puts the registry, the driver folder and the simulated printers and jobs back to a known state
 * before each case, and gives tests the means to change them. Definition values are changed by
 * rewriting the whole file, other settings as INI values, and whole files by copying or deleting.
 * The reset runs in the fixture's constructor, so a case's changes stay until the next case
 * begins.
 */
#include "tests/support/driver_fixture.h"

#include "core/base/library_loader.h"
#include "core/base/paths.h"
#include "core/base/temp_data_file.h"
#include "sim/driver/usage_info_library.h"
#include "sim/jobs/job_control.h"
#include "sim/printer/printer_control.h"

#include <filesystem>
#include <fstream>
#include <shlwapi.h>
#include <sstream>

namespace test
{
namespace
{

// Results of the deletions are ignored, because a key that no case has created yet is no failure.
void ResetRegistry()
{
    SHDeleteKeyW(HKEY_CURRENT_USER, L"Software\\KOLVE");
    SHDeleteKeyW(HKEY_LOCAL_MACHINE, L"Software\\KOLVE");

    UniqueRegKey run;
    // With a null subkey the Run key itself stays, and only its contents go.
    if (RegOpenKeyW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", run.put()) == 0)
        RegDeleteTreeW(run.get(), nullptr);

    // What SetPrinterDataW stored.
    for (const sim::SamplePrinter& printer : sim::SAMPLE_PRINTERS)
    {
        SHDeleteKeyW(
            HKEY_LOCAL_MACHINE,
            FormatString(L"System\\CurrentControlSet\\Control\\Print\\Printers\\%s\\PrinterDriverData", printer.name));
    }
}

void ResetFiles()
{
    // A recorder that the case before started may still be running.
    std::wstring stuck;
    // Each try returns the name of a stuck file or an empty string, so a failure reports the file
    // from the last try.
    EXPECT_TRUE(WaitUntil([&] { return (stuck = sim::SyncDriverFolder()).empty(); })) << stuck << " is still in use";
    // Cleared only after the wait, since a recorder that was still running could add a run.
    sim::ClearRecordedRuns();

    for (const std::wstring& file : ListParamFiles())
        DeleteFileW(file.c_str());
    // With an error code remove_all doesn't throw; the code is not looked at.
    std::error_code absent;
    std::filesystem::remove_all(JoinPath(GetCommonAppDataFolder(), L"KOLVE").GetString(), absent);
}

// The copy is given a new time, so that it is never mistaken for the driver's own file.
void CopyIntoDriver(const std::wstring& source, const std::wstring& name)
{
    const std::wstring target = sim::DriverFile(name);
    // FALSE lets the copy replace an existing file. A failed ASSERT leaves only this function, so
    // the test itself goes on.
    ASSERT_TRUE(CopyFileW(source.c_str(), target.c_str(), FALSE)) << source << ": error " << GetLastError();
    std::filesystem::last_write_time(target, std::filesystem::file_time_type::clock::now());
}

// Takes the value's lines out of the file and, unless `value` is empty, defines it anew at the end.
void DefineDriverValue(const std::wstring& name, const std::string& value, const sim::SamplePrinter& printer)
{
    // For the name ModelID this is REGENTER=Driver,"ModelID", and the closing quote and comma keep
    // longer names that begin alike from matching.
    const std::string start = "REGENTER=Driver,\"" + ToAnsi(name.c_str()) + "\",";
    // The bytes are read unchanged, so each line keeps its carriage return and needs only the line
    // feed back. A last line without one gets it too, so the new entry starts on its own line.
    std::istringstream lines(ReadFileBytes(sim::DriverFile(printer.definitionFile)));
    std::string content;
    for (std::string line; std::getline(lines, line);)
    {
        if (!line.starts_with(start))
            content += line + '\n';
    }
    WriteDriverFile(printer.definitionFile, value.empty() ? content : content + start + value + "\r\n");
}

// The full path matters: Windows looks for a bare file name in its own folder. A null value
// removes the key.
void SetIniValue(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR file)
{
    EXPECT_TRUE(WritePrivateProfileStringW(section, key, value, sim::DriverFile(file).c_str())) << file;
}

} // namespace

// Runs before the members of a derived fixture are made, so a library that such a fixture loads
// isn't yet holding its file during the reset.
DriverTest::DriverTest()
{
    ResetRegistry();
    ResetFiles();
    sim::ResetPrinters();
    sim::ResetJobs();
}

// The quotes make the entry a text; SetDriverNumber writes the bare digits.
void SetDriverText(const std::wstring& name, const std::wstring& text, const sim::SamplePrinter& printer)
{
    DefineDriverValue(name, '"' + ToAnsi(text.c_str()) + '"', printer);
}

void SetDriverNumber(const std::wstring& name, long number, const sim::SamplePrinter& printer)
{
    DefineDriverValue(name, std::to_string(number), printer);
}

// An empty value drops the entry, whereas SetDriverText with an empty text still leaves a pair of
// quotes.
void RemoveDriverValue(const std::wstring& name, const sim::SamplePrinter& printer)
{
    DefineDriverValue(name, {}, printer);
}

void SetInfoValue(LPCWSTR section, LPCWSTR key, LPCWSTR value, const sim::SamplePrinter& printer)
{
    SetIniValue(section, key, value, printer.infoFile);
}

void SetProfileValue(LPCWSTR section, LPCWSTR key, LPCWSTR value)
{
    SetIniValue(section, key, value, sim::PROFILE_FILE);
}

void RemoveDriverFile(const std::wstring& name)
{
    EXPECT_TRUE(DeleteFileW(sim::DriverFile(name).c_str())) << name << ": error " << GetLastError();
}

// Binary mode writes line ends as given, and the flush makes a late write error visible to the
// check.
void WriteDriverFile(const std::wstring& name, const std::string& content)
{
    std::ofstream file(std::filesystem::path(sim::DriverFile(name)), std::ios::binary);
    EXPECT_TRUE(file << content << std::flush) << name;
}

// Files of the variant replace those of the same name; the rest of the driver folder stays as it
// is.
void UseVariant(const std::wstring& variant)
{
    for (const auto& file : std::filesystem::directory_iterator(sim::BuildPath(L"variants\\" + variant)))
        CopyIntoDriver(file.path(), file.path().filename());
}

// Puts the recorder under the name of a program, so that starting that program leaves a recorded
// run.
std::wstring InstallRecorder(const std::wstring& programName)
{
    CopyIntoDriver(sim::BuildPath(L"bin\\recorder.exe"), programName);
    return sim::DriverFile(programName);
}

// May return more than count runs. After a timeout the failure is recorded and the list is filled
// up with empty runs, so that the caller can still index the first count entries.
std::vector<sim::RecordedRun> WaitForRuns(size_t count)
{
    std::vector<sim::RecordedRun> runs;
    if (!WaitUntil([&] { return (runs = sim::ReadRecordedRuns()).size() >= count; }))
    {
        ADD_FAILURE() << "Only " << runs.size() << " of " << count << " programs were started";
        runs.resize(count);
    }
    return runs;
}

// Gives the exit code, or nothing if the program can't be started or is still running at the
// deadline; then it is terminated.
std::optional<int> RunProgram(const std::wstring& name, const std::wstring& arguments)
{
    // CreateProcessW may write to the command line, so it needs a buffer of its own. The quotes
    // hold a path with spaces together.
    std::wstring command = L'"' + sim::BuildPath(L"bin\\" + name) + L"\" " + arguments;
    STARTUPINFOW startup = {.cb = sizeof startup};
    PROCESS_INFORMATION started = {};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr, &startup,
                        &started))
        return std::nullopt;

    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);
    DWORD result = 0;
    if (WaitForSingleObject(process.get(), DEADLINE_MS) == WAIT_OBJECT_0 && GetExitCodeProcess(process.get(), &result))
        return result;
    TerminateProcess(process.get(), EXIT_FAILURE);
    return std::nullopt;
}

// Collects the paths first, so ResetFiles can delete the files without disturbing a running
// directory walk.
std::vector<std::wstring> ListParamFiles()
{
    std::vector<std::wstring> files;
    for (const auto& file : std::filesystem::directory_iterator(GetTempFolder().GetString()))
    {
        if (file.path().filename().native().starts_with(TEMP_FILE_PREFIX))
            files.push_back(file.path());
    }
    return files;
}

// A file that can't be opened gives an empty string, just like an empty file.
std::string ReadFileBytes(const std::wstring& path)
{
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Looks only at a library that this process has already loaded, and returns false if the export
// isn't found.
bool ForgetUsageInfoCalls()
{
    const auto take =
        GetExport<sim::TakeUsageInfoCallsFn*>(GetModuleHandleW(sim::USAGE_INFO_LIBRARY), sim::TAKE_USAGE_INFO_CALLS);
    if (!take)
        return false;
    // The second call lets go of the text that the first one handed out.
    take();
    take();
    return true;
}

} // namespace test
