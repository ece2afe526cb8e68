#pragma once

#include "core/base/crit_sec_lock.h"
#include "core/base/handles.h"
#include "core/base/string.h"

#include <windows.h>

#include <atomic>

class CTraceScope;

// How far the base information is filled. It is valid from 0 upwards.
enum BaseInfoState : int
{
    BASEINFO_INVALID = -1,
    BASEINFO_NO_RESOURCES = 0, // the names are stored, but no resource library is known
    BASEINFO_COMPLETE = 1,
};

// A printer that an export is asked about by its name alone. A path is empty unless it was needed.
struct QueriedPrinter
{
    CString name;
    CString driver;
    CString model;
    CString profilePath{};
    CString resourcePath{};
    CString modelLibraryPath{};
};

// The identity of the process's printer: its names, its driver's files and its registry keys.
class CBaseInfo
{
public:
    ~CBaseInfo();

    // Fills the fields, and registers the printer for monitoring when it has no per-user key yet. Once the state is
    // BASEINFO_COMPLETE, later calls change nothing. All four names are required; a path that is null or empty is
    // looked up. `created` is written only when a registration was tried, and tells whether it succeeded.
    BaseInfoState SetPrinterInformation(LPCWSTR printer, LPCWSTR driver, LPCWSTR port, LPCWSTR model,
                                        LPCWSTR profilePath = nullptr, LPCWSTR resourcePath = nullptr,
                                        bool* created = nullptr);

    // Stores what is known of that printer without changing the state, and points G_csCommonKey at the driver. Once the
    // state is BASEINFO_COMPLETE the process keeps to its own printer, which another thread may be monitoring.
    void NoteQueriedPrinter(const QueriedPrinter& printer);

    BaseInfoState IsEnablePrnInfo() const { return m_nState; }
    bool IsValid() const { return m_nState != BASEINFO_INVALID; }

    CString m_csPrinterName;
    CString m_csDriverName;
    CString m_csPortName;
    CString m_csModelID;        // also the model's section in the profile file
    CString m_csProfileName;    // path of the profile file
    CString m_csResDllName;     // path of the resource library
    CString m_csBmpResName;     // path of the per-model library, which also holds the bitmaps
    CString m_csCurrentUserKey; // the printer's key, under HKEY_CURRENT_USER
    CString m_csInstallPath;    // ends in a backslash
    CString m_csWmxDriverKey;
    CString m_csUtilityDllName; // path of the driver's utility library
    UniqueHandle m_hMapPrinter; // keeps the window registry alive; see MultiExecuteCheck

private:
    struct Names
    {
        CString printer;
        CString driver;
        CString port;
        CString model;
    };

    bool StoreNames(const Names& names);
    void FindKeysAndFiles(const Names& names, bool* created, CTraceScope& trace);

    // Entered again when the driver library calls an export while the printer is being registered.
    CCriticalSection m_fillLock;
    std::atomic<BaseInfoState> m_nState = BASEINFO_INVALID;
};
