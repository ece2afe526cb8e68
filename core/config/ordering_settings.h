// The settings behind ordering consumables and promoting the shop.
#pragma once

#include "core/base/registry_key.h"
#include "core/base/string.h"

#include <windows.h>

#include <memory>
#include <optional>

class CTraceScope;

// Values under a printer's per-user key.
constexpr wchar_t REG_VALUE_IO_ENABLE_POPUP[] = L"IoEnablePopup";
constexpr wchar_t REG_VALUE_GET_BANNER[] = L"SO_GetBanner";
constexpr wchar_t REG_VALUE_SHOW_PROMOTION_DLG[] = L"SO_ShowPromotionDlg";

// Under HKEY_LOCAL_MACHINE.
CString GetIoUrlKeyPath(LPCWSTR driverName);

// The driver's ordering key, open for reading: the machine's own, else the one that the usage-information library
// supplies. Never null; a key that did not open gives every default.
std::unique_ptr<CRegistryKey> OpenIoUrlKey(LPCWSTR driverName);

// Whether the driver is installed with ordering.
bool IsIoUrlKeyPresent(LPCWSTR driverName);

// What a name is of.
enum ParamType
{
    PARAM_TYPE_PRINTERNAME = 1,
    PARAM_TYPE_DRIVERNAME = 2,
};

// The driver that the name is of, or empty. Traces the kind of name.
CString GetDriverOfName(LPCWSTR name, ParamType nameType, const CTraceScope& trace);

// The key of the profile file, and of the driver information file, that holds a shop's site number.
constexpr wchar_t DRIVER_SITE_NUMBER[] = L"DunekaJpSiteNum";

// An address that the ordering key holds; empty when it is missing or has more than 129 characters. The two differ
// only in the trace.
CString GetNewInkOrderURL(LPCWSTR valueName, LPCWSTR name, ParamType nameType);
CString GetSmrtDunekaIntroURL(LPCWSTR valueName, LPCWSTR name, ParamType nameType);

// "s=" and the shop's site number, or empty.
CString GetSiteNum(LPCWSTR printerName, LPCWSTR modelId, LPCWSTR dataFile);

// The bare number, for the package pop-up. Unlike GetSiteNum it does not ask the driver information file.
CString GetShopSiteNo(LPCWSTR modelId, LPCWSTR profileFile);

constexpr int PROMOTION_DLG_NONE = 0;
constexpr int PROMOTION_DLG_FIRST = 1;
constexpr int PROMOTION_DLG_SECOND = 2;

// Which promotion dialog the model has in the application's region: its profile value "PromotionDlg".
int IsPromotionDlgEnabled(LPCWSTR modelId, LPCWSTR profileFile);

enum class PromotionSetting
{
    Declined = 0, // Also when the printer has no key.
    Accepted = 1,
    Undecided = 2,
};

PromotionSetting GetPromotionSetting(LPCWSTR printerName);

// The package pop-up's settings: a subkey of the application's per-user key, and two of its values.
constexpr wchar_t IC_JP_USER_KEY_FORMAT[] = L"%s\\IC_JP";
constexpr wchar_t REG_VALUE_DISABLE[] = L"Disable";
constexpr wchar_t REG_VALUE_ENV_CHECK[] = L"EnvCheck";

struct IcJpFlag
{
    bool existed; // False when the user's key has just been made.
    DWORD envCheck;
};

// Makes sure that the user has the package pop-up's key, copying the machine's template the first time.
// Nothing when the driver has no template or the key cannot be made.
std::optional<IcJpFlag> CheckIniFlagIC_JP(LPCWSTR driverName);
