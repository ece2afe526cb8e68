#include "core/driver/driver_paths.h"

#include "core/base/paths.h"
#include "core/driver/dat_reader.h"
#include "core/driver/ini_file.h"
#include "core/driver/language_module.h"
#include "core/driver/printer_identity.h"
#include "core/driver/profile_language.h"
#include "core/log/append_log.h"

#include <optional>

namespace
{

constexpr wchar_t PROFILE_KEY[] = L"Software\\KOLVE\\WMX3\\Profile";
constexpr wchar_t RUNNER_PROGRAM[] = L"K_WRUN02.EXE";

CString IfItFits(const CString& path)
{
    return path.GetLength() < MAX_PATH ? path : CString();
}

// The install-definition file of one driver, reached by printer handle, printer name or driver name.
class CDriverDefinition
{
public:
    CDriverDefinition(LPCWSTR driver, LPCWSTR model, LPCWSTR printer, std::optional<HANDLE> handle = std::nullopt)
        : m_csDriver(driver), m_csModel(model), m_csPrinter(printer), m_handle(handle)
    {
    }

    CString DriverKeyString(LPCWSTR valueName) const { return ReadString(DriverKey(), valueName); }

    DWORD KxapiVersion() const
    {
        const DWORD version = ReadDword(DriverKey(), L"KXAPI_VERSION");
        return version == DAT_NO_VALUE ? 0 : version;
    }

    CString InstallPath() const
    {
        CString folder = DriverKeyString(L"InstallPath");
        if (folder.Right(1) == L"\\")
            folder = folder.Left(folder.GetLength() - 1);
        return IsFileExist(folder) ? IfItFits(folder + L"\\") : CString();
    }

    // The path has two backslashes ahead of the name, which Windows reads as one.
    CString InInstallFolder(const CString& fileName) const
    {
        const CString folder = fileName.IsEmpty() ? CString() : InstallPath();
        return folder.IsEmpty() ? folder : IfItFits(FormatString(L"%s\\%s", folder, fileName));
    }

    CString InstallFilePath(LPCWSTR valueName, LPCWSTR defaultFile) const
    {
        // A relative value would let the current directory decide which program is started.
        const CString named = DriverKeyString(valueName);
        if (IsAbsolutePath(named) && IsFileExist(named))
            return named;

        const CString fallback = InInstallFolder(defaultFile);
        return IsFileExist(fallback) ? fallback : CString();
    }

    CString ProfilePath() const
    {
        const CString path = InstallFilePath(L"Profile", nullptr);
        return path.IsEmpty() ? ReadString(PROFILE_KEY, m_csModel) : path;
    }

    CString LibraryPath(const CString& fileName) const
    {
        if (fileName.IsEmpty())
            return {};
        const CString folder = InstallPath();
        return IfItFits((folder.IsEmpty() ? CString(L".\\") : folder) + fileName);
    }

    CString ModelLibraryPath(LPCWSTR profileKey) const
    {
        return LibraryPath(ReadIniString(m_csModel, profileKey, ProfilePath()));
    }

private:
    CString DriverKey() const { return m_csDriver.IsEmpty() ? CString() : IfItFits(GetDriverKey(m_csDriver)); }

    CString ReadString(const CString& key, const CString& valueName) const
    {
        if (m_csDriver.IsEmpty() || m_csModel.IsEmpty())
            return {};
        if (m_csPrinter.IsEmpty())
            return IfItFits(CDatReader::GetPrivateRegStringByDriver(m_csDriver, key, valueName));
        if (m_handle)
            return IfItFits(CDatReader::GetPrivateRegStringByHandle(*m_handle, m_csPrinter, key, valueName));
        return IfItFits(CDatReader::GetPrivateRegString(m_csPrinter, key, valueName));
    }

    DWORD ReadDword(const CString& key, const CString& valueName) const
    {
        if (m_csPrinter.IsEmpty())
            return CDatReader::GetPrivateRegDwordByDriver(m_csDriver, key, valueName);
        if (m_handle)
            return CDatReader::GetPrivateRegDwordByHandle(*m_handle, m_csPrinter, key, valueName);
        return CDatReader::GetPrivateRegDword(m_csPrinter, key, valueName);
    }

    CString m_csDriver;
    CString m_csModel;
    CString m_csPrinter;
    std::optional<HANDLE> m_handle;
};

CString GetLanguageModuleResPath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer)
{
    const CString path = CMultiLangCtrl(printer, driver, model).GetUiResourcePath();
    if (path.IsEmpty())
        return {};

    WriteAppendLogStr(L"GetUiResourcePath", path);
    if (IsFileExist(path))
        return path;
    WriteAppendLog(L"error : UiResourcePath is not exist");
    return {};
}

} // namespace

