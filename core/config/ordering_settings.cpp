#include "core/config/ordering_settings.h"

#include "core/app/app.h"
#include "core/base/paths.h"
#include "core/config/koaudf_registry_key.h"
#include "core/config/promotion_state.h"
#include "core/driver/ini_file.h"
#include "core/driver/printer_identity.h"
#include "core/driver/url_redirect.h"
#include "core/log/trace.h"

namespace
{
constexpr wchar_t SITE_NUMBER[] = L"SiteNo";

constexpr wchar_t REG_VALUE_INITIALIZE[] = L"Initialize";

// The shop's own settings, which come before the driver's.
CString ReadShopsSiteNumber()
{
    const CString file = JoinPath(GetCommonAppDataFolder(), L"KOLVE\\DUNEKAJP.DAT");
    if (const CString site = ReadIniString(L"ShopInfo", SITE_NUMBER, file); !site.IsEmpty())
        return site;
    const CRegistryKey key(HKEY_LOCAL_MACHINE, L"software\\KOLVE\\DUNEKA_JP");
    return key.GetString(SITE_NUMBER, L"", MAX_PATH * sizeof(wchar_t));
}

CString FindSiteNumber(LPCWSTR printerName, LPCWSTR modelId, LPCWSTR dataFile)
{
    CString site = ReadShopsSiteNumber();
    if (site.IsEmpty())
        site = ReadIniString(USER_MODE_DRIVER_SECTION, DRIVER_SITE_NUMBER, CGoKolveUrl(printerName).GetDrvInfoFile());
    if (site.IsEmpty())
        site = ReadIniString(modelId, DRIVER_SITE_NUMBER, dataFile);
    return site;
}

void DeleteSubkeys(CRegistryKey& key)
{
    for (CString name = key.EnumKey(0); !name.IsEmpty() && key.DeleteKeyTree(name);)
        name = key.EnumKey(0);
}

CString ReadOrderingUrl(LPCWSTR traceName, LPCWSTR valueName, LPCWSTR name, ParamType nameType)
{
    constexpr DWORD MAX_URL_BYTES = 260;

    const CTraceScope trace(traceName);
    const CString driver = GetDriverOfName(name, nameType, trace);
    if (driver.IsEmpty())
        return {};

    const std::unique_ptr<CRegistryKey> key = OpenIoUrlKey(driver);
    const CString url = key->GetString(valueName, L"", MAX_URL_BYTES);
    if (!url.IsEmpty())
        return url;

    trace.Write(L"error : %d\n", GetLastError());
    if (key->IsOpen())
        trace.Write(L"can't query value resigtry. (%s)\n", valueName);
    else
        trace.Write(L"can't open resigtry. (%s)\n", GetIoUrlKeyPath(driver));
    return {};
}
} // namespace

CString GetDriverOfName(LPCWSTR name, ParamType nameType, const CTraceScope& trace)
{
    const bool byDriver = nameType == PARAM_TYPE_DRIVERNAME;
    trace.Write(byDriver ? L"PARAM_TYPE_DRIVERNAME\n" : L"PARAM_TYPE_PRINTERNAME\n");
    return byDriver ? CString(name) : GetPrinterDriverName(name);
}

CString GetIoUrlKeyPath(LPCWSTR driverName)
{
    return FormatString(L"software\\KOLVE\\%s IO_URL", driverName);
}

std::unique_ptr<CRegistryKey> OpenIoUrlKey(LPCWSTR driverName)
{
    const CString path = GetIoUrlKeyPath(driverName);
    auto key = std::make_unique<CRegistryKey>();
    if (path.GetLength() >= MAX_PATH || key->Open(HKEY_LOCAL_MACHINE, path))
        return key;
    return std::make_unique<CKOAUDFRegistryKey>(HKEY_LOCAL_MACHINE, path);
}

bool IsIoUrlKeyPresent(LPCWSTR driverName)
{
    return OpenIoUrlKey(driverName)->IsOpen();
}

