#include "core/driver/url_redirect.h"

#include "core/base/library_loader.h"
#include "core/base/paths.h"
#include "core/driver/ini_file.h"
#include "core/driver/printer_identity.h"
#include "core/log/trace.h"
#include "core/printer/printer_handle.h"

#include <cwchar>
#include <memory>
#include <string>

namespace
{

// An address that the module allocated, released the way the module wants.
struct ModuleUrlDeleter
{
    HMODULE module;

    void operator()(LPWSTR url) const
    {
        if (const auto release = GetExport<UL_freeWFn*>(module, "UL_freeW"))
            release(url);
        else
            GlobalFree(url);
    }
};

// In bytes, with the terminator.
int ReportSize(const std::wstring& url, CTraceScope& trace)
{
    const int size = static_cast<int>((url.size() + 1) * sizeof(wchar_t));
    trace.Write(L"nSize = %d\n", size);
    return size;
}

} // namespace

CGoKolveUrl::CGoKolveUrl(LPCWSTR printer) : m_csPrinterName(printer)
{
    ReadModelName();
}

bool CGoKolveUrl::ReadModelName()
{
    const auto driver = GetDriverInfo2(CPrinterHandle(m_csPrinterName).Get());
    if (!driver)
        return false;
    m_csDrvInfoFile = driver->pDataFile;

    CString model = ReadIniString(COMMON_DRIVER_SECTION, L"ModelName", m_csDrvInfoFile);
    if (model.IsEmpty())
        model = ReadIniString(driver->pName, L"DeviceName", m_csDrvInfoFile);
    if (model.IsEmpty())
        return false;

    m_csModelName = model;
    return true;
}

CString CGoKolveUrl::GetModulePath() const
{
    const CString infoFile = GetDriverDataFile(m_csPrinterName);
    CString name = ReadIniString(USER_MODE_DRIVER_SECTION, L"GoKolveModuleI32", infoFile);
    if (name.IsEmpty())
        name = ReadIniString(COMMON_DRIVER_SECTION, L"GoKolveModule", infoFile);
    return name.IsEmpty() ? name : FolderOfPath(infoFile) + name;
}

std::wstring CGoKolveUrl::QueryUrl(LPCWSTR additional, DWORD category, CTraceScope& trace)
{
    if (m_csPrinterName.IsEmpty() || !ReadModelName())
        return {};
    const CString path = GetModulePath();
    if (path.IsEmpty())
        return {};
    trace.Write(L"csGoKolveDll = %s\n", path);
    const UniqueModule module = LoadDriverLibrary(path);
    if (!module)
        return {};

    LPWSTR address = nullptr;
    int length = 0;
    if (const auto byPrinter = GetExport<UL_GetURLFn*>(module.get(), "UL_GetURL2W"))
    {
        length = byPrinter(category, m_csPrinterName, additional, &address);
        trace.Write(L"Call UL_GetURL2\n");
    }
    else if (const auto byModel = GetExport<UL_GetURLFn*>(module.get(), "UL_GetURLW"))
    {
        length = byModel(category, m_csModelName, additional, &address);
        trace.Write(L"Call UL_GetURL\n");
    }
    else
        return {};
    const std::unique_ptr<wchar_t, ModuleUrlDeleter> owner(address, {module.get()});

    std::wstring url;
    if (address && length > 0)
        url.assign(address, wcsnlen(address, length));
    trace.Write(L"lpURLPtr = %s\n", url.c_str());
    trace.Write(L"nUrlSize = %d\n", length);
    return url;
}

GoKolveResult CGoKolveUrl::GetGoKolveUrl(LPWSTR buffer, LPCWSTR additional, DWORD category, int& size)
{
    CTraceScope trace(L"CGoKolveUrl::GetGoKolveUrl");
    const std::wstring url = QueryUrl(additional, category, trace);
    if (url.empty())
        return GOKOLVE_FAILED;

    const int capacity = buffer ? size : 0;
    size = ReportSize(url, trace);
    if (size > capacity)
        return GOKOLVE_BUFFER_TOO_SMALL;
    wcscpy(buffer, url.c_str());
    return GOKOLVE_OK;
}

GoKolveResult CGoKolveUrl::GetGoKolveUrl2(CString& url, LPCWSTR additional, DWORD category, int& size)
{
    CTraceScope trace(L"CGoKolveUrl::GetGoKolveUrl2");
    const std::wstring found = QueryUrl(additional, category, trace);
    if (found.empty())
        return GOKOLVE_FAILED;

    url = found.c_str();
    size = ReportSize(found, trace);
    return GOKOLVE_OK;
}
