#include "core/app/usage_log.h"

#include "core/app/usage_counters.h"
#include "core/base/library_loader.h"
#include "core/base/paths.h"
#include "core/driver/driver_library_api.h"
#include "core/driver/driver_paths.h"
#include "core/driver/ini_file.h"
#include "core/driver/printer_identity.h"
#include "core/driver/usage_log_api.h"
#include "core/log/trace.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace
{

constexpr wchar_t LOG_VERSION[] = L"1.0.0.0";
constexpr DWORD LOG_TIMEOUT = 100;
constexpr int PROFILE_COUNTING_ON = 1;

// The words from FIRST_SETTING on hold settings, which replace the file's values. All others are added to them.
constexpr DWORD FIRST_SETTING = 1;

struct LogLayout
{
    LPCWSTR filePrefix;
    DWORD counterCount;
    DWORD settingCount;

    bool IsAdded(size_t index) const { return index < FIRST_SETTING || index >= FIRST_SETTING + settingCount; }
};

const LogLayout& LayoutOf(UsageLogKind kind)
{
    static constexpr LogLayout LAYOUTS[] = {
        {L"WMX_Detail_", 57, 0},
        {L"WMX_Preferences_", 24, 16},
        {L"WMX_TrayIcon_", 14, 0},
    };
    return LAYOUTS[kind - _WMXLOG_DETAIL];
}

// The serial number becomes part of a file name. Its last byte is the terminator when it comes from the printer and a
// character when it comes from the cache.
bool IsPlausibleSerial(std::string_view serial)
{
    if (serial.empty())
        return true;
    const auto isDigitOrCapital = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); };
    return std::all_of(serial.begin(), serial.end() - 1, isDigitOrCapital) &&
           std::string_view("\\/:*?\"<>|").find(serial.back()) == std::string_view::npos;
}

} // namespace

// Loads the usage-log library for one call.
template <typename Fn, typename Call>
int CWmxUsageLog::CallLogLibrary(const char* name, CTraceScope& trace, Call call)
{
    const CString path = GetLogRuFileName();
    if (path.IsEmpty())
        return USAGELOG_FAILED;

    const UniqueModule library = LoadDriverLibrary(path);
    if (!library)
    {
        trace.Write(L"Err LoadLibrary()\r\n");
        return USAGELOG_FAILED;
    }
    const auto function = GetExport<Fn*>(library.get(), name);
    if (!function)
    {
        trace.Write(L"Err GetProcAddress()\r\n");
        return USAGELOG_FAILED;
    }
    return call(function);
}

int CWmxUsageLog::Increment(UsageLogKind kind, UINT index, LPCWSTR printer)
{
    CTraceScope trace(L"Increment()\r\n");
    const CAutoLock hold(m_lock);
    const int result = InitializeLogBuffer(kind, printer);
    if (result < 0)
        trace.Write(L"InitializeLogBuffer() return Err\n");
    else if (index < m_plWmxLogData.size())
        ++m_plWmxLogData[index];
    return result;
}

int CWmxUsageLog::SetValue(UsageLogKind kind, UINT index, DWORD value, LPCWSTR printer)
{
    CTraceScope trace(L"SetValue()\r\n");
    const CAutoLock hold(m_lock);
    const int result = InitializeLogBuffer(kind, printer);
    if (result < 0)
        trace.Write(L"InitializeLogBuffer() Err\n");
    else if (index < m_plWmxLogData.size())
    {
        m_plWmxLogData[index] = value;
        m_bSettingsRecorded |= !LayoutOf(m_nLogKind).IsAdded(index);
    }
    return result;
}

int CWmxUsageLog::InitializeLogBuffer(UsageLogKind kind, LPCWSTR printer)
{
    CTraceScope trace(L"InitializeLogBuffer()\r\n");
    if (kind < _WMXLOG_DETAIL || kind > _WMXLOG_TRAYICON || !printer)
    {
        trace.Write(L"InitializeLogBuffer() assumption check error\r\n");
        return USAGELOG_FAILED;
    }

    const CAutoLock hold(m_lock);
    m_csPrinterName = printer;
    if (m_csDriverName.IsEmpty())
        m_csDriverName = GetPrinterDriverName(m_csPrinterName);
    if (m_csDriverName.IsEmpty())
    {
        trace.Write(L"GetDriverName() Err \r\n");
        return USAGELOG_FAILED;
    }

    if (m_nLogKind == _WMXLOG_NONE)
        m_nLogKind = kind;

    if (m_csDeviceModel.IsEmpty())
    {
        if (const int result = GetEscapeDeviceID(); result == AL_ERROR_NOT_AVAILABLE || result == USAGELOG_FAILED)
        {
            trace.Write(L"GetEscapeDeviceID() Err \r\n");
            return result;
        }
    }
    if (const int result = m_bLogEnabled ? USAGELOG_OK : CheckZintarDatKey(); result != USAGELOG_OK)
    {
        trace.Write(L"CheckZintarDatKey() Err \r\n");
        return result;
    }

    m_plWmxLogData.resize(LayoutOf(m_nLogKind).counterCount);
    return USAGELOG_OK;
}

