#include "comm/jobs/file_port_job.h"

#include "comm/jobs/progress_meter.h"
#include "core/base/job_info_blob.h"
#include "core/log/trace.h"

#include <cstdlib>

namespace
{
// The number in the last readable item of a type.
std::optional<DWORD> FindNumber(const CJobInfoBlob& blob, uint32_t wantedType)
{
    std::optional<DWORD> number;
    for (uint32_t index = 0; index < blob.GetCount(); ++index)
    {
        uint32_t type = 0;
        uint32_t size = 0;
        if (blob.GetItemInfo(index, type, size) != BLOB_OK || type != wantedType)
            continue;
        if (const std::optional<std::wstring> text = blob.GetItemText(index))
            number = std::wcstoul(text->c_str(), nullptr, 10);
    }
    return number;
}

std::optional<FilePortJob> ReadFilePortJob(ByteSpan block)
{
    CJobInfoBlob blob;
    if (!blob.Attach(block) || !blob.HasExtraByte(JOB_EXTRA_PRINTS_TO_FILE))
        return std::nullopt;
    const std::optional<DWORD> jobId = FindNumber(blob, JOB_ITEM_JOB_ID);
    const std::optional<DWORD> genuineJobId = FindNumber(blob, JOB_ITEM_DRIVER_JOB_ID);
    if (!jobId || !genuineJobId)
        return std::nullopt;
    return FilePortJob{*jobId, *genuineJobId};
}
} // namespace

std::optional<FilePortJob> IsPrintingPortFile(const void* jobInfo)
{
    const CTraceScope trace(L"IsPrintingPortFile()");
    const std::optional<FilePortJob> job = ReadFilePortJob(CJobInfoBlob::StatedBytes(jobInfo));
    trace.Write(job ? L"IsPrintingPortFile TRUE \n" : L"IsPrintingPortFile FALSE \n");
    return job;
}

bool WaitForPrintingCompletion(LPCWSTR printerName, LPCWSTR portName, const FilePortJob& job)
{
    const CTraceScope trace(L"WaitForPrintingCompletion()");
    CProgressMeter meter;
    if (meter.Initialize(printerName, portName) == PM_INIT_FAILED)
        return false;
    meter.SetOption(PM_OPTION_WAIT_CLEAR, KOM_WAIT_ALL);
    meter.AddPMJob(job.dwJobId, 0, job.dwGenuineJobId);
    return true;
}
