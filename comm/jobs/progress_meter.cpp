#include "comm/jobs/progress_meter.h"

#include "core/app/app.h"
#include "core/base/registry_key.h"
#include "core/driver/dat_reader.h"
#include "core/driver/driver_paths.h"
#include "core/driver/ini_file.h"
#include "core/driver/printer_identity.h"
#include "core/log/trace.h"
#include "core/printer/printer_handle.h"

#include <utility>

namespace
{
bool GetEnableProgressFlag()
{
    return CRegistryKey(HKEY_LOCAL_MACHINE, DEBUG_KEY).GetDWORD(L"EnableProgress", 0) != 0;
}

bool IsJobInSpooler(HANDLE printer, DWORD genuineJobId)
{
    BYTE probe = 0;
    DWORD needed = 0;
    SetLastError(ERROR_SUCCESS);
    GetJobW(printer, genuineJobId, 1, &probe, sizeof probe, &needed);
    return needed != 0 && GetLastError() != ERROR_INVALID_PARAMETER;
}
} // namespace

CProgressMeter::CProgressMeter()
{
    CTraceScope trace(L"CProgressMeter::CProgressMeter");
    m_Lock.Init();
}

CProgressMeter::~CProgressMeter()
{
    CTraceScope trace(L"CProgressMeter::~CProgressMeter");
    Destroy();
}

PM_INIT_RESULT CProgressMeter::Initialize(LPCWSTR printerName, LPCWSTR portName)
{
    CTraceScope trace(L"CProgressMeter::Initialize");
    if (!m_Lock.IsInitialized())
        return PM_INIT_FAILED;
    if (!m_strPrinter.IsEmpty() || !m_strPort.IsEmpty())
        return PM_INIT_ALREADY_DONE;

    m_strPrinter = printerName;
    m_strPort = portName;
    const CString driverKey = GetDriverKey(GetApp().m_BaseInfo.m_csDriverName);
    ChooseLibrary(driverKey, trace);
    m_strServiceName = CDatReader::GetPrivateRegString(m_strPrinter, driverKey, L"WMXSRV_INTERNALNAME");
    SetEnableProgress(GetEnableProgressFlag());
    return PM_INIT_DONE;
}

void CProgressMeter::ChooseLibrary(const CString& driverKey, const CTraceScope& trace)
{
    m_dwProgressIFLevel = KOM_LEVEL_DRIVER;
    m_strProgressIFName = CDatReader::GetPrivateRegString(m_strPrinter, driverKey, L"ProgressDllName");
    trace.Write(L"ProgressDllName(from driver key) = %s\n", m_strProgressIFName);
    if (m_strProgressIFName.IsEmpty())
    {
        m_strProgressIFName = GetVifProfileString(COMMON_DRIVER_SECTION, L"APMIFModule");
        trace.Write(L"ProgressDllName(from vif) = %s\n", m_strProgressIFName);
    }
    if (m_strProgressIFName.IsEmpty())
    {
        trace.Write(L"I/F name not found\n");
        m_strProgressIFName = KOMA_DEFAULT_LIBRARY;
        m_dwProgressIFLevel = KOM_LEVEL_DEFAULT;
    }
    trace.Write(L"I/F level = %d\n", m_dwProgressIFLevel);
}

CString CProgressMeter::GetVifProfileString(LPCWSTR section, LPCWSTR key) const
{
    CTraceScope trace(L"CProgressMeter::GetVifProfileString");
    const CString path = GetDriverDataFile(m_strPrinter);
    trace.Write(L"VIF path = %s\n", path);
    return ReadIniString(section, key, path);
}

void CProgressMeter::SetEnableProgress(bool enable)
{
    CTraceScope trace(L"CProgressMeter::SetEnableProgress");
    CAutoLock lock(m_Lock);
    m_bEnableProgress = enable;
}

void CProgressMeter::Destroy()
{
    CTraceScope trace(L"CProgressMeter::Destroy");
    if (!m_hThread.IsStarted())
        return;
    m_bThreadAbort = true;
    m_AbortEvent.Set();
    m_hThread.Join();
}

void CProgressMeter::SetOption(PM_OPTION option, UINT_PTR value)
{
    CTraceScope trace(L"CProgressMeter::SetOption");
    CAutoLock lock(m_Lock);
    if (option == PM_OPTION_NOTICE_WINDOW)
        m_hNoticeWnd = reinterpret_cast<HWND>(value);
    else if (option == PM_OPTION_WAIT_CLEAR)
        m_dwWaitClear = value;
    trace.Write(L"m_dwWaitClear = 0x%08x\n", m_dwWaitClear);
}

UINT_PTR CProgressMeter::GetOption(PM_OPTION option) const
{
    CTraceScope trace(L"CProgressMeter::GetOption");
    CAutoLock lock(m_Lock);
    if (option == PM_OPTION_NOTICE_WINDOW)
        return reinterpret_cast<UINT_PTR>(m_hNoticeWnd);
    return option == PM_OPTION_WAIT_CLEAR ? m_dwWaitClear : 0;
}

HWND CProgressMeter::ExchangeNoticeWindow(HWND window)
{
    CAutoLock lock(m_Lock);
    const auto previous = reinterpret_cast<HWND>(GetOption(PM_OPTION_NOTICE_WINDOW));
    SetOption(PM_OPTION_NOTICE_WINDOW, reinterpret_cast<UINT_PTR>(window));
    return previous;
}

