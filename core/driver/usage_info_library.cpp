#include "core/driver/usage_info_library.h"

#include "core/base/library_loader.h"
#include "core/base/os_version.h"
#include "core/driver/driver_files.h"
#include "core/driver/ini_file.h"
#include "core/printer/printer_handle.h"

#include <algorithm>

namespace
{

constexpr wchar_t DEFAULT_LIBRARY_NAME[] = L"K_JUSG01.DLL";
constexpr DWORD LIBRARY_NAME_CAPACITY = 64;

// Apart from the loader, because the application object, which outlives the loader, closes the routing once more.
std::atomic<bool> g_bRouting = false;

bool HasOrdinal(HMODULE module, WORD ordinal)
{
    return GetProcAddress(module, MAKEINTRESOURCEA(ordinal)) != nullptr;
}

LPCWSTR NullIfEmpty(LPCWSTR text)
{
    return IsNullOrEmpty(text) ? nullptr : text;
}

// The path of the library, from each of the things that a caller may know.
class CKOAUDFPathFinderW
{
public:
    static CString ByPrinter(LPCWSTR printerName)
    {
        const CPrinterHandle printer(printerName);
        const auto driver = GetDriverInfo3(printer.Get());
        return driver ? ByDriverInfo(*driver.get()) : ByFiles({});
    }

    static CString ByDriver(LPCWSTR driverName)
    {
        for (const DRIVER_INFO_2W& driver : EnumDriverInfo2())
        {
            if (lstrcmpiW(driver.pName, driverName) == 0)
                return ByDriverInfo(driver);
        }
        return ByFiles({});
    }

    static CString ByInfFile(LPCWSTR infoFile) { return ByFiles({{}, DirectoryOf(infoFile), infoFile}); }
    static CString ByPath(LPCWSTR libraryPath) { return libraryPath; }

private:
    template <class DriverInfo>
    static CString ByDriverInfo(const DriverInfo& driver)
    {
        return ByFiles({driver.pName, DirectoryOf(driver.pDriverPath), driver.pDataFile});
    }

    static CString ByFiles(const DriverFiles& files)
    {
        const CString name = ReadIniString(COMMON_DRIVER_SECTION, L"KOAUDF01", files.infoFile, LIBRARY_NAME_CAPACITY);
        return files.PathOf(name.IsEmpty() ? CString(DEFAULT_LIBRARY_NAME) : name);
    }
};

bool StartKOAUDF(KOAUDFKind kind, LPCWSTR name)
{
    switch (kind)
    {
    case KOAUDF_BY_PRINTER:
        return StartKOAUDFByPrinter(name);
    case KOAUDF_BY_DRIVER:
        return StartKOAUDFByDriver(name);
    case KOAUDF_BY_INF_FILE:
        return StartKOAUDFByInfFile(name);
    case KOAUDF_BY_PATH:
        return StartKOAUDFByPath(name);
    }
    return false;
}

} // namespace

CKOAUDFBinder::CKOAUDFBinder(UniqueModule module) : m_hModule(std::move(module))
{
    const auto has = [&](WORD ordinal) { return HasOrdinal(m_hModule.get(), ordinal); };
    const auto bind = [&](WORD ordinal, auto& function) {
        return BindExport(m_hModule.get(), MAKEINTRESOURCEA(ordinal), function);
    };

    CKOAUDFFuncTableW wide;
    if (!bind(KOAUDF_ORDINAL_CREATE_KEY, wide.createKey) || !bind(KOAUDF_ORDINAL_OPEN_KEY, wide.openKey) ||
        !bind(KOAUDF_ORDINAL_QUERY_VALUE, wide.queryValue) || !bind(KOAUDF_ORDINAL_SET_VALUE, wide.setValue) ||
        !std::ranges::all_of(KOAUDF_UNCALLED_WIDE_ORDINALS, has))
        return;

    m_wide = wide;
    if (has(KOAUDF_UNCALLED_SECOND_ORDINAL))
        bind(KOAUDF_ORDINAL_CLOSE_KEY, m_second.closeKey);
}

