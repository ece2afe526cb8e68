#include "ui/ordering/ink_monitor_watch.h"

#include "comm/status/status_record.h"
#include "core/app/app.h"
#include "core/config/ordering_settings.h"
#include "core/log/trace.h"
#include "ui/ordering/ink_monitor.h"

#include <algorithm>

namespace
{
// So many inks have a low-ink warning code.
constexpr int MAX_WARNED_INKS = 10;

constexpr int NO_LOW_LEVEL = -1;

void RestartSteps(CRegistryKey& key)
{
    key.SetDWORD(REG_VALUE_POPUP_STEP, 0);
    key.DeleteValue(REG_VALUE_POPUP_LOW_LEVEL);
}

void RecordColor(CRegistryKey& key, const CString& color)
{
    if (key.GetString(REG_VALUE_POPUP_COLOR, L"", MAX_PATH * sizeof(wchar_t)) == color)
        return;
    RestartSteps(key);
    key.SetDWORD(REG_VALUE_POPUP_LEVEL, INK_LEVEL_FULL);
    key.SetDWORD(REG_VALUE_POPUP_DECLINED, FALSE);
    key.SetString(REG_VALUE_POPUP_COLOR, color);
}

void RecordLevel(CRegistryKey& key, uint8_t level)
{
    if (level == INK_LEVEL_UNAVAILABLE || level == INK_LEVEL_END || level == INK_LEVEL_UNRECOGNIZED ||
        level == INK_LEVEL_NOT_GENUINE)
        return;
    if (level > key.GetDWORD(REG_VALUE_POPUP_LEVEL, 0))
        RestartSteps(key);
    key.SetDWORD(REG_VALUE_POPUP_LEVEL, level);
}

// False at the first cartridge that the table lacks.
bool RecordInks(const CStatusBuff& record, int inkCount, std::span<const InkStatusRow> inkTable)
{
    for (int ink = 0; ink < inkCount; ++ink)
    {
        CRegistryKey key = OpenPopupInkKey(ink, OPEN_OR_CREATE_KEY);
        const auto row = std::ranges::find(inkTable, record.m_wInkCode[ink], &InkStatusRow::inkCode);
        if (row == inkTable.end())
            return false;
        RecordColor(key, row->colorText);
        RecordLevel(key, record.m_byInkRemain[ink]);
    }
    return true;
}

// The level at the first warning is kept, as the measure for the second step.
LPCWSTR ChooseLowState(int ink, uint8_t level)
{
    CRegistryKey key = OpenPopupInkKey(ink, OPEN_OR_CREATE_KEY);
    const int firstLowLevel = key.GetDWORD(REG_VALUE_POPUP_LOW_LEVEL, NO_LOW_LEVEL);
    if (firstLowLevel != NO_LOW_LEVEL)
        return firstLowLevel / 2 >= level ? INK_MONITOR_LOW_HALF : INK_MONITOR_LOW;
    key.SetDWORD(REG_VALUE_POPUP_LOW_LEVEL, level);
    return INK_MONITOR_LOW;
}

void StartInkMonitor(LPCWSTR state, int ink)
{
    const CBaseInfo& base = GetApp().m_BaseInfo;
    CInkMonitor().InkMonitorExec(base.m_csPrinterName, base.m_csDriverName, base.m_csPortName, base.m_csModelID, state,
                                 ink);
}
} // namespace

bool IsInkMonitorEnabled(const CTraceScope& trace)
{
    const CBaseInfo& base = GetApp().m_BaseInfo;
    if (base.m_csDriverName.IsEmpty())
        return false;
    if (!CheckIniFlagIC_JP(base.m_csDriverName))
    {
        trace.Write(L"error Check reg flag\n");
        return false;
    }

    const CRegistryKey key(HKEY_CURRENT_USER, FormatString(IC_JP_USER_KEY_FORMAT, base.m_csCurrentUserKey));
    if (const DWORD disable = key.GetDWORD(REG_VALUE_DISABLE, FALSE); disable == TRUE)
    {
        trace.Write(L"InkMonitorPopup Disable    = %d\n", disable);
        return false;
    }
    if (!key.GetDWORD(REG_VALUE_ENV_CHECK, TRUE))
    {
        trace.Write(L"Environment check = disable\n");
        return false;
    }
    return true;
}

void WatchInkMonitorLevels(const CStatusBuff& record, std::span<const InkStatusRow> inkTable, const CTraceScope& trace)
{
    const int inkCount = std::min(GetApp().m_nInkColorNum, MAX_INKS);
    if (!RecordInks(record, inkCount, inkTable))
        return;
    trace.Write(L"InkStatus Write Registry Complete\n");

    for (int ink = 0; ink < inkCount; ++ink)
    {
        if (record.GetCurrentError() == ER_INK_OUT && record.m_byInkRemain[ink] == 0)
            StartInkMonitor(INK_MONITOR_END, ink);
    }
    for (const uint8_t warning : record.Warnings())
    {
        const int ink = warning - WR_INK_LOW;
        if (ink >= 0 && ink < std::min(inkCount, MAX_WARNED_INKS))
            StartInkMonitor(ChooseLowState(ink, record.m_byInkRemain[ink]), ink);
    }
}
