/*
 * Runs the monitoring preferences for one printer and turns the dialog's outcome into the
 * interface's result code. The names are stored in the process's base information first, then the
 * printer's monitoring switch is tested, and only then does the dialog open. A refusal on the way,
 * or an exception, is reported as unchanged settings.
 */
#include "core/app/app.h"
#include "core/config/disable_wmx_func.h"
#include "core/log/trace.h"
#include "exports/boundary.h"
#include "ui/preferences/status_monitor_setting.h"

#include <k_rn73w2.h>

// The result is cast straight to int at the end of PrStartPreference, so each enumerator must
// equal its public code.
static_assert(static_cast<int>(PreferenceResult::Stored) == WMX_PREFERENCE_STORED);
static_assert(static_cast<int>(PreferenceResult::Cancelled) == WMX_PREFERENCE_UNCHANGED);
static_assert(static_cast<int>(PreferenceResult::NoResources) == WMX_PREFERENCE_NO_RESOURCES);
static_assert(static_cast<int>(PreferenceResult::Failed) == WMX_PREFERENCE_FAILED);

int WMXAPI PrStartPreference(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID,
                             LPCWSTR DatFileName, LPCWSTR ResourceName)
{
    return GuardExport(WMX_PREFERENCE_UNCHANGED, [&] {
        const CTraceScope trace(L"PrStartPreference()");
        trace.Write(
            L"PrinterName : %s, DriverName : %s, PortName : %s, ModelID : %s, DatFileName : %s, ResourceName : %s\n",
            PrinterName, DriverName, PortName, ModelID, DatFileName, ResourceName);

        // The state is kept and judged later, so a switched-off printer is traced as such even
        // when its names are invalid.
        const BaseInfoState state =
            GetApp().m_BaseInfo.SetPrinterInformation(PrinterName, DriverName, PortName, ModelID);
        // Anything but 0 means that monitoring is switched off for this printer.
        if (GetWmxSetting(PrinterName) != 0)
        {
            trace.Write(L"func = PrStartPreference, Wmx is Invalid.\n");
            return WMX_PREFERENCE_UNCHANGED;
        }
        if (state == BASEINFO_INVALID)
            return WMX_PREFERENCE_UNCHANGED;

        const PreferenceResult result =
            StatusMonitorSetting({PrinterName, DriverName, PortName, ModelID, DatFileName, ResourceName});
        trace.Write(L"Exit PrStartPreference()\n");
        return static_cast<int>(result);
    });
}
