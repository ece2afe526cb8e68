#include "ui/preferences/status_monitor_setting.h"

#include "core/config/ordering_settings.h"
#include "core/config/startup_entry.h"
#include "core/driver/driver_paths.h"
#include "core/driver/ini_file.h"
#include "core/log/trace.h"
#include "ui/ordering/ordering_program.h"
#include "ui/preferences/wmx_env_dlg2.h"

#include <memory>

namespace
{

// Through the smart-ordering library if the driver names one, else through a shop's site.
bool OffersOrdering(const PreferenceTarget& target, const CTraceScope& trace)
{
    if (!IsIoUrlKeyPresent(target.driver))
        return false;
    const CString library = GetSmartOrderingPath(target.printer, target.driver);
    trace.Write(L"Smart DUNEKA dll = %s\n", library);
    if (!library.IsEmpty())
        return IsFileExist(library);
    return !ReadIniString(target.model, DRIVER_SITE_NUMBER, target.dataFile).IsEmpty();
}

} // namespace

PreferenceResult StatusMonitorSetting(const PreferenceTarget& target)
{
    const CTraceScope trace(L"StatusMonitorSetting");
    const std::unique_ptr<CWmxEnvDlg> dialog =
        OffersOrdering(target, trace) ? std::make_unique<CWmxEnvDlg2>(target) : std::make_unique<CWmxEnvDlg>(target);
    dialog->LinkResource();
    if (!dialog->IsResourceLinked())
        return PreferenceResult::NoResources;

    const INT_PTR end = dialog->DoModal();
    if (end != IDOK)
        return end == IDCANCEL ? PreferenceResult::Cancelled : PreferenceResult::Failed;

    UpdateStartupEntry(dialog->GetTrayIconEnable(), target.printer, target.driver, target.port, target.model);
    ExecuteIconProgram(dialog->GetTrayIconEnable(), target.printer, target.driver, target.port, target.model);
    return PreferenceResult::Stored;
}
