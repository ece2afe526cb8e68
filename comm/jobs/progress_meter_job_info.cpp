/*
 * Copies what the print interface knows about the current job into m_JobInfo and hands copies of
 * it to other threads. The Receive methods and SetJobHostInfo run on the worker thread: they read
 * into locals first and take m_Lock to store the values. The Get methods for job data lock and
 * return by value, so a caller never holds a reference into the shared record. m_bJobInfoValid
 * tells whether GetJobStatus has something to give; ClearJobInfo resets it together with the
 * record.
 */
#include "comm/jobs/progress_meter.h"

#include "core/log/trace.h"

#include <algorithm>
#include <string>

namespace
{
std::optional<std::wstring> ReadDocumentName(const CKomaJob& job)
{
    DWORD size = 0;
    const auto name = job.Read<KOM_TEXT>(KOM_JOBINFO_DOCUMENT, &size);
    if (!name)
        return std::nullopt;
    // The text need not be terminated, so the search for its end is bounded both by the bytes
    // received and by the array. With a size of 10 bytes and 2-byte characters, at most 5
    // characters are looked at.
    return std::wstring(name->text, wcsnlen(name->text, std::min<size_t>(size / sizeof(WCHAR), KOM_TEXT_LENGTH)));
}

// False when the text had to be cut.
bool StoreText(WCHAR (&field)[KOM_TEXT_LENGTH], std::wstring_view text)
{
    // Zeroing the whole field and copying at most KOM_TEXT_LENGTH - 1 characters keeps it
    // terminated and leaves no tail of a longer earlier text.
    std::ranges::fill(field, L'\0');
    return text.copy(field, KOM_TEXT_LENGTH - 1) == text.size();
}
} // namespace

std::optional<PM_JOB_INFO> CProgressMeter::GetJobStatus() const
{
    CTraceScope trace(L"CProgressMeter::GetJobStatus");
    CAutoLock lock(m_Lock);
    if (!m_bJobInfoValid)
    {
        trace.Write(L"Progress Information : Not Found\n");
        return std::nullopt;
    }
    trace.Write(L"Progress Information : Found\n");
    trace.Write(L" Job ID : 0x%08x, Genuine Job ID : %d\n", m_JobInfo.dwJobId, m_JobInfo.dwGenuineJobId);
    trace.Write(L" Job Document : %s\n", m_JobInfo.szDocument);
    trace.Write(L" Job Status : 0x%08x\n", m_JobInfo.dwJobStatus);
    trace.Write(L" Job Progress : %d/%d\n", m_JobInfo.dwProgress.done, m_JobInfo.dwProgress.total);
    return m_JobInfo;
}

// Does not look at m_bJobInfoValid: BeginJob stores the ID before any details have been received,
// so an ID can be returned while GetJobStatus still gives nothing.
DWORD CProgressMeter::GetCurrentJobID() const
{
    CTraceScope trace(L"CProgressMeter::GetCurrentJobID");
    CAutoLock lock(m_Lock);
    return m_JobInfo.dwJobId;
}

PM_JOB_HOST_INFO CProgressMeter::GetJobHostInfo() const
{
    CTraceScope trace(L"CProgressMeter::GetJobHostInfo");
    CAutoLock lock(m_Lock);
    return {m_JobInfo.HostInfo, m_JobInfo.dwHostInfoResult};
}

// Takes no lock itself; the caller must hold m_Lock, as BeginJob and ServeInterface do.
void CProgressMeter::ClearJobInfo()
{
    m_JobInfo = {};
    m_bJobInfoValid = false;
}

// Stores whatever could be read, even when the result is false: a missing name or paper is stored
// as blank, and a long name is cut. On failure m_bJobInfoValid keeps its earlier value, and
// ReceiveJobStatus can still set it later.
bool CProgressMeter::ReceiveJobInfo(CKomaClient& client, DWORD winJobId)
{
    CTraceScope trace(L"CProgressMeter::ReceiveJobInfo");
    const CKomaJob job = CurrentJob(client);
    const auto document = ReadDocumentName(job);
    const auto paper = job.Read<KOM_PAPER>(KOM_JOBINFO_PAPER);

    CAutoLock lock(m_Lock);
    m_JobInfo.dwJobId = winJobId;
    const bool fits = StoreText(m_JobInfo.szDocument, document.value_or(L""));
    StorePaper(client, paper, trace);
    if (!document || !fits || !paper)
    {
        trace.Write(L"error Doc/Property\n");
        return false;
    }
    m_bJobInfoValid = true;
    trace.Write(L"success Doc and Property\n");
    return true;
}