bool IsFileExist(LPCWSTR path)
{
    WIN32_FIND_DATAW found;
    return !IsNullOrEmpty(path) && UniqueFind(FindFirstFileW(path, &found));
}

CString GetDriverKey(LPCWSTR driver)
{
    return L"Software\\KOLVE\\WMX3\\Driver\\" + CString(driver);
}

CString GetDriverKeyString(LPCWSTR valueName, LPCWSTR driver, LPCWSTR model, LPCWSTR printer)
{
    return CDriverDefinition(driver, model, printer).DriverKeyString(valueName);
}

CString GetDriverKeyStringByHandle(HANDLE handle, LPCWSTR valueName, LPCWSTR driver, LPCWSTR model, LPCWSTR printer)
{
    return CDriverDefinition(driver, model, printer, handle).DriverKeyString(valueName);
}

DWORD GetKxapiVersion(LPCWSTR driver, LPCWSTR printer)
{
    const CString name = IsNullOrEmpty(driver) ? GetPrinterDriverName(printer) : CString(driver);
    return CDriverDefinition(name, nullptr, printer).KxapiVersion();
}

DWORD GetKxapiVersionByHandle(HANDLE handle, LPCWSTR driver, LPCWSTR printer)
{
    const CString name = IsNullOrEmpty(driver) ? GetPrinterDriverNameByHandle(handle) : CString(driver);
    return CDriverDefinition(name, nullptr, printer, handle).KxapiVersion();
}

CString GetInstallPath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer)
{
    return CDriverDefinition(driver, model, printer).InstallPath();
}

CString GetInstallPathByHandle(HANDLE handle, LPCWSTR driver, LPCWSTR model, LPCWSTR printer)
{
    return CDriverDefinition(driver, model, printer, handle).InstallPath();
}

CString GetInstallFilePath(LPCWSTR valueName, LPCWSTR defaultFile, LPCWSTR driver, LPCWSTR model, LPCWSTR printer)
{
    return CDriverDefinition(driver, model, printer).InstallFilePath(valueName, defaultFile);
}

CString GetInstallFilePathByHandle(HANDLE handle, LPCWSTR valueName, LPCWSTR defaultFile, LPCWSTR driver, LPCWSTR model,
                                   LPCWSTR printer)
{
    return CDriverDefinition(driver, model, printer, handle).InstallFilePath(valueName, defaultFile);
}

CString GetProfilePath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer)
{
    return CDriverDefinition(driver, model, printer).ProfilePath();
}

CString GetProfilePathByHandle(HANDLE handle, LPCWSTR driver, LPCWSTR model, LPCWSTR printer)
{
    return CDriverDefinition(driver, model, printer, handle).ProfilePath();
}

CString GetPrnDllPath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer)
{
    return CDriverDefinition(driver, model, printer).ModelLibraryPath(L"PrnDll");
}

CString GetBmpResPath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer)
{
    return CDriverDefinition(driver, model, printer).ModelLibraryPath(L"BmpDll");
}

CString GetBmpResPathByHandle(HANDLE handle, LPCWSTR driver, LPCWSTR model, LPCWSTR printer)
{
    return CDriverDefinition(driver, model, printer, handle).ModelLibraryPath(L"BmpDll");
}

CString GetResPath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer)
{
    WriteAppendLog(L"GetResPath()");
    const CString path = GetLanguageModuleResPath(driver, model, printer);
    if (!path.IsEmpty())
        return path;

    const CDriverDefinition definition(driver, model, printer);
    return definition.LibraryPath(GetLanguageProfileString(L"ResDll", definition.ProfilePath()));
}

CString GetWmxSrvPath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer)
{
    const CDriverDefinition definition(driver, model, printer);
    const CString name = definition.DriverKeyString(L"WMXSRV_NAME");
    return definition.InInstallFolder(name.IsEmpty() ? CString(L"K_WAGT01.EXE") : name);
}

CString GetWmxSrvKxPath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer)
{
    const CDriverDefinition definition(driver, model, printer);
    return definition.InInstallFolder(definition.DriverKeyString(L"WMXSRV_KXNAME"));
}

CString GetTrayIconExePath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer)
{
    return GetInstallFilePath(L"K_WICN", L"K_WICO02.EXE", driver, model, printer);
}

CString GetRunnerExePath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer)
{
    return GetInstallFilePath(L"K_WRUN", RUNNER_PROGRAM, driver, model, printer);
}

CString GetEnvExePath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer)
{
    return GetInstallFilePath(L"K_WENV", RUNNER_PROGRAM, driver, model, printer);
}

CString GetReceiverExePath(LPCWSTR driver, LPCWSTR model, LPCWSTR printer)
{
    return GetInstallFilePath(L"K_WRCV", nullptr, driver, model, printer);
}
