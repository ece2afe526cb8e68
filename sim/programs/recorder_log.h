#pragma once

#include <string>
#include <vector>

// The recorder stands in for any of the driver's programs: under whatever name it is started, it logs the start and
// ends. The log is one for the prefix.
namespace sim
{

struct RecordedRun
{
    std::wstring program;     // the path of the file that ran
    std::wstring commandLine; // whole, as the starter gave it
    std::wstring paramFile;   // every UTF-16 unit of the file named after /FU, a closing zero too; empty without one

    // The command line after the program and the blank that follows it.
    std::wstring Arguments() const;
};

// Adds a run to the log; readers see all of it or nothing.
bool RecordRun(const RecordedRun& run);

// For a library that logs a call in place of showing a window: the function stands as the program, the arguments,
// joined by "|", as the command line, and the details as the parameter file.
void RecordCall(const wchar_t* function, std::initializer_list<std::wstring> arguments, std::wstring details = {});

// Makes the recorder the prefix's web browser. The arguments of each of its runs are the address, in quotes.
void InstallRecorderAsBrowser();

// In the order in which they were logged.
std::vector<RecordedRun> ReadRecordedRuns();

void ClearRecordedRuns();

// A file's content taken as UTF-16 units; empty when it cannot be read.
std::wstring ReadUtf16File(const std::wstring& path);

} // namespace sim