// Refreshes the values that change while printing. Sheets, progress and status are required, and
// if one is missing the method leaves before it touches m_JobInfo, so the last good values stay.
// The name, the paper and the time left are optional.
bool CProgressMeter::ReceiveJobStatus(CKomaClient& client)
{
    CTraceScope trace(L"CProgressMeter::ReceiveJobStatus");
    const CKomaJob job = CurrentJob(client);
    // Only this thread writes m_JobInfo, so it may look without the lock.
    const auto document = m_JobInfo.szDocument[0] ? std::nullopt : ReadDocumentName(job);
    const auto paper = job.Read<KOM_PAPER>(KOM_JOBINFO_PAPER);
    const auto sheets = job.Read<KOM_COUNT>(KOM_JOBINFO_SHEETS);
    if (!sheets)
        trace.Write(L"error KOM_JOBINFO_SHEETS\n");
    const auto progress = job.Read<KOM_COUNT>(KOM_JOBINFO_PROGRESS);
    if (!progress)
        trace.Write(L"error KOM_JOBINFO_PROGRESS\n");
    const auto timeLeft = job.Read<DWORD>(KOM_JOBINFO_TIMELEFT);
    const auto status = job.Read<DWORD>(KOM_JOBINFO_JOBSTATUS);
    if (!status)
        trace.Write(L"error KOM_JOBINFO_JOBSTATUS\n");
    if (!sheets || !progress || !status)
        return false;

    CAutoLock lock(m_Lock);
    // A name that does not fit is blanked here instead of being kept cut, and the blank makes the
    // next pass read it again.
    if (document && !StoreText(m_JobInfo.szDocument, *document))
        StoreText(m_JobInfo.szDocument, {});
    // StorePaper would blank the paper fields if it were given nothing, so a failed read skips it
    // and keeps the earlier paper.
    if (paper)
        StorePaper(client, paper, trace);
    m_JobInfo.dwJobStatus = *status;
    m_JobInfo.dwSheets = *sheets;
    m_JobInfo.dwProgress = *progress;
    // Tells a real time left of 0 from one that could not be read, since dwExtra is 0 in both
    // cases.
    m_JobInfo.dwExtraResult = timeLeft.has_value();
    m_JobInfo.dwExtra = timeLeft.value_or(0);
    m_bJobInfoValid = true;
    return true;
}

// The caller must hold m_Lock. Without paper the codes become 0 and the three names blank, so
// nothing from an earlier job shows through.
void CProgressMeter::StorePaper(CKomaClient& client, const std::optional<KOM_PAPER>& paper, const CTraceScope& trace)
{
    const KOM_PAPER codes = paper.value_or(KOM_PAPER{});
    m_JobInfo.wPaperSource = codes.wPaperSource;
    m_JobInfo.wMediaType = codes.wMediaType;
    m_JobInfo.wPaperSize = codes.wPaperSize;

    const auto storeName = [&](KOM_JOBINFO kind, WCHAR(&name)[KOM_TEXT_LENGTH], LPCWSTR traceLine) {
        // Blanked beforehand because GetJobInfoString leaves the text alone when its read fails.
        StoreText(name, {});
        if (!paper)
            return;
        GetJobInfoString(client, kind, name);
        trace.Write(traceLine, name);
    };
    storeName(KOM_JOBINFO_PAPERSOURCE_NAME, m_JobInfo.szPaperSource, L"PaperSource = %s\n");
    storeName(KOM_JOBINFO_MEDIATYPE_NAME, m_JobInfo.szMediaType, L"MediaType = %s\n");
    storeName(KOM_JOBINFO_PAPERSIZE_NAME, m_JobInfo.szPaperSize, L"PaperSize = %s\n");
}

// On failure the text keeps what it held, which ReceiveWaitDetails relies on to keep the earlier
// media name. On success a long text is cut to fit the field.
bool CProgressMeter::GetJobInfoString(CKomaClient& client, KOM_JOBINFO kind, WCHAR (&text)[KOM_TEXT_LENGTH]) const
{
    CTraceScope trace(L"CProgressMeter::GetJobInfoString");
    const auto read = CurrentJob(client).Read<KOM_TEXT>(kind);
    if (!read)
    {
        trace.Write(L"Failed to get string from velmik\n");
        return false;
    }
    StoreText(text, {read->text, wcsnlen(read->text, KOM_TEXT_LENGTH)});
    trace.Write(L"Success to get string from velmik\n");
    return true;
}

void CProgressMeter::SetJobHostInfo(CKomaClient& client)
{
    CTraceScope trace(L"CProgressMeter::SetJobHostInfo");
    const auto read = CurrentJob(client).Read<PM_HOST_INFO>(KOM_JOBINFO_HOSTINFO);
    // A failed read turns into an empty block that replaces the old one, and dwHostInfoResult
    // becomes 0 so that readers can tell the difference.
    const PM_HOST_INFO host = read.value_or(PM_HOST_INFO{});
    trace.Write(L"Get HostInfo result = %d\n", read.has_value());
    trace.Write(L"Host infomation m1 = %#x\n", host.m1);
    trace.Write(L"Host infomation Length = %#x\n", host.Length);
    TraceBinaryDump(trace, host.Data, TRACE_DUMP_LINE, L"Host infomation");

    CAutoLock lock(m_Lock);
    m_JobInfo.HostInfo = host;
    m_JobInfo.dwHostInfoResult = read.has_value();
}
