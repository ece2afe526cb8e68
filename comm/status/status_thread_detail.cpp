#include "comm/status/status_thread.h"

#include "comm/transport/device_id.h"
#include "comm/transport/kxapi_section_lock.h"
#include "core/app/monitoring_targets.h"
#include "core/base/handles.h"
#include "core/base/object_names.h"
#include "core/base/registry_key.h"
#include "core/base/window_messages.h"
#include "core/config/com_status.h"

namespace
{
constexpr wchar_t MONITOR_MAPPING_PREFIX[] = L"K_WMXS_";
constexpr DWORD TICK_MS = 1000;
constexpr DWORD INTERVAL_WHILE_PRINTING = 1;

// The three communication states have these values in common.
int CheckStoredState(DWORD state)
{
    if (state == COMSTATUS_FAILED)
        return COM_CHECK_FAILED;
    return state == COMSTATUS_NEW ? COM_CHECK_OK : COM_CHECK_NOTHING_NEW;
}

int GiveUp(const CTraceScope& trace, int result, LPCWSTR reason)
{
    trace.Write(L"throw %d:%s\n", result, reason);
    return result;
}
} // namespace

CDetailKxStatus::~CDetailKxStatus()
{
    // The thread uses this class's members and overrides, which are gone when the base's destructor runs.
    CKxStatChannel::EndStatusThread(true);
}

bool CDetailKxStatus::Initialize(LPCWSTR printerName, LPCWSTR portPath, LPCWSTR model, LPCWSTR mappingSuffix)
{
    const CTraceScope trace(L"CDetailKxStatus::Initialize");
    if (m_worker.IsRunning())
        return false;

    // A thread that was only told to stop may still be reading the names.
    m_worker.Join();
    if (printerName)
        m_csPrnName = printerName;
    if (portPath)
        m_csPrnPath = portPath;
    if (model)
        m_csModel = model;

    m_csMonitorMapFile = MONITOR_MAPPING_PREFIX + ReplaceBackslashes(mappingSuffix, L'/');
    trace.Write(L"MonitorMapFile = %s\n", m_csMonitorMapFile);
    return true;
}

void CDetailKxStatus::SetInterval(DWORD interval, DWORD longInterval)
{
    if (interval != 0)
        m_dwInterval = interval;
    if (longInterval != 0)
        m_dwLongInterval = longInterval;
}

DWORD CDetailKxStatus::GetInterval() const
{
    if (m_bPrinting || m_bFastPoll)
        return INTERVAL_WHILE_PRINTING;
    return IsChannelOpen() && (GetChannelMode() & KXMODE_NETWORK) ? m_dwLongInterval : m_dwInterval;
}

bool CDetailKxStatus::IsPrinting() const
{
    return !m_csMonitorMapFile.IsEmpty() &&
           UniqueHandle(OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, m_csMonitorMapFile));
}

int CDetailKxStatus::CheckModelIDFromKXAPI()
{
    const KxPrinterName printer = ChooseKxPrinterName(m_csPrnName, m_csPrnPath);
    const CString deviceId = KXGetDeviceID(printer.type, printer.name);
    const CString model(GetDeviceIdField(deviceId.View(), DEVICE_ID_MODEL));
    if (model.IsEmpty())
        return COM_CHECK_FAILED;
    return model.CompareNoCase(m_csModel) == 0 ? COM_CHECK_OK : COM_CHECK_WRONG_MODEL;
}

int CDetailKxStatus::CheckRegComStatus() const
{
    switch (const DWORD state = GetComStatus(m_csPrnName, m_csPrnPath))
    {
    case COMSTATUS_WRONG_MODEL:
        return COM_CHECK_WRONG_MODEL;
    case COMSTATUS_ERROR:
        return COM_CHECK_ERROR;
    case COMSTATUS_OTHER_ERROR:
        return COM_CHECK_OTHER_ERROR;
    default:
        return CheckStoredState(state);
    }
}

int CDetailKxStatus::CheckRegComStatus2() const
{
    return CheckStoredState(GetComStatus2(m_csPrnName, m_csPrnPath));
}

int CDetailKxStatus::CheckRegComStatus3() const
{
    return CheckStoredState(GetComStatus3(m_csPrnName, m_csPrnPath));
}

int CDetailKxStatus::CheckPrintingComStatus() const
{
    return IsPrinting() ? CheckRegComStatus() : COM_CHECK_NOTHING_NEW;
}

uint32_t CDetailKxStatus::EnumChannel(size_t index) const
{
    return EnumStatusChannel(index);
}

int CDetailKxStatus::GetPrinterStatus()
{
    CTraceScope trace(L"CDetailKxStatus::GetPrinterStatus");
    // Also held over the registry, so that a reply and its channel number are stored as one step.
    const CKxapiSectionLock lock(trace, L"CDetailKxStatus::GetPrinterStatus");
    return m_bPrinting ? FindStoredStatus(trace) : ReadAndStoreStatus(trace);
}

Bytes CDetailKxStatus::PeekStatus()
{
    const CTraceScope trace(L"CDetailKxStatus::PeekStatus");
    return OpenIfClosed() == STATUS_CHANNEL_OPENED ? ReadStatus(trace).bytes : Bytes();
}

