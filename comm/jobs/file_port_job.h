// Print jobs that go to a file instead of a printer.
#pragma once

#include <windows.h>

#include <optional>

struct FilePortJob
{
    DWORD dwJobId;        // The spooler's.
    DWORD dwGenuineJobId; // The driver's own.
};

// The job that a job-information block (see CJobInfoBlob) describes, if it prints to a file port.
std::optional<FilePortJob> IsPrintingPortFile(const void* jobInfo);

// Hands the job to a progress meter, which is stopped again at once. False when no meter can be set up.
bool WaitForPrintingCompletion(LPCWSTR printerName, LPCWSTR portName, const FilePortJob& job);