LONG CKOAUDFBinder::KOAUDFRegCreateKeyEx(HKEY root, LPCWSTR subkey, LPWSTR className, REGSAM access, HKEY* key,
                                         DWORD* disposition) const
{
    if (!m_wide.createKey)
        return ERROR_INVALID_ACCESS;
    return m_wide.createKey(root, NullIfEmpty(subkey), 0, className, 0, access, nullptr, key, disposition);
}

LONG CKOAUDFBinder::KOAUDFRegOpenKeyEx(HKEY root, LPCWSTR subkey, REGSAM access, HKEY* key) const
{
    return m_wide.openKey ? m_wide.openKey(root, NullIfEmpty(subkey), 0, access, key) : ERROR_INVALID_ACCESS;
}

LONG CKOAUDFBinder::KOAUDFRegQueryValueEx(HKEY key, LPCWSTR name, void* data, DWORD* size) const
{
    if (!m_wide.queryValue)
        return ERROR_INVALID_ACCESS;
    DWORD type = REG_NONE;
    return m_wide.queryValue(key, name, nullptr, &type, static_cast<BYTE*>(data), size);
}

LONG CKOAUDFBinder::KOAUDFRegSetValueEx(HKEY key, LPCWSTR name, DWORD type, const void* data, DWORD size) const
{
    if (!m_wide.setValue)
        return ERROR_INVALID_ACCESS;
    return m_wide.setValue(key, name, 0, type, static_cast<const BYTE*>(data), size);
}

LONG CKOAUDFBinder::KOAUDFRegCloseKey(HKEY key) const
{
    return m_second.closeKey ? m_second.closeKey(key) : ERROR_INVALID_ACCESS;
}

CKOAUDFLoader::~CKOAUDFLoader()
{
    g_bRouting = false;
}

bool CKOAUDFLoader::Load(LPCWSTR name, CString (*findPath)(LPCWSTR))
{
    if (!name || !IsWin2000OrLater())
        return false;
    if (GetLibrary())
        return true;

    UniqueModule module = LoadDriverLibrary(findPath(name));
    if (!module)
        return false;
    m_pLibrary = std::make_shared<const CKOAUDFBinder>(std::move(module));
    return true;
}

bool CKOAUDFLoader::LoadByPrinter(LPCWSTR printerName)
{
    return Load(printerName, CKOAUDFPathFinderW::ByPrinter);
}

bool CKOAUDFLoader::LoadByDriver(LPCWSTR driverName)
{
    return Load(driverName, CKOAUDFPathFinderW::ByDriver);
}

bool CKOAUDFLoader::LoadByInfFile(LPCWSTR infoFile)
{
    return Load(infoFile, CKOAUDFPathFinderW::ByInfFile);
}

bool CKOAUDFLoader::LoadByPath(LPCWSTR libraryPath)
{
    return Load(libraryPath, CKOAUDFPathFinderW::ByPath);
}

void CKOAUDFLoader::Unload()
{
    m_pLibrary.store(nullptr);
}

bool StartKOAUDFByPrinter(LPCWSTR printerName)
{
    return GetKOAUDFLoader().LoadByPrinter(printerName);
}

bool StartKOAUDFByDriver(LPCWSTR driverName)
{
    return GetKOAUDFLoader().LoadByDriver(driverName);
}

bool StartKOAUDFByInfFile(LPCWSTR infoFile)
{
    return GetKOAUDFLoader().LoadByInfFile(infoFile);
}

bool StartKOAUDFByPath(LPCWSTR libraryPath)
{
    return GetKOAUDFLoader().LoadByPath(libraryPath);
}

void StopKOAUDF()
{
    GetKOAUDFLoader().Unload();
}

KOAUDFResult KOAUDFRegistry::Initialize(KOAUDFKind kind, LPCWSTR name)
{
    if (GetRoute())
        return KOAUDF_ON;
    if (!IsWin2000OrLater())
        return KOAUDF_OLD_SYSTEM;
    if (!StartKOAUDF(kind, name))
        return KOAUDF_FAILED;
    g_bRouting = true;
    return KOAUDF_ON;
}

void KOAUDFRegistry::Close()
{
    if (g_bRouting.exchange(false))
        StopKOAUDF();
}

std::shared_ptr<const CKOAUDFBinder> KOAUDFRegistry::GetRoute()
{
    return g_bRouting ? GetKOAUDFLoader().GetLibrary() : nullptr;
}
