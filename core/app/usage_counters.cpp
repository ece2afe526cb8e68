/*
 * Routes usage events and settings to the application object's two logs; for CountUsage, the enum
 * type of the counter picks the overload and thereby the log.
 */
#include "core/app/usage_counters.h"

#include "core/app/app.h"

void CountUsage(DetailUsage counter, LPCWSTR printer)
{
    GetApp().m_DetailUsageLog.Increment(_WMXLOG_DETAIL, counter, printer);
}

void CountUsage(PreferenceUsage counter, LPCWSTR printer)
{
    GetApp().m_PreferenceUsageLog.Increment(_WMXLOG_MONITORINGPREFERENCE, counter, printer);
}

void RecordUsageSetting(PreferenceSetting setting, DWORD value, LPCWSTR printer)
{
    GetApp().m_PreferenceUsageLog.SetValue(_WMXLOG_MONITORINGPREFERENCE, setting, value, printer);
}