int CWmxUsageLog::GetEscapeDeviceID()
{
    CTraceScope trace(L"GetEscapeDeviceID()\r\n");
    if (m_csPrinterName.IsEmpty())
        return USAGELOG_FAILED;

    return CallLogLibrary<GetExtEscapeDeviceIDFn>("GetExtEscapeDeviceID", trace, [&](auto getModel) {
        DWORD size = 0;
        if (const int result = getModel(m_csPrinterName, nullptr, &size); result != AL_ERROR_BUFFER)
            return result;

        std::wstring model(size, L'\0');
        const int result = getModel(m_csPrinterName, model.data(), &size);
        m_csDeviceModel = model.c_str();
        return result;
    });
}

CString CWmxUsageLog::GetLogRuFileName()
{
    CTraceScope trace(L"GetLogRuFileName\n");
    if (!m_csLogRuFullPath.IsEmpty())
        return m_csLogRuFullPath;

    const CString dataFile = GetDriverDataFile(m_csPrinterName);
    CString name = ReadIniString(USER_MODE_DRIVER_SECTION, L"AppLogModule", dataFile);
    if (name.IsEmpty())
        name = ReadIniString(COMMON_DRIVER_SECTION, L"AppLogModule", dataFile);

    const CString path = JoinPath(FolderOfPath(dataFile), name);
    if (!name.IsEmpty() && IsFileExist(path))
        m_csLogRuFullPath = path;
    else
        trace.Write(L"GetLogRuFileName() <LogRuDLL not found>\r\n");
    return m_csLogRuFullPath;
}

int CWmxUsageLog::CheckZintarDatKey()
{
    CTraceScope trace(L"CheckZintarDatKey()\r\n");
    const CString profile = GetProfilePath(m_csDriverName, m_csDeviceModel, m_csPrinterName);
    if (profile.IsEmpty())
    {
        trace.Write(L"GetProfilePath() return Err\n");
        return USAGELOG_FAILED;
    }
    if (ReadIniInt(m_csDeviceModel, L"WMX_LOG", 0, profile) != PROFILE_COUNTING_ON)
    {
        trace.Write(L" CheckZintarDatKey <FATAL_ZINTARDAT_NOT_DESCRIBED>\r\n");
        return FATAL_ZINTARDAT_NOT_DESCRIBED;
    }
    m_bLogEnabled = true;
    return USAGELOG_OK;
}

int CWmxUsageLog::InitializeLogFile()
{
    CTraceScope trace(L"InitializeLogFile()\r\n");
    DWORD size = 0;
    bool useCache = true;
    int result = PrGetSerialID2Private(nullptr, size, useCache);
    if (result == SERIAL_ID_NOT_CACHED)
    {
        useCache = false;
        result = PrGetSerialID2Private(nullptr, size, useCache);
    }

    std::string serial;
    if (result == SERIAL_ID_BUFFER_TOO_SMALL)
    {
        serial.resize(size);
        result = PrGetSerialID2Private(reinterpret_cast<BYTE*>(serial.data()), size, useCache);
        serial.resize(std::min<size_t>(size, serial.size()));
    }
    if (result < 0)
        return result;

    if (!IsPlausibleSerial(serial))
    {
        trace.Write(L"InitializeLogFile() <FATAL_SERIALID_UNAVAILABLE:SerialID Audit check error>\r\n");
        return FATAL_SERIALID_UNAVAILABLE;
    }
    m_csSerialID = CString(serial.c_str());
    if (m_csSerialID.IsEmpty())
    {
        trace.Write(L"InitializeLogFile() <FATAL_SERIALID_UNAVAILABLE>\r\n");
        return FATAL_SERIALID_UNAVAILABLE;
    }

    m_csLogFileName = LayoutOf(m_nLogKind).filePrefix + m_csSerialID + L".xml";
    return USAGELOG_OK;
}

int CWmxUsageLog::PrGetSerialID2Private(BYTE* serial, DWORD& size, bool useCache) const
{
    CTraceScope trace(L"PrGetSerialID2Private\n");
    const CString driver = GetPrinterDriverName(m_csPrinterName);
    const UniqueModule library = LoadDriverLibrary(GetPrnDllPath(driver, m_csDeviceModel, m_csPrinterName));
    const auto getSerial = GetExport<DriverGetSerialID2Fn*>(library.get(), "PrGetSerialID2");
    if (!getSerial)
        return USAGELOG_FAILED;

    BYTE kind = 0;
    return getSerial(m_csPrinterName, serial, &size, &kind, useCache);
}

