// Print jobs that go to a file instead of a printer.
#pragma once

#include <windows.h>

#include <optional>

// The two numbers by which CProgressMeter knows a job.
struct FilePortJob
{
    DWORD dwJobId;
    DWORD dwGenuineJobId;
};

// The job that a job-information block (see CJobInfoBlob) describes, if it prints to a file port.
std::optional<FilePortJob> IsPrintingPortFile(const void* jobInfo);

// Hands the job to a progress meter, which is stopped again at once. False when no meter can be set up.
bool WaitForPrintingCompletion(LPCWSTR printerName, LPCWSTR portName, const FilePortJob& job);