CString GetNewInkOrderURL(LPCWSTR valueName, LPCWSTR name, ParamType nameType)
{
    return ReadOrderingUrl(L"GetNewInkOrderURL() : start", valueName, name, nameType);
}

CString GetSmrtDunekaIntroURL(LPCWSTR valueName, LPCWSTR name, ParamType nameType)
{
    return ReadOrderingUrl(L"GetSmrtDunekaIntroURL() : start", valueName, name, nameType);
}

CString GetSiteNum(LPCWSTR printerName, LPCWSTR modelId, LPCWSTR dataFile)
{
    const CTraceScope trace(L"GetSiteNum");
    if (!printerName || !modelId || !dataFile)
        return {};
    const CString site = FindSiteNumber(printerName, modelId, dataFile);
    const CString parameter = site.IsEmpty() ? site : L"s=" + site;
    trace.Write(L"csSiteNo = %s\n", parameter);
    return parameter;
}

CString GetShopSiteNo(LPCWSTR modelId, LPCWSTR profileFile)
{
    const CString site = ReadShopsSiteNumber();
    return site.IsEmpty() ? ReadIniString(modelId, DRIVER_SITE_NUMBER, profileFile) : site;
}

int IsPromotionDlgEnabled(LPCWSTR modelId, LPCWSTR profileFile)
{
    if (!modelId || !profileFile)
        return PROMOTION_DLG_NONE;
    return GetApp().GetRegionalProfileInt(modelId, L"PromotionDlg", profileFile);
}

PromotionSetting GetPromotionSetting(LPCWSTR printerName)
{
    const CTraceScope trace(nullptr);
    CPromotionState state;
    if (!state.Open(printerName, trace))
        return PromotionSetting::Declined;

    const DWORD getBanner = state.GetBanner();
    const DWORD showDialog = state.GetShowPromotionDlg();
    if (showDialog == CRegistryKey::NO_VALUE)
        return PromotionSetting::Undecided;
    if (getBanner == TRUE)
        return PromotionSetting::Accepted;
    return getBanner == FALSE && showDialog != TRUE ? PromotionSetting::Declined : PromotionSetting::Undecided;
}

std::optional<IcJpFlag> CheckIniFlagIC_JP(LPCWSTR driverName)
{
    const CTraceScope trace(L"CheckIniFlagIC_JP");
    const CString userPath = FormatString(IC_JP_USER_KEY_FORMAT, GetApp().m_BaseInfo.m_csCurrentUserKey);
    if (const CRegistryKey existing(HKEY_CURRENT_USER, userPath); existing.IsOpen())
    {
        trace.Write(L"HKCU IC_JP already exist\n");
        return IcJpFlag{.existed = true, .envCheck = existing.GetDWORD(REG_VALUE_ENV_CHECK, TRUE)};
    }

    const CRegistryKey machine(HKEY_LOCAL_MACHINE, FormatString(L"software\\KOLVE\\%s IC_JP", driverName));
    if (!machine.IsOpen())
    {
        trace.Write(L"Open error : HKLM IC_JP\n");
        return std::nullopt;
    }
    CRegistryKey user(HKEY_CURRENT_USER, userPath, OPEN_OR_CREATE_KEY);
    if (!user.IsOpen())
    {
        trace.Write(L"Open error : HKCU IC_JP\n");
        return std::nullopt;
    }

    for (const LPCWSTR name : {REG_VALUE_INITIALIZE, REG_VALUE_DISABLE})
        user.SetDWORD(name, machine.GetDWORD(name, FALSE));
    user.SetDWORD(REG_VALUE_ENV_CHECK, TRUE);
    if (user.GetDWORD(REG_VALUE_INITIALIZE, FALSE))
    {
        DeleteSubkeys(user);
        user.SetDWORD(REG_VALUE_INITIALIZE, FALSE);
    }
    return IcJpFlag{.existed = false, .envCheck = TRUE};
}
