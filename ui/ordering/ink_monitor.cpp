#include "ui/ordering/ink_monitor.h"

#include "core/app/app.h"
#include "core/base/object_names.h"
#include "core/base/program_starter.h"
#include "core/base/temp_data_file.h"
#include "core/driver/dat_reader.h"
#include "core/driver/driver_paths.h"
#include "core/log/trace.h"

#include <optional>

namespace
{
enum PopupStep : DWORD
{
    STEP_NONE = 0,
    STEP_LOW = 1,
    STEP_LOW_HALF = 2,
    STEP_END = 3,
};

std::optional<PopupStep> StepOf(const CString& state)
{
    if (state == INK_MONITOR_LOW)
        return STEP_LOW;
    if (state == INK_MONITOR_LOW_HALF)
        return STEP_LOW_HALF;
    if (state == INK_MONITOR_END)
        return STEP_END;
    return std::nullopt;
}

bool HasAllNames(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR portName, LPCWSTR modelId, const CTraceScope& trace)
{
    const std::pair<LPCWSTR, LPCWSTR> names[] = {
        {printerName, L"Printer Name don't find\n"},
        {driverName, L"Driver Name don't find\n"},
        {portName, L"Port Name don't find\n"},
        {modelId, L"ModelID Name don't find\n"},
    };
    for (const auto& [name, complaint] : names)
    {
        if (IsNullOrEmpty(name))
        {
            trace.Write(complaint);
            return false;
        }
    }
    return true;
}
} // namespace

CString FormatInkNumber(int ink)
{
    return FormatString(L"%.2d", ink);
}

CString GetPopupInkKey(LPCWSTR printerKey, LPCWSTR inkNumber)
{
    return FormatString(L"%s\\IC_JP\\PopupInk%s", printerKey, inkNumber);
}

CRegistryKey OpenPopupInkKey(int ink, KeyMode mode, REGSAM access)
{
    const CString path = GetPopupInkKey(GetApp().m_BaseInfo.m_csCurrentUserKey, FormatInkNumber(ink));
    return CRegistryKey(HKEY_CURRENT_USER, path, mode, access);
}

bool CInkMonitor::InkMonitorExec(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR portName, LPCWSTR modelId,
                                 const CString& state, int ink)
{
    const CTraceScope trace(L"CInkMonitor::InkMonitorExec");
    m_nInkIndex = ink;
    const CString inkNumber = FormatInkNumber(m_nInkIndex);
    if (MutexExists(GetMutexName(printerName) + inkNumber))
    {
        trace.Write(L"Mutex Find\n");
        return false;
    }
    if (!CheckPopup(printerName, state, ink))
    {
        trace.Write(L"PopupCheck FALSE\n");
        return false;
    }

    const CString program = CDatReader::GetPrivateRegString(printerName, GetDriverKey(driverName), L"INKMONITOR_NAME");
    trace.Write(L"cDatReader.GetPrivateRegString : csInstallPath : %s\n", program);
    if (!HasAllNames(printerName, driverName, portName, modelId, trace) || program.IsEmpty() ||
        HoldsQuote({printerName, driverName, portName, modelId, state}))
        return false;

    const CString parameters =
        FormatString(L"/PPOP\n /p\"%s\"\n /d\"%s\"\n /o\"%s\"\n /m\"%s\"\n /PS \"%s\"\n /X \"%s\"\n", printerName,
                     driverName, portName, modelId, state, inkNumber);
    CTempDataFile file;
    if (!file.WriteText(parameters) || !file.StartProgram(program))
        return false;

    OpenPopupInkKey(ink, OPEN_EXISTING_KEY).SetDWORD(REG_VALUE_POPUP_STEP, StepOf(state).value_or(STEP_END));
    return true;
}

bool CInkMonitor::CheckPopup(LPCWSTR printerName, const CString& state, int ink)
{
    if (IsNullOrEmpty(printerName) || state.IsEmpty())
        return false;
    const CRegistryKey key = OpenPopupInkKey(ink, OPEN_EXISTING_KEY, KEY_READ);
    if (!key.IsOpen() || key.GetDWORD(REG_VALUE_POPUP_DECLINED, FALSE))
        return false;
    const std::optional<PopupStep> step = StepOf(state);
    return !step || key.GetDWORD(REG_VALUE_POPUP_STEP, STEP_NONE) < *step;
}

CString CInkMonitor::GetMutexName(LPCWSTR printerName)
{
    return ReplaceBackslashes(printerName, L'/');
}
