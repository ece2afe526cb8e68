#include <k_rn73w2.h>

#include "core/app/app.h"
#include "core/app/current_user_key.h"
#include "core/app/resource_modules.h"
#include "core/app/usage_counters.h"
#include "core/config/notify_settings.h"
#include "core/config/startup_entry.h"
#include "core/log/trace.h"
#include "exports/boundary.h"
#include "ui/status/entry_icon_dlg.h"
#include "ui/status/print_notify_dlg.h"

namespace
{
// Runs the dialog for the stored printer unless it is open already, and hands on its end code and the printer's key.
template <typename Dialog, typename Action>
int RunNotice(LPCWSTR printerName, const CTraceScope& trace, Action actOnAnswer)
{
    const CBaseInfo& info = GetApp().m_BaseInfo;
    CResourceModules modules;
    if (!modules.LoadResources(info.m_csResDllName) || !modules.LoadBitmaps(info.m_csBmpResName))
        return WMX_NOTICE_FAILED;
    CRegistryKey key = OpenCurrentUserKey(KEY_READ | KEY_SET_VALUE);
    if (!key.IsOpen())
        return WMX_NOTICE_FAILED;

    const UniqueHandle onlyOne = Dialog::CreateMutex(printerName);
    if (!onlyOne)
    {
        trace.Write(L"Error CreateMutex(muiti execute error)\n");
        return WMX_NOTICE_FAILED;
    }
    // A dialog that never appeared has no answer, least of all "no".
    const int answer = Dialog().DoModal(printerName);
    if (answer == DIALOG_NOT_CREATED)
        return WMX_NOTICE_FAILED;
    actOnAnswer(answer, key);
    return WMX_NOTICE_SHOWN;
}
} // namespace

int WMXAPI PrEntryIconDlg(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID)
{
    return GuardExport(WMX_NOTICE_FAILED, [&] {
        const CTraceScope trace(L"PrEntryIconDlg");
        if (GetApp().m_BaseInfo.SetPrinterInformation(PrinterName, DriverName, PortName, ModelID) == BASEINFO_INVALID)
            return WMX_NOTICE_FAILED;

        const int result = RunNotice<CEntryIconDlg>(PrinterName, trace, [&](int answer, CRegistryKey& key) {
            if (answer == IDOK)
            {
                UpdateStartupEntry(true, PrinterName, DriverName, PortName, ModelID);
                ExecuteIconProgram(true, PrinterName, DriverName, PortName, ModelID);
                CountUsage(USAGE_ENTRY_ICON_OK, PrinterName);
                return;
            }
            trace.Write(L"EntryDlg ID = Cancel\n");
            key.SetDWORD(REG_VALUE_TRAY_ICON_ENABLE, FALSE);
            CountUsage(USAGE_ENTRY_ICON_CANCEL, PrinterName);
        });
        GetApp().m_PreferenceUsageLog.WriteWmxLogFile();
        return result;
    });
}

int WMXAPI PrPrintNotifyDlg(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID)
{
    return GuardExport(WMX_NOTICE_FAILED, [&] {
        const CTraceScope trace(L"PrPrintNotifyDlg");
        if (GetApp().m_BaseInfo.SetPrinterInformation(PrinterName, DriverName, PortName, ModelID) == BASEINFO_INVALID)
            return WMX_NOTICE_FAILED;

        return RunNotice<CPrintNotifyDlg>(PrinterName, trace, [&](int answer, CRegistryKey&) {
            trace.Write(answer == IDCLOSE ? L"PrintNotifyDlg ID = IDCLOSE\n" : L"PrintNotifyDlg ID = Cancel\n");
        });
    });
}
