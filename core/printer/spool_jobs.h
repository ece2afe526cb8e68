#pragma once

#include <windows.h>
#include <optional>
#include <winspool.h>

struct SpoolJob
{
    DWORD id;
    DWORD status; // JOB_STATUS_ bits

    bool IsDeleted() const { return (status & (JOB_STATUS_DELETING | JOB_STATUS_DELETED)) != 0; }
};

// The job at a position of an open printer's queue, counted from 0; nothing past the last one.
std::optional<SpoolJob> GetSpoolJobAt(HANDLE printer, DWORD position);

// Whether one of the printer's jobs is printing.
bool PrintingSpoolJob(LPCWSTR printerName);

// Whether every job of an open printer is deleted or being deleted; true for an empty queue.
bool AreAllSpoolJobsDeleted(HANDLE printer);
