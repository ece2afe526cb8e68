#include "ui/ordering/package_popup.h"

#include "core/app/monitoring_targets.h"
#include "core/app/resource_modules.h"
#include "core/base/library_loader.h"
#include "core/base/object_names.h"
#include "core/base/paths.h"
#include "core/base/registry_key.h"
#include "core/config/ordering_settings.h"
#include "core/driver/dat_reader.h"
#include "core/driver/driver_paths.h"
#include "core/driver/ini_file.h"
#include "core/driver/profile_language.h"
#include "core/driver/usage_info_library.h"
#include "core/log/trace.h"
#include "ui/ordering/ink_monitor.h"
#include "ui/ordering/main_frame.h"
#include "ui/ordering/popup_resource_ids.h"

#include <optional>

namespace
{
struct DriverValues
{
    CString installPath;
    CString modelId;
    CString profileFile;
};

bool ArePopUpsAllowed(const CString& targetKey)
{
    if (targetKey.IsEmpty())
        return false;
    const CRegistryKey key(HKEY_CURRENT_USER, FormatString(IC_JP_USER_KEY_FORMAT, targetKey));
    return key.IsOpen() && key.GetDWORD(REG_VALUE_DISABLE, FALSE) != TRUE;
}

// The mutex is never owned: that it exists tells other processes of the pop-up. Null when one is open already.
UniqueHandle ClaimPopUp(const PopUpContext& context, const CTraceScope& trace)
{
    MutexClaim claim = ClaimMutex(CInkMonitor::GetMutexName(context.printerName) + context.inkNumber);
    if (!claim.mutex)
        trace.Write(claim.wasTaken ? L"OpenMutex success !!\n" : L"CreateMutex failed !!\n");
    return std::move(claim.mutex);
}

std::optional<DriverValues> ReadDriverValues(const CString& printerName, const CString& driverName)
{
    const auto read = [&](LPCWSTR name) {
        return CDatReader::GetPrivateRegString(printerName, GetDriverKey(driverName), name);
    };
    DriverValues values = {
        .installPath = read(L"InstallPath"), .modelId = read(MODEL_ID_VALUE), .profileFile = read(L"Profile")};
    if (values.profileFile.IsEmpty())
    {
        const CString profileKey = L"Software\\KOLVE\\WMX3\\Profile\\" + values.modelId;
        values.profileFile = CDatReader::GetPrivateRegString(printerName, profileKey, values.modelId);
    }
    if (values.profileFile.IsEmpty() || values.installPath.IsEmpty() || values.modelId.IsEmpty())
        return std::nullopt;
    return values;
}

// The second form needs a shop to lead to, and a resource library that knows of it.
void RunWindow(const PopUpContext& context, const CString& siteNumber, const CTraceScope& trace)
{
    const CString addressTemplate = LoadResourceString(IDS_PACKAGE_ADDRESS, context.resources);
    const HRSRC form = FindResourceW(context.resources, MAKEINTRESOURCEW(IDD_PACKAGE2), RT_DIALOG);
    const HRSRC inkTable = FindResourceW(context.resources, MAKEINTRESOURCEW(IDR_INK_TABLE), RT_RCDATA);
    trace.Write(L"csSiteNo = %s\n", siteNumber);
    trace.Write(L"csUrl(for resource) = %s\n", addressTemplate);
    trace.Write(L"hDlgV2Rsrc(for resource) = %d\n", form);
    trace.Write(L"hInkTblRsrc(for resource) = %d\n", inkTable);

    if (!siteNumber.IsEmpty() && !addressTemplate.IsEmpty() && form && inkTable)
    {
        trace.Write(L"Execute DUNEKA Version 2\n");
        CMainFrame2(context, siteNumber, addressTemplate).DoModal();
    }
    else
    {
        trace.Write(L"Execute DUNEKA Version 1\n");
        CMainFrame(context).DoModal();
    }
}

void RunWithLibraries(PopUpContext context, const CString& callersModelId, const CTraceScope& trace)
{
    const std::optional<DriverValues> driver = ReadDriverValues(context.printerName, context.driverName);
    if (!driver)
        return;

    CResourceModules modules;
    const CString resourceName = GetLanguageProfileString(L"RESDLL", driver->profileFile);
    if (resourceName.IsEmpty() ||
        !modules.LoadResources(JoinPath(driver->installPath, resourceName), ResourceUse::Strings))
        return;

    const CString bitmapName = ReadIniString(driver->modelId, L"BMPDLL", driver->profileFile);
    if (bitmapName.IsEmpty())
        return;
    const UniqueModule bitmaps = LoadDriverLibrary(JoinPath(driver->installPath, bitmapName));
    if (!bitmaps)
        return;

    context.modelId = driver->modelId;
    context.resources = modules.Resources();
    context.bitmaps = bitmaps.get();
    RunWindow(context, GetShopSiteNo(callersModelId, driver->profileFile), trace);
}
} // namespace

void CallPackagePopUp(const CString& printerName, const CString& driverName, const CString& portName,
                      const CString& modelId, const CString& inkNumber, const CString& inkStatus)
{
    const CTraceScope trace(L"CallPackagePopUp() : start");
    trace.Write(L"csPrinterName = %s\n", printerName);
    trace.Write(L"csDriverName = %s\n", driverName);
    trace.Write(L"csPortName = %s\n", portName);
    trace.Write(L"csMdlID = %s\n", modelId);
    trace.Write(L"csInkNumber = %s\n", inkNumber);
    trace.Write(L"csInkStatus = %s\n", inkStatus);
    for (const CString* argument : {&printerName, &driverName, &portName, &modelId, &inkNumber, &inkStatus})
    {
        if (argument->IsEmpty())
            return;
    }

    const CScopedKOAUDFRouting routing(KOAUDF_BY_DRIVER, driverName);
    if (routing.Failed())
        return;

    const PopUpContext context = {.printerName = printerName,
                                  .driverName = driverName,
                                  .portName = portName,
                                  .inkNumber = inkNumber,
                                  .inkStatus = inkStatus,
                                  .targetKey = SetRegDefaultValue(printerName, portName, modelId).key};
    if (!ArePopUpsAllowed(context.targetKey))
        return;
    if (const UniqueHandle mutex = ClaimPopUp(context, trace))
        RunWithLibraries(context, modelId, trace);
}
