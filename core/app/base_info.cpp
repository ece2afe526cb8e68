#include "core/app/base_info.h"

#include "core/app/app.h"
#include "core/app/monitoring_targets.h"
#include "core/driver/driver_paths.h"
#include "core/driver/ini_file.h"
#include "core/driver/usage_info_library.h"
#include "core/log/trace.h"

CBaseInfo::~CBaseInfo()
{
    KOAUDFRegistry::Close();
}

BaseInfoState CBaseInfo::SetPrinterInformation(LPCWSTR printer, LPCWSTR driver, LPCWSTR port, LPCWSTR model,
                                               LPCWSTR profilePath, LPCWSTR resourcePath, bool* created)
{
    CTraceScope trace(L"CBaseInfo::SetPrinterInformation");
    const CAutoLock hold(m_fillLock);
    if (m_nState == BASEINFO_COMPLETE)
    {
        trace.Write(L"CBaseInfo::SetPrinterInformation:immediate return because of 2nd time call");
        return BASEINFO_COMPLETE;
    }

    // Callers may pass this object's own fields, which are about to be replaced.
    const Names names{printer, driver, port, model};
    CString profile = profilePath;
    const CString resources = resourcePath;

    m_nState = BASEINFO_INVALID;
    if (!StoreNames(names) || KOAUDFRegistry::Initialize(KOAUDF_BY_DRIVER, names.driver) == KOAUDF_FAILED)
        return BASEINFO_INVALID;
    m_nState = BASEINFO_NO_RESOURCES;

    if (profile.IsEmpty())
    {
        profile = GetProfilePath(names.driver, names.model, names.printer);
        trace.Write(L"ProfileName : %s\n", profile);
    }
    m_csProfileName = profile;
    if (profile.IsEmpty())
        return BASEINFO_NO_RESOURCES;

    // The state is set ahead of the registration, so that a call from the driver library returns at once.
    m_csResDllName = resources.IsEmpty() ? GetResPath(names.driver, names.model, names.printer) : resources;
    if (!m_csResDllName.IsEmpty())
        m_nState = BASEINFO_COMPLETE;

    FindKeysAndFiles(names, created, trace);
    return m_nState;
}

void CBaseInfo::NoteQueriedPrinter(const QueriedPrinter& printer)
{
    // The fields are read without the lock, so queries about one printer must not write them again.
    const auto update = [](CString& field, const CString& text) {
        if (!text.IsEmpty() && field != text)
            field = text;
    };

    const CAutoLock hold(m_fillLock);
    if (m_nState != BASEINFO_COMPLETE)
    {
        update(m_csPrinterName, printer.name);
        update(m_csDriverName, printer.driver);
        update(m_csModelID, printer.model);
        update(m_csProfileName, printer.profilePath);
        update(m_csResDllName, printer.resourcePath);
        update(m_csBmpResName, printer.modelLibraryPath);
    }
    G_csCommonKey = GetDriverKey(m_csDriverName);
}

bool CBaseInfo::StoreNames(const Names& names)
{
    if (names.printer.IsEmpty() || names.driver.IsEmpty() || names.port.IsEmpty() || names.model.IsEmpty())
        return false;

    m_csPrinterName = names.printer;
    m_csDriverName = names.driver;
    m_csPortName = names.port;
    m_csModelID = names.model;
    return true;
}

void CBaseInfo::FindKeysAndFiles(const Names& names, bool* created, CTraceScope& trace)
{
    m_csBmpResName = GetBmpResPath(names.driver, names.model, names.printer);
    trace.Write(L"BmpResName : %s\n", m_csBmpResName);

    m_csCurrentUserKey = SetRegDefaultValue(names.printer, names.port, names.model, created).key;
    trace.Write(L"CurrentUserKey : %s\n", m_csCurrentUserKey);

    m_csInstallPath = GetInstallPath(names.driver, names.model, names.printer);
    trace.Write(L"InstallPath : %s\n", m_csInstallPath);

    m_csWmxDriverKey = GetDriverKey(names.driver);
    trace.Write(L"WmxDriverKey : %s\n", m_csWmxDriverKey);

    const CString folder = m_csInstallPath.IsEmpty() ? CString(L"\\") : m_csInstallPath;
    m_csUtilityDllName = folder + ReadIniString(names.model, L"UTILITY", m_csProfileName);
    trace.Write(L"UtilityDllName : %s\n", m_csUtilityDllName);
}
