#pragma once

#include "core/base/registry_key.h"
#include "core/base/string.h"

#include <windows.h>

// How far an ink has run down, in the ink-monitor program's words.
constexpr wchar_t INK_MONITOR_LOW[] = L"L";
constexpr wchar_t INK_MONITOR_LOW_HALF[] = L"LH"; // half of what was left at the first warning is gone
constexpr wchar_t INK_MONITOR_END[] = L"E";

// An ink's index as it appears in its key, its mutex and the program's parameters.
CString FormatInkNumber(int ink);

// The key under HKEY_CURRENT_USER in which an ink's pop-up keeps its state, and the values in it.
CString GetPopupInkKey(LPCWSTR printerKey, LPCWSTR inkNumber);
constexpr wchar_t REG_VALUE_POPUP_COLOR[] = L"Color";
constexpr wchar_t REG_VALUE_POPUP_STEP[] = L"Popup";          // the last step that was shown
constexpr wchar_t REG_VALUE_POPUP_DECLINED[] = L"IsPopup";    // not 0: the user wants no more for this cartridge
constexpr wchar_t REG_VALUE_POPUP_LEVEL[] = L"InkRemain";     // the level last seen
constexpr wchar_t REG_VALUE_POPUP_LOW_LEVEL[] = L"LowRemain"; // the level at the first warning

// That key of the application's printer.
CRegistryKey OpenPopupInkKey(int ink, KeyMode mode, REGSAM access = KEY_ALL_ACCESS);

// Starts the program that shows the package pop-up, at most once for each ink and state.
class CInkMonitor
{
public:
    // Whether the program was started. Only then is the step recorded.
    bool InkMonitorExec(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR portName, LPCWSTR modelId,
                        const CString& state, int ink);

    // Whether the user has yet to see this step or a later one, and has not declined. An unknown state is always due.
    static bool CheckPopup(LPCWSTR printerName, const CString& state, int ink);

    // With the ink's number behind it, the name of the mutex that an open package pop-up keeps.
    static CString GetMutexName(LPCWSTR printerName);

private:
    int m_nInkIndex = 0;
};
