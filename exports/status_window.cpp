/*
 * Prepares the process for one printer's status window and runs that window until it closes. Base
 * information, profile values and resources are set up first, because the window and the two
 * requests made before it build on them. Leaving early, for a switched-off printer, invalid names
 * or a missing resource library, gives WMX_VIEW_NOT_RUN.
 */
#include "core/app/app.h"
#include "core/app/resource_modules.h"
#include "core/config/disable_wmx_func.h"
#include "core/config/notify_settings.h"
#include "core/config/polling_intervals.h"
#include "core/log/trace.h"
#include "exports/boundary.h"
#include "ui/status/detail.h"
#include "ui/status/runner_requests.h"

#include <k_rn73w2.h>

// ViewType is cast to DialogType without a translation table, so the public and internal numbers
// must be equal.
static_assert(WMX_VIEW_POPUP == WMX_DLGTYPE_POPUP && WMX_VIEW_DETAIL == WMX_DLGTYPE_DETAIL);
static_assert(WMX_VIEW_PROGRESS == WMX_DLGTYPE_PROGRESS && WMX_VIEW_ZOOM == WMX_DLGTYPE_ZMODE);

int WMXAPI PrStartView(int ViewType, LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID,
                       LPCWSTR DatFileName, LPCWSTR ResourceName, const void* pRequest, DWORD dwRequestSize)
{
    return GuardExport(WMX_VIEW_NOT_RUN, [&] {
        const CTraceScope trace(L"PrStartView()");
        trace.Write(L"PrinterName : %s, DriverName : %s, PortName : %s, ModelID : %s, DatFileName : %s, "
                    L"ResourceName : %s, ViewType : %d\n",
                    PrinterName, DriverName, PortName, ModelID, DatFileName, ResourceName, ViewType);
        if (GetWmxSetting(PrinterName) != 0)
        {
            trace.Write(L"func = PrStartView, Wmx is Invalid.\n");
            return WMX_VIEW_NOT_RUN;
        }

        CBaseInfo& info = GetApp().m_BaseInfo;
        const BaseInfoState state =
            info.SetPrinterInformation(PrinterName, DriverName, PortName, ModelID, DatFileName, ResourceName);
        GetApp().ReadProfileValue(ModelID, DatFileName);
        // Must outlive DoModal, which runs on the handles it owns.
        CResourceModules modules;
        if (state == BASEINFO_INVALID || !modules.LoadResources(ResourceName))
            return WMX_VIEW_NOT_RUN;

        // Process-wide and atomic, hence the explicit load for the trace; set before the window
        // starts.
        TIMERDEF = GetTimerNum();
        trace.Write(L"TIMERDEF = %d\n", TIMERDEF.load());
        // The bitmap library is optional: its load result is not tested, and the window opens
        // either way.
        if (!info.m_csBmpResName.IsEmpty())
        {
            trace.Write(L"BmpResName : %s\n", info.m_csBmpResName);
            modules.LoadBitmaps(info.m_csBmpResName);
        }

        RequestFirstPromotion(PrinterName, DriverName, ModelID, DatFileName, trace);
        RequestEntryIconDialog(PrinterName, DriverName, ModelID, trace);

        // A null request becomes an empty span, so the stated size is ignored without a block.
        const ByteSpan request = pRequest ? AsBytes(pRequest, dwRequestSize) : ByteSpan();
        CDetail().DoModal(PrinterName, PortName, ModelID, DatFileName, static_cast<DialogType>(ViewType), request,
                          modules.Resources());
        trace.Write(L"PrStartView() Exit\n");
        return WMX_VIEW_DONE;
    });
}