int CWmxUsageLog::WriteWmxLogFile()
{
    CTraceScope trace(L"WriteWmxLogFile()\r\n");
    const CAutoLock hold(m_lock);
    if (m_plWmxLogData.empty())
    {
        trace.Write(L"WriteWmxLogFile() aussumption check error()\r\n");
        return USAGELOG_FAILED;
    }
    if (InitializeLogFile() != USAGELOG_OK)
        return USAGELOG_FAILED;
    if (CheckZintarDatKey() == FATAL_ZINTARDAT_NOT_DESCRIBED)
        return FATAL_ZINTARDAT_NOT_DESCRIBED;

    const int result = HandOverCounters();
    trace.Write(L"End WriteWmxLogFile >nRet: =%d \r\n", result);
    return result;
}

int CWmxUsageLog::HandOverCounters()
{
    switch (const int result = IncrementMultiWmxFile())
    {
    case AL_SUCCESS:
        ClearAddedCounters();
        return SetMultiWmxFile();

    case AL_ERROR_FILE_NOT_EXIST:
        return CreateLogWmxFile();

    case AL_ERROR_WRONG_VERSION_OLD:
        ++m_plWmxLogData[USAGE_OLD_FILE_REPLACED];
        return CreateLogWmxFile();

    case AL_ERROR_WRONG_VERSION_LATE:
        if (const int merged = MergeExistReadDataAndLatestData(); merged != AL_SUCCESS)
            return merged;
        return CreateLogWmxFile();

    default:
        return result;
    }
}

int CWmxUsageLog::IncrementMultiWmxFile()
{
    CTraceScope trace(L"IncrementMultiWmxFile()\r\n");
    std::vector<DWORD> added = m_plWmxLogData;
    std::fill_n(added.begin() + FIRST_SETTING, LayoutOf(m_nLogKind).settingCount, 0);

    return CallLogLibrary<IncrementMultiLogFn>("IncrementMultiLog", trace, [&](auto increment) {
        return increment(m_csDeviceModel, m_csLogFileName, added.size(), added.data(), LOG_VERSION, LOG_TIMEOUT);
    });
}

int CWmxUsageLog::SetMultiWmxFile()
{
    CTraceScope trace(L"SetMultiWmxFile()\r\n");
    const DWORD count = LayoutOf(m_nLogKind).settingCount;
    if (count == 0 || !m_bSettingsRecorded)
        return USAGELOG_OK;

    return CallLogLibrary<SetMultiLogValueFn>("SetMultiLogValue", trace, [&](auto set) {
        return set(m_csDeviceModel, m_csLogFileName, FIRST_SETTING, count, m_plWmxLogData.data(), LOG_VERSION,
                   LOG_TIMEOUT);
    });
}

int CWmxUsageLog::CreateLogWmxFile()
{
    CTraceScope trace(L"CreateLogWmxFile()\r\n");
    const int result = CallLogLibrary<CreateLogFileFn>("CreateLogFile", trace, [&](auto create) {
        return create(m_csDeviceModel, m_csLogFileName, m_plWmxLogData.size(), m_plWmxLogData.data(), LOG_VERSION,
                      LOG_TIMEOUT, 0);
    });
    if (result == AL_SUCCESS)
        ClearAddedCounters();
    return result;
}

int CWmxUsageLog::ReadLogWmxFile(std::vector<DWORD>& counters)
{
    CTraceScope trace(L"ReadLogWmxFile()\r\n");
    return CallLogLibrary<ReadLogFn>("ReadLog", trace, [&](auto read) {
        wchar_t version[AL_VERSION_CAPACITY] = {};
        DWORD count = 0;
        switch (const int result = read(m_csDeviceModel, m_csLogFileName, &count, nullptr, version, LOG_TIMEOUT))
        {
        case AL_ERROR_BUFFER:
            counters.assign(count, 0);
            return read(m_csDeviceModel, m_csLogFileName, &count, counters.data(), version, LOG_TIMEOUT);

        case AL_ERROR_TIMEOUT:
            trace.Write(L"AL_ERROR_TIMEOUT error\r\n");
            return result;

        case AL_ERROR_FILE_NOT_EXIST:
        case AL_ERROR_DIR_NOT_EXIST:
            trace.Write(L"pfnReadLog() return error\r\n");
            return result;

        default:
            trace.Write(L"other error\r\n");
            return USAGELOG_FAILED;
        }
    });
}

int CWmxUsageLog::MergeExistReadDataAndLatestData()
{
    if (m_nMergeCount != 0)
        return USAGELOG_FAILED;

    std::vector<DWORD> stored;
    if (const int result = ReadLogWmxFile(stored); result != AL_SUCCESS)
        return result;

    for (size_t index = 0; index < std::min(stored.size(), m_plWmxLogData.size()); ++index)
    {
        if (LayoutOf(m_nLogKind).IsAdded(index))
            m_plWmxLogData[index] += stored[index];
        else if (!m_bSettingsRecorded)
            m_plWmxLogData[index] = stored[index];
    }
    ++m_nMergeCount;
    return AL_SUCCESS;
}

void CWmxUsageLog::ClearAddedCounters()
{
    for (size_t index = 0; index < m_plWmxLogData.size(); ++index)
    {
        if (LayoutOf(m_nLogKind).IsAdded(index))
            m_plWmxLogData[index] = 0;
    }
}
