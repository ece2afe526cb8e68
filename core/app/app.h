#pragma once

#include "core/app/base_info.h"
#include "core/app/usage_log.h"
#include "core/base/crit_sec_lock.h"
#include "core/base/shared_string.h"
#include "core/base/string.h"

#include <windows.h>

#include <atomic>
#include <memory>

class CPrinterDependInfoManager;
struct MonitorBuffer;

// The state that the exports and windows of one process share. A process works with one printer: the first one wins.
class CK_SPxxxxApp
{
public:
    static constexpr int DEFAULT_INK_COLOR_NUM = 4;
    // The profile's "Language" and "LoadingLanguage" values for which some texts have a wording of their own.
    static constexpr int LANGUAGE_WITH_OWN_TEXTS = 4;
    static constexpr int LOADING_LANGUAGE_WITH_OWN_TEXTS = 1;

    CK_SPxxxxApp();
    ~CK_SPxxxxApp();

    bool ReturnTrue() const { return true; }

    // Fills the profile values below from the model's section. Only the first call of a process reads anything.
    void ReadProfileValue(LPCWSTR section, LPCWSTR profileFile);

    // A number that newer models may define per region: the section "model:region" is asked first, and the model's
    // own section when that gives 0. The region is known once ReadProfileValue has run.
    int GetRegionalProfileInt(LPCWSTR section, LPCWSTR key, LPCWSTR profileFile) const;

    // Set by ReadProfileValue.
    int m_nInkColorNum = DEFAULT_INK_COLOR_NUM;
    int m_nSetupUtility = 0;
    int m_nLanguage = 0;           // LANGUAGE_WITH_OWN_TEXTS picks texts of its own
    int m_nCommErrDisableTime = 0; // milliseconds
    int m_nMaintenanceTankNum = 0;
    int m_nInkTankViewCtrl = 0;
    int m_nLoadingLanguage = 0; // LOADING_LANGUAGE_WITH_OWN_TEXTS does the same for the loading texts
    int m_nCsicKind = 0;
    int m_nDisableCdCmd = 0;
    int m_nModelYear = 0;
    CString m_csMaintenanceBox1;
    CString m_csMaintenanceBox2;
    CString m_csRID;
    CString m_csREGION;
    CString m_csInkChangeProgram; // full path; empty when the driver has none

    // What exports and windows hand to each other.
    std::atomic<int> m_nLastRealStatus = -1;          // of the previous PrGetStatus
    std::atomic<bool> m_bApplyDisableWmxFunc = false; // notification defaults are new: apply the installer's switches
    bool m_bWinNT = false;
    CString m_csSerialData;             // stored by PrSetSerialData
    CSharedString m_csWrongPrinterName; // the printer that answers in place of the monitored one

    CWmxUsageLog m_DetailUsageLog;     // the status window and its alerts
    CWmxUsageLog m_PreferenceUsageLog; // preferences, entry-icon and promotion dialogs
    CBaseInfo m_BaseInfo;
    std::unique_ptr<MonitorBuffer> pMonitorBuffer; // from PrMonitoringStart to PrMonitoringEnd
    std::unique_ptr<CPrinterDependInfoManager> pPrinterDependInfoManager;

    // None of these is owned here. Exports change the last two through CResourceModules.
    HINSTANCE m_hInstance = nullptr;
    std::atomic<HMODULE> m_hResModule = nullptr;
    std::atomic<HMODULE> m_hBmpModule = nullptr;

private:
    void ReadDriverValues(LPCWSTR model);

    CCriticalSection m_profileLock;
    bool m_bProfileRead = false;
};

CK_SPxxxxApp& GetApp();

// This library's own module.
HINSTANCE GetInstanceHandle();

// Where texts, dialogs and icons come from: the driver's resource library while an export holds it, else this library.
HMODULE GetResourceModule();

// Also creates the per-model manager when there is none. Returns `module`, or null when the manager can't be made.
HMODULE SetResourceModule(HMODULE module);

// The model's bitmap library while an export holds it, else the resource module.
HMODULE GetBitmapModule();
void SetBitmapModule(HMODULE module);

// The driver key of the printer that was resolved last; the key path for CDatReader look-ups.
extern CSharedString G_csCommonKey;

// Serialises the process's use of the communication library. The application object initialises and deletes it.
extern CCritSecLock G_KxapiSection;
