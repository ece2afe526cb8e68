#pragma once

#include "ui/status/notice_dlg.h"

#include <cstdint>

// A notice about printing that is shown at most once per interval. Ends with IDCLOSE or IDCANCEL. The status window
// uses an object of this class without running it, to ask whether the notice is due.
class CPrintNotifyDlg : public CNoticeDlg
{
public:
    explicit CPrintNotifyDlg(HWND parent = nullptr);

    // Whether the printer's dialog is open, in any process.
    static bool MultiPrintNotifyDlgCheck(LPCWSTR printerName) { return IsMutexHeld(MUTEX_FORMAT, printerName); }
    // To be kept while the dialog runs. Null when it is open already.
    static UniqueHandle CreateMutex(LPCWSTR printerName) { return TakeMutex(MUTEX_FORMAT, printerName); }

    // Less than a second is refused. Without an interval the notice is always due.
    bool SetIntervalForCheckTiming(LONG seconds);
    // A printer that has never had the notice is to wait a whole interval for it.
    void SetFirstPrintNotifyPass() { m_bFirstPass = true; }
    void SetFullScreenDisplay() { m_bFullScreen = true; }

    // Whether the notice is due. Starts the interval anew on the first pass, and when the clock was set back.
    bool CheckDispTiming();

private:
    static constexpr wchar_t MUTEX_FORMAT[] = L"PRINT_NOTIFY_DLG_MUOBJNAME_%s";

    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog();
    void OnPaint() const;

    // False when no time is known.
    bool GetLastTimeFromReg();
    bool SetLastTimeToReg() const;

    // Seconds since 1970, as the registry holds them.
    int64_t m_currentTime;
    int64_t m_lastTime = 0;
    LONG m_lIntervalSec = 0;
    POINT m_iconPosition = {10, 10};
    bool m_bFullScreen = false;
    bool m_bFirstPass = false;
};
