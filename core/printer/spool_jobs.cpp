#include "core/printer/spool_jobs.h"

#include "core/log/trace.h"
#include "core/printer/printer_handle.h"

namespace
{
std::optional<SpoolJob> ReadSpoolJob(HANDLE printer, DWORD position, const CTraceScope* trace)
{
    int request = 0;
    const auto jobs = EnumSpoolerInfo<JOB_INFO_1W>([&](BYTE* buffer, DWORD size, DWORD* needed, DWORD* count) {
        const bool isSizeQuery = ++request == 1;
        if (!isSizeQuery && *needed == 0)
            return FALSE;
        if (trace && !isSizeQuery)
            trace->Write(L"Job info is found\n");
        const BOOL result = EnumJobsW(printer, position, 1, 1, buffer, size, needed, count);
        if (trace)
            trace->Write(isSizeQuery ? L"EnumJobs(1) : result = %d, LastError = %d\n"
                                     : L"EnumJobs(2) : result = %d, LastError = %d\n",
                         result, GetLastError());
        return result;
    });
    if (!jobs)
        return std::nullopt;
    if (trace)
        trace->Write(L"Job Info Num : %d\n", jobs.size());
    return SpoolJob{jobs->JobId, jobs->Status};
}

bool HasPrintingJob(HANDLE printer, const CTraceScope& trace)
{
    for (DWORD position = 0; const auto job = ReadSpoolJob(printer, position, &trace); ++position)
    {
        trace.Write(L"JobStatus(%d) : %#x\n", position, job->status);
        if (job->status & JOB_STATUS_PRINTING)
        {
            trace.Write(L"JobStatus : Printing\n");
            return true;
        }
    }
    return false;
}
} // namespace

std::optional<SpoolJob> GetSpoolJobAt(HANDLE printer, DWORD position)
{
    return ReadSpoolJob(printer, position, nullptr);
}

bool PrintingSpoolJob(LPCWSTR printerName)
{
    CTraceScope trace(L"PrintingSpoolJob");
    if (!printerName)
        return false;
    trace.Write(L"Printer = %s\n", printerName);

    CPrinterHandle printer;
    if (!printer.OpenWithAccess(printerName, PRINTER_ACCESS_USE))
        return false;
    trace.Write(L"KoOpenPrinter Success\n");
    const bool isPrinting = HasPrintingJob(printer.Get(), trace);
    trace.Write(L"spool job end\n");
    return isPrinting;
}

bool AreAllSpoolJobsDeleted(HANDLE printer)
{
    if (!printer)
        return false;
    for (DWORD position = 0; const auto job = GetSpoolJobAt(printer, position); ++position)
    {
        if (!job->IsDeleted())
            return false;
    }
    return true;
}
