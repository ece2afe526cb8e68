#pragma once

#include "core/base/crit_sec_lock.h"
#include "core/base/string.h"

#include <windows.h>

#include <vector>

class CTraceScope;

enum UsageLogKind : int
{
    _WMXLOG_NONE = 0,
    _WMXLOG_DETAIL = 1,
    _WMXLOG_MONITORINGPREFERENCE = 2,
    _WMXLOG_TRAYICON = 3,
};

// Results of CWmxUsageLog, besides those of the usage-log library.
constexpr int USAGELOG_OK = 0;
constexpr int FATAL_ZINTARDAT_NOT_DESCRIBED = -97; // the model's profile does not ask for counting
constexpr int FATAL_SERIALID_UNAVAILABLE = -98;
constexpr int USAGELOG_FAILED = -99;

// The usage counters of one kind of window, kept in memory until they are handed to the driver's usage-log library.
// The first use fixes the kind. usage_counters.h names the counters and has short forms for the application's two logs.
class CWmxUsageLog
{
public:
    // Negative when nothing is counted for this printer. An index beyond the kind's counters is ignored.
    int Increment(UsageLogKind kind, UINT index, LPCWSTR printer);
    int SetValue(UsageLogKind kind, UINT index, DWORD value, LPCWSTR printer);

    // Adds what was counted since the last write to the printer's usage file. Returns the result of the last step.
    int WriteWmxLogFile();

    int InitializeLogBuffer(UsageLogKind kind, LPCWSTR printer);

private:
    int GetEscapeDeviceID();
    CString GetLogRuFileName();
    int CheckZintarDatKey();
    int InitializeLogFile();
    int PrGetSerialID2Private(BYTE* serial, DWORD& size, bool useCache) const;

    template <typename Fn, typename Call>
    int CallLogLibrary(const char* name, CTraceScope& trace, Call call);
    int HandOverCounters();
    int IncrementMultiWmxFile();
    int SetMultiWmxFile();
    int CreateLogWmxFile();
    int ReadLogWmxFile(std::vector<DWORD>& counters);
    int MergeExistReadDataAndLatestData();
    void ClearAddedCounters();

    // Windows on several threads count into one log.
    CCriticalSection m_lock;
    UsageLogKind m_nLogKind = _WMXLOG_NONE;
    std::vector<DWORD> m_plWmxLogData; // empty unless the model is counted
    int m_nMergeCount = 0;
    bool m_bLogEnabled = false;
    // Until SetValue gives the settings a value, the file's own settings are left as they are.
    bool m_bSettingsRecorded = false;
    CString m_csLogFileName;
    CString m_csSerialID;
    CString m_csPrinterName;
    CString m_csDriverName;
    CString m_csDeviceModel;
    CString m_csLogRuFullPath;
};
