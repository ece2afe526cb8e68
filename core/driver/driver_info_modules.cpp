#include "core/driver/driver_info_modules.h"

#include "core/base/library_loader.h"
#include "core/driver/driver_paths.h"
#include "core/driver/ini_file.h"
#include "core/driver/language_module.h"
#include "core/driver/printer_identity.h"
#include "core/driver/profile_language.h"
#include "core/printer/printer_handle.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

namespace
{

// Results of closing something without calling the module.
constexpr int NOT_BOUND = 0;
constexpr int NOTHING_OPEN = 1;

bool ExportsAll(HMODULE module, std::span<const char* const> names)
{
    return module && std::ranges::all_of(names, [&](const char* name) { return GetProcAddress(module, name); });
}

int CloseModuleHandle(KODM_CloseFn* close, HANDLE& handle)
{
    if (!close)
        return NOT_BOUND;
    return handle ? close(std::exchange(handle, nullptr)) : NOTHING_OPEN;
}

} // namespace

CKodmModule::CKodmModule(LPCWSTR driver, LPCWSTR model, LPCWSTR printer, LPCWSTR)
    : m_csDriver(driver), m_csModel(model), m_csPrinter(printer),
      m_hModule(LoadDriverLibrary(GetInstallPath(driver, model, printer) + L"koset32.dll"))
{
    m_bLoaded = BindFunctions();
}

CKodmModule::~CKodmModule()
{
    DeleteDC();
    Close();
}

bool CKodmModule::BindFunctions()
{
    const HMODULE module = m_hModule.get();
    return ExportsAll(module, KODM_EXPORTS) && BindExport(module, "KODM_Close", m_pfnClose) &&
           BindExport(module, "KODM_DeleteDC", m_pfnDeleteDC);
}

int CKodmModule::Close()
{
    return CloseModuleHandle(m_pfnClose, m_hOpen);
}

int CKodmModule::DeleteDC()
{
    const HDC dc = std::exchange(m_hDC, nullptr);
    if (!m_pfnDeleteDC)
        return NOT_BOUND;
    return m_hOpen && dc ? m_pfnDeleteDC(m_hOpen, dc) : NOTHING_OPEN;
}

CString CKodmModule::GetHelpFilePath(LPCWSTR profileFile) const
{
    const CString key = GetLanguageProfileStringChecked(L"VifHelpFile", profileFile);
    if (!key.IsEmpty())
    {
        const CString path = CMultiLangCtrl(m_csPrinter, m_csDriver, m_csModel).GetHelpPath(key);
        if (!path.IsEmpty())
            return path;

        const CString name = ReadIniString(COMMON_DRIVER_SECTION, key, GetDriverDataFile(m_csPrinter));
        if (!name.IsEmpty())
            return GetInstallPath(m_csDriver, m_csModel, m_csPrinter) + name;
    }

    const auto driver = GetDriverInfo3(CPrinterHandle(m_csPrinter).Get());
    return driver ? driver->pHelpFile : L"";
}

CKodi2Module::CKodi2Module(LPCWSTR driver, LPCWSTR model, LPCWSTR printer, LPCWSTR port)
    : m_csPrinter(printer), m_csPort(port)
{
    const CString name = ReadIniString(L"ExportAPI", L"KODI2Module32", GetDriverDataFile(printer));
    if (!name.IsEmpty())
        m_hModule = LoadDriverLibrary(GetInstallPath(driver, model, printer) + name);
    m_bLoaded = BindFunctions();
}

CKodi2Module::~CKodi2Module()
{
    Close();
}

bool CKodi2Module::BindFunctions()
{
    const HMODULE module = m_hModule.get();
    return ExportsAll(module, KODI2_EXPORTS) && BindExport(module, "KODI2_OpenW", m_pfnOpen) &&
           BindExport(module, "KODI2_Close", m_pfnClose) &&
           BindExport(module, "KODI2_GetRscStringW", m_pfnGetRscString);
}

int CKodi2Module::Open()
{
    if (!m_pfnOpen || (m_hOpen && Close() == 0))
        return KODI2_ERROR;
    return m_pfnOpen(m_csPrinter, m_csPort, 0, &m_hOpen);
}

int CKodi2Module::Close()
{
    return CloseModuleHandle(m_pfnClose, m_hOpen);
}

CString CKodi2Module::GetRscString(DWORD number)
{
    if (Open() != KODI2_SUCCESS)
        return {};

    DWORD size = 0;
    const auto ask = [&](LPWSTR buffer) {
        return m_pfnGetRscString(m_hOpen, KODI2_RSC_KIND, KODI2_RSC_PAPER_SIZE, number, buffer, &size);
    };
    ask(nullptr);
    std::wstring text(size, L'\0');
    text.push_back(L'\0');
    const bool found = size != 0 && ask(text.data()) == KODI2_SUCCESS;

    Close();
    return found ? text.c_str() : L"";
}
