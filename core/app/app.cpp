#include "core/app/app.h"

#include "core/app/model_info.h"
#include "core/app/monitor_buffer.h"
#include "core/base/os_version.h"
#include "core/base/registry_key.h"
#include "core/driver/ini_file.h"
#include "core/driver/language_module.h"
#include "core/log/trace.h"

#include <new>

namespace
{

constexpr int FIRST_REGIONAL_MODEL_YEAR = 12;

bool IsTraceSwitchedOn()
{
    return CRegistryKey(HKEY_CURRENT_USER, L"Software\\Kolve\\WMX3").GetDWORD(L"log", 0) != 0;
}

} // namespace

CK_SPxxxxApp::CK_SPxxxxApp() : m_bWinNT(IsWinNT())
{
    SetTraceEnable(IsTraceSwitchedOn());

    CTraceScope trace(L"★★★CK_SPxxxxApp::CK_SPxxxxApp()");
    G_KxapiSection.Init();
    trace.Write(L"InitializeCriticalSection G_KxapiSection\n");
}

CK_SPxxxxApp::~CK_SPxxxxApp()
{
    CTraceScope trace(L"★★★CK_SPxxxxApp::~CK_SPxxxxApp()");
    DestroyPrinterDependInfoManager();
    G_KxapiSection.Delete();
    trace.Write(L"DeleteCriticalSection G_KxapiSection\n");
}

void CK_SPxxxxApp::ReadProfileValue(LPCWSTR section, LPCWSTR profileFile)
{
    CTraceScope trace(L"ReadProfileValue Start\r\n");
    const CAutoLock hold(m_profileLock);
    if (m_bProfileRead)
    {
        trace.Write(L"CK_SPxxxxApp::ReadProfileValue:immediate return because of 2nd time call");
        return;
    }

    ReadDriverValues(section);

    m_nModelYear = ReadIniInt(section, L"ModelYear", 0, profileFile);
    m_nLanguage = GetRegionalProfileInt(section, L"Language", profileFile);
    m_nLoadingLanguage = GetRegionalProfileInt(section, L"LoadingLanguage", profileFile);

    m_nInkColorNum = ReadIniInt(section, L"INKCOLORNUM", DEFAULT_INK_COLOR_NUM, profileFile);
    m_nSetupUtility = ReadIniInt(section, L"SetupUtility", 0, profileFile);
    m_nCommErrDisableTime = ReadIniInt(section, L"CommErrDisableTime", 0, profileFile);
    m_nMaintenanceTankNum = ReadIniInt(section, L"MaintenanceTankNum", 0, profileFile);
    m_nInkTankViewCtrl = ReadIniInt(section, L"InkTankViewCtrl", 0, profileFile);
    m_nCsicKind = ReadIniInt(section, L"CsicKind", 0, profileFile);
    m_nDisableCdCmd = ReadIniInt(section, L"DisableCdCmd", 0, profileFile);
    m_csMaintenanceBox1 = ReadIniString(section, L"MAINTENANCEBOX1", profileFile);
    m_csMaintenanceBox2 = ReadIniString(section, L"MAINTENANCEBOX2", profileFile);

    m_bProfileRead = true;
    trace.Write(L"ReadProfileValue End\r\n");
}

void CK_SPxxxxApp::ReadDriverValues(LPCWSTR model)
{
    CMultiLangCtrl language(m_BaseInfo.m_csPrinterName, m_BaseInfo.m_csDriverName, model);
    if (m_csRID.IsEmpty())
        m_csRID = language.GetRID();
    if (m_csREGION.IsEmpty())
        m_csREGION = language.GetREGION();

    if (!m_csInkChangeProgram.IsEmpty() || m_BaseInfo.m_csInstallPath.IsEmpty())
        return;
    const CString infoFile = language.GetVifName(m_BaseInfo.m_csPrinterName);
    const CString program = CLmw::GetVifDriverDataStr(L"InkChg", L"INKCHGEXE", infoFile);
    if (!program.IsEmpty())
        m_csInkChangeProgram = m_BaseInfo.m_csInstallPath + program;
}

int CK_SPxxxxApp::GetRegionalProfileInt(LPCWSTR section, LPCWSTR key, LPCWSTR profileFile) const
{
    const CString& region = m_csREGION.IsEmpty() ? m_csRID : m_csREGION;
    if (m_nModelYear >= FIRST_REGIONAL_MODEL_YEAR && !region.IsEmpty())
    {
        if (const int value = ReadIniInt(FormatString(L"%s:%s", section, region), key, 0, profileFile))
            return value;
    }
    return ReadIniInt(section, key, 0, profileFile);
}

HINSTANCE GetInstanceHandle()
{
    return GetApp().m_hInstance;
}

HMODULE GetResourceModule()
{
    return GetApp().m_hResModule;
}

HMODULE SetResourceModule(HMODULE module)
{
    GetApp().m_hResModule = module;
    try
    {
        GetPrinterDependInfoManager();
        return module;
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

HMODULE GetBitmapModule()
{
    const HMODULE bitmaps = GetApp().m_hBmpModule;
    return bitmaps ? bitmaps : GetResourceModule();
}

void SetBitmapModule(HMODULE module)
{
    GetApp().m_hBmpModule = module;
}
