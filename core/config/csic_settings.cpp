#include "core/config/csic_settings.h"

#include "core/app/app.h"
#include "core/driver/driver_paths.h"
#include "core/driver/ini_file.h"
#include "core/driver/language_module.h"
#include "core/driver/profile_language.h"
#include "core/driver/url_redirect.h"

bool JudgesCartridgesItself()
{
    constexpr int FIRST_JUDGING_MODEL_YEAR = 12;
    return GetApp().m_nModelYear >= FIRST_JUDGING_MODEL_YEAR;
}

bool IsCsicInfoDlgEnabled(LPCWSTR section, LPCWSTR profileFile)
{
    return ReadIniInt(section, L"CsicInfoDlg", TRUE, profileFile) != FALSE;
}

CString GetVifCsicHelp(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId, LPCWSTR profileFile)
{
    if (!profileFile)
        return {};
    // The profile holds only the key under which the driver names the file.
    const CString key = GetLanguageProfileStringChecked(L"VifCsicHelp", profileFile);
    if (key.IsEmpty())
        return {};

    const CMultiLangCtrl languageModule(printerName, driverName, modelId);
    if (languageModule.IsInitialized())
        return languageModule.GetHelpPath(key);

    const CString file = ReadIniString(COMMON_DRIVER_SECTION, key, CGoKolveUrl(printerName).GetDrvInfoFile());
    return file.IsEmpty() ? CString() : GetInstallPath(driverName, modelId, printerName) + file;
}