bool CProgressMeter::AddPMJob(DWORD jobId, DWORD param, DWORD genuineJobId)
{
    CTraceScope trace(L"CProgressMeter::AddPMJob");
    {
        CAutoLock lock(m_Lock);
        if (FindJob(jobId) != CJobArray::NOT_FOUND)
            return false;
        trace.Write(L"JobInfo.dwJobId = %d\n", jobId);
        trace.Write(L"JobInfo.dwGenuineJobId = %d\n", genuineJobId);
        const int countBefore = m_JobArray.Add({jobId, param, genuineJobId});
        // Claimed here, not at the thread's first check: a caller must never wait for a thread that has only begun.
        if (countBefore != 0 || std::exchange(m_bJobRemaining, true))
            return true;
    }

    if (m_hThread.IsStarted())
    {
        trace.Write(L"enter : WaitForSingleObject[1]\n");
        m_hThread.Join();
        trace.Write(L"exit : WaitForSingleObject[1]\n");
    }
    StartThread(genuineJobId);
    return true;
}

void CProgressMeter::StartThread(DWORD genuineJobId)
{
    m_dwStartWinJobId = genuineJobId;
    if (m_hThread.Start([this] { ProgressMain(); }))
        return;
    CAutoLock lock(m_Lock);
    m_bJobRemaining = false;
}

void CProgressMeter::RemoveJob(DWORD jobId)
{
    CTraceScope trace(L"CProgressMeter::RemoveJob");
    CAutoLock lock(m_Lock);
    m_JobArray.RemoveAt(FindJob(jobId));
}

bool CProgressMeter::RemoveFinishedJob(DWORD jobId)
{
    CTraceScope trace(L"CProgressMeter::RemoveFinishedJob");
    CAutoLock lock(m_Lock);
    const int index = FindJob(jobId);
    if (index == CJobArray::NOT_FOUND)
        return false;
    m_JobArray.RemoveAt(index);
    m_dwLastWinJobID = jobId;
    return true;
}

void CProgressMeter::DeleteOldestJob()
{
    CTraceScope trace(L"CProgressMeter::DeleteOldestJob");
    CAutoLock lock(m_Lock);
    trace.Write(L"Delete Oldest Job\n");
    m_JobArray.RemoveAt(0);
}

int CProgressMeter::GetJobCount() const
{
    CTraceScope trace(L"CProgressMeter::GetJobCount");
    CAutoLock lock(m_Lock);
    return m_JobArray.GetCount();
}

int CProgressMeter::FindJob(DWORD jobId) const
{
    CTraceScope trace(L"CProgressMeter::FindJob");
    CAutoLock lock(m_Lock);
    return m_JobArray.Find(&PM_JOB_ENTRY::dwJobId, jobId);
}

int CProgressMeter::FindJobIndex(DWORD genuineJobId) const
{
    CTraceScope trace(L"CProgressMeter::FindJobIndex");
    CAutoLock lock(m_Lock);
    return m_JobArray.Find(&PM_JOB_ENTRY::dwGenuineJobId, genuineJobId);
}

DWORD CProgressMeter::GetJobIDAt(int index) const
{
    CTraceScope trace(L"CProgressMeter::GetJobIDAt");
    CAutoLock lock(m_Lock);
    return m_JobArray.GetAt(index).dwJobId;
}

DWORD CProgressMeter::GetGenuineJobID(DWORD jobId) const
{
    CTraceScope trace(L"CProgressMeter::GetGenuineJobID");
    CAutoLock lock(m_Lock);
    for (int index = 0; index < m_JobArray.GetCount(); ++index)
    {
        const PM_JOB_ENTRY entry = m_JobArray.GetAt(index);
        trace.Write(L"m_JobArray[%d].dwJobId = %d\n", index, entry.dwJobId);
        trace.Write(L"m_JobArray[%d].dwGenuineJobId = %d\n", index, entry.dwGenuineJobId);
        if (entry.dwJobId == jobId)
            return entry.dwGenuineJobId;
    }
    return 0;
}

DWORD CProgressMeter::GetIdentificationID(DWORD genuineJobId) const
{
    CTraceScope trace(L"CProgressMeter::GetIdentificationID");
    CAutoLock lock(m_Lock);
    return m_JobArray.GetAt(FindJobIndex(genuineJobId)).dwJobId;
}

bool CProgressMeter::IsJobRemaining()
{
    CTraceScope trace(L"CProgressMeter::IsJobRemaining");
    CAutoLock lock(m_Lock);
    if (!m_bEnableProgress)
        DropJobsUnknownToSpooler(trace);
    m_bJobRemaining = m_JobArray.GetCount() != 0;
    if (!m_bJobRemaining)
        trace.Write(L"size of m_JobArray = 0\n");
    return m_bJobRemaining;
}

void CProgressMeter::DropJobsUnknownToSpooler(const CTraceScope& trace)
{
    const CPrinterHandle printer(m_strPrinter);
    trace.Write(L"hPrinter = %x, dwLastError = %d, by KoOpenPrinter()\n", printer.Get(), GetLastError());
    if (!printer)
        return;

    CJobArray kept;
    for (const PM_JOB_ENTRY& entry : m_JobArray)
    {
        if (IsJobInSpooler(printer.Get(), entry.dwGenuineJobId))
            kept.Add(entry);
    }
    m_JobArray = std::move(kept);
}