int CDetailKxStatus::FindStoredStatus(const CTraceScope& trace) const
{
    trace.Write(L"from Registry\n");
    const CString keyPath = FindTargetKey(m_csPrnName, m_csPrnPath);
    if (keyPath.IsEmpty())
        return GiveUp(trace, STATUS_READ_FAILED, L"if(0 != GetTargetPrnKey((nNetFlag ? m_csPrnPath : m_csPrnName), ");

    const CRegistryKey key(HKEY_CURRENT_USER, keyPath);
    if (!key.IsOpen())
        return GiveUp(trace, STATUS_READ_FAILED, L"if (!RegStatus.IsOpen()) ");
    if (key.GetValueSize(REG_VALUE_STATUS) == 0)
        return GiveUp(trace, STATUS_READ_FAILED, L"if (0 == iBufSize) ");
    if (key.GetBinary(REG_VALUE_STATUS).empty())
        return GiveUp(trace, STATUS_READ_FAILED, L"if (NULL == lpszBuff) ");
    return STATUS_READ_OK;
}

int CDetailKxStatus::ReadAndStoreStatus(const CTraceScope& trace)
{
    trace.Write(L"from KXGetStatus\n");
    const StatusRead read = ReadStatus(trace);
    if (read.noMemory)
        return GiveUp(trace, STATUS_READ_TRY_LATER, L"if (NULL == lpszBuff)  ");
    if (read.result == 0)
        return GiveUp(trace, STATUS_READ_NOTHING, L"if (0 == iRet)  ");
    if (read.result < 0 && read.secondCall)
        return GiveUp(trace, STATUS_READ_FAILED, L"else if (0 > iRet)  ");
    if (read.result == KXER_BUSY)
        return GiveUp(trace, STATUS_READ_TRY_LATER, L"if (KXER_BUSY == iRet)  ");
    if (read.result < 0)
        return GiveUp(trace, STATUS_READ_FAILED, L"if ((KXER_BUFFERSIZE != iRet) && (0 > iRet))  ");

    if (SetRegDefaultValue(m_csPrnName, m_csPrnPath, m_csModel).result != REGISTER_OK)
        return GiveUp(trace, STATUS_READ_NOTHING, L"if (0 != CheckTargetRegKey()  ");
    // Were a failure passed over, the window would show the reply before as new.
    const StoreStatusResult stored = SetStatusChannel(m_csPrnName, m_csPrnPath, read.bytes, GetChannel());
    return stored == StoreStatusResult::Stored ? STATUS_READ_OK : STATUS_READ_NOTHING;
}

void CDetailKxStatus::KxStatusThreadMain()
{
    const CTraceScope trace(L"CDetailKxStatus::KxStatusThreadMain");
    m_worker.Pause(CChannelWorker::START_DELAY_MS);
    trace.Write(L"Status loop start\n");

    bool modelConfirmed = false;
    while (m_worker.IsRunning())
    {
        Poll(trace, modelConfirmed);
        for (DWORD ticks = GetInterval(); ticks > 0 && m_worker.IsRunning(); --ticks)
            m_worker.Pause(TICK_MS);
    }
    trace.Write(L"Exit CDetailKxStatus::KxStatusThreadMain\n");
}

void CDetailKxStatus::Poll(const CTraceScope& trace, bool& modelConfirmed)
{
    trace.Write(L"Status loop head\n");
    m_bPrinting = IsPrinting();
    trace.Write(L"Printing = %s\n", m_bPrinting ? L"TRUE" : L"FALSE");

    // The monitoring program has checked the model before it stores a status.
    int result = COM_CHECK_OK;
    if (m_bPrinting)
        result = TakeStoredState();
    else if (!modelConfirmed)
        result = CheckModelIDFromKXAPI();
    modelConfirmed = modelConfirmed || result == COM_CHECK_OK;
    if (!m_worker.IsRunning())
        return;

    if (result < 0)
    {
        trace.Write(L"Error deviceID process\n");
        m_worker.Post(WM_RESULT_KXDEVICEID, result);
        return;
    }
    if (!EnsureChannel(trace, result) || !m_worker.IsRunning())
        return;

    const bool due = result == COM_CHECK_OK;
    if (due)
        result = GetPrinterStatus();
    trace.Write(L"Before PostMessage(WM_RESULT_KXSTATUS), iResult = %d\n", result);
    if (due)
        m_worker.Post(WM_RESULT_KXSTATUS, result);
    trace.Write(L"After PostMessage(WM_RESULT_KXSTATUS), iResult = %d\n", result);
}

// Checks the state that is meant for the window's present form, and marks a new status as taken.
int CDetailKxStatus::TakeStoredState()
{
    const auto take = [this](int result, decltype(&SetComStatus) setState) {
        if (result == COM_CHECK_OK)
            setState(m_csPrnName, m_csPrnPath, COMSTATUS_TAKEN);
        return result;
    };

    if (m_dwWaitAlertFlg)
        return take(CheckRegComStatus2(), SetComStatus2);
    if (m_bInkZModeFlg)
        return take(CheckRegComStatus3(), SetComStatus3);
    return take(CheckRegComStatus(), SetComStatus);
}

// A channel that was selected but did not open is reported with the result of the check before.
bool CDetailKxStatus::EnsureChannel(const CTraceScope& trace, int check)
{
    const int opened = OpenIfClosed();
    if (opened == STATUS_CHANNEL_OPENED)
        return true;

    if (opened == STATUS_CHANNEL_NONE)
        trace.Write(L"Error:GetChannel(), Result : %d\n", opened);
    trace.Write(L"Error status channel process\n");
    m_worker.Post(WM_RESULT_KXSTCHANNEL, opened == STATUS_CHANNEL_NONE ? opened : check);
    return false;
}
