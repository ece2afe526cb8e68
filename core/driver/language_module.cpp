/*
 * Loads a driver's language module for one printer and asks it for paths, ink names, addresses and
 * short texts. Initialize reads the module's name from the driver information file, loads it from
 * the install folder, binds its functions and obtains a context handle. The queries go through
 * LMWGetLibraryPath or LMWGetInformation, which do not call the module without that handle.
 * Release gives the handle back before it unloads the library.
 */
#include "core/driver/language_module.h"

#include "core/base/library_loader.h"
#include "core/driver/driver_paths.h"
#include "core/driver/ini_file.h"
#include "core/log/append_log.h"

#include <string>
#include <utility>

namespace
{

// Sizes that the two texts usually fit, with the terminator.
constexpr DWORD RID_CAPACITY = 3;
constexpr DWORD REGION_CAPACITY = 2;

// Differs from LMW_SUCCESS and LMW_ERROR_BUFFER, so AskForText returns an empty text and does not
// ask again.
constexpr int NOT_INITIALIZED = 0;

// Writes an operation's start and end to the append log.
class CLoggedOperation
{
public:
    explicit CLoggedOperation(LPCWSTR name) : m_csEnd(CString(name) + L" End")
    {
        WriteAppendLog(CString(name) + L" Start");
    }
    ~CLoggedOperation() { WriteAppendLog(m_csEnd); }

private:
    CString m_csEnd;
};

// Asks with a buffer of `size` characters (none for 0), and again with a larger one when the module wants that.
template <class Ask>
CString AskForText(DWORD size, Ask ask)
{
    std::wstring text(size, L'\0');
    int result = ask(size != 0 ? text.data() : nullptr, &size);
    // By now `size` holds what the module needs. A buffer of 2 for a text of 4 characters makes it
    // 5, and the second call gets that many. The cast rejects 0 and sizes that read as negative; a
    // second refusal gives an empty text.
    if (result == LMW_ERROR_BUFFER && static_cast<int>(size) > 0)
    {
        text.assign(size, L'\0');
        result = ask(text.data(), &size);
    }
    return result == LMW_SUCCESS ? text.c_str() : L"";
}

CString GetCommonPath(const CLmw& module, LPCWSTR key)
{
    std::wstring path(MAX_PATH, L'\0');
    const int result = module.LMWGetLibraryPath(COMMON_DRIVER_SECTION, key, path.data(), MAX_PATH);
    return result == LMW_SUCCESS ? path.c_str() : L"";
}

} // namespace

CLmw::CLmw(LPCWSTR printer, LPCWSTR driver, LPCWSTR model)
{
    const CLoggedOperation log(L"CLmw::CLmw");
    Initialize(printer, driver, model);
}

CLmw::~CLmw()
{
    const CLoggedOperation log(L"CLmw::~CLmw");
    Release();
}

bool CLmw::Initialize(LPCWSTR printer, LPCWSTR driver, LPCWSTR model)
{
    const CLoggedOperation log(L"CLmw::Initialize");
    if (m_hModule)
        Release();
    m_csPrinter = printer;
    m_csDriver = driver;

    // Has to come before LMWInitialize, whose block carries both this file name and the printer
    // handle that GetVifName opens.
    m_csVif = GetVifName(printer);
    const CString name = GetVifDriverDataStr(COMMON_DRIVER_SECTION, L"LMWModule", m_csVif);
    if (name.IsEmpty())
        return false;

    m_hModule = LoadDriverLibrary(GetInstallPath(driver, model, printer) + name);
    if (!m_hModule)
        return false;

    // Binding comes first because LMWInitialize calls through a bound pointer. The driver form is
    // tried only when the printer form fails. If both fail, the library stays loaded without a
    // context, and the queries answer LMW_ERROR.
    m_bInit = GetProcAddress() &&
              (LMWInitialize(LMW_INIT_PRINTER) == LMW_SUCCESS || LMWInitialize(LMW_INIT_DRIVER) == LMW_SUCCESS);
    return m_bInit;
}

void CLmw::Release()
{
    const CLoggedOperation log(L"CLmw::Release");
    CloseAppendLog();
    LMWUnInitialize();
    m_bInit = false;
    // Unloading comes last because LMWUnInitialize runs code in the library. The bound pointers
    // are not cleared; the null m_hLmw keeps the queries from using them.
    m_hModule.reset();
}

CString CLmw::GetVifName(LPCWSTR printer)
{
    const CLoggedOperation log(L"CLmw::GetVifName");
    if (!m_Printer && !IsNullOrEmpty(printer))
        m_Printer.Open(printer);

    // Without driver information the name is empty, which ReadIniString takes as a missing value,
    // so Initialize returns false.
    const auto driver = GetDriverInfo2(m_Printer.Get());
    return driver ? driver->pDataFile : L"";
}

CString CLmw::GetVifDriverDataStr(LPCWSTR section, LPCWSTR key, LPCWSTR file)
{
    const CLoggedOperation log(L"CLmw::GetVifDriverDataStr");
    return ReadIniString(section, key, file);
}

bool CLmw::GetProcAddress()
{
    const CLoggedOperation log(L"CLmw::GetProcAddress");
    const HMODULE module = m_hModule.get();
    // Stops at the first export that cannot be bound; a module that lacks one is not used at all.
    return BindExport(module, "LMWInitialize", m_pfnInitialize) &&
           BindExport(module, "LMWUnInitialize", m_pfnUnInitialize) &&
           BindExport(module, "LMWGetLibraryPath", m_pfnGetLibraryPath) &&
           BindExport(module, "LMWGetInformation", m_pfnGetInformation);
}

int CLmw::LMWInitialize(LmwInitKind kind)
{
    const CLoggedOperation log(L"CLmw::LMWInitialize");

    // The driver's block is the beginning of the printer's, so one serves both kinds.
    const LmwPrinterInit block{{m_csDriver, m_csVif, LMW_USER_LANGUAGE, 0}, 0, m_csPrinter, m_Printer.Get()};
    // The member is set only on success, so a failed first attempt leaves no handle behind for the
    // second.
    HANDLE context = nullptr;
    const int result = m_pfnInitialize(kind, &block, &context);
    if (result == LMW_SUCCESS)
        m_hLmw = context;
    return result;
}

int CLmw::LMWUnInitialize()
{
    const CLoggedOperation log(L"CLmw::LMWUnInitialize");
    // Clearing the member along with the call means that a second Release, such as the
    // destructor's after an explicit one, does not pass the same handle again.
    return m_hLmw ? m_pfnUnInitialize(std::exchange(m_hLmw, nullptr)) : LMW_ERROR;
}

int CLmw::LMWGetLibraryPath(LPCWSTR section, LPCWSTR key, LPWSTR path, DWORD size) const
{
    const CLoggedOperation log(L"CLmw::LMWGetLibraryPath");
    if (!m_hLmw || !section || !key || !path || size == 0)
        return LMW_ERROR;
    return m_pfnGetLibraryPath(m_hLmw, section, key, path, size);
}

int CLmw::LMWGetInformation(DWORD kind, const void* input, DWORD inputSize, void* output, DWORD* outputSize) const
{
    const CLoggedOperation log(L"CLmw::LMWGetInformation");
    // `output` may be null: AskForText asks that way to learn the size.
    if (!m_hLmw || !outputSize)
        return LMW_ERROR;
    return m_pfnGetInformation(m_hLmw, kind, input, inputSize, output, outputSize);
}

LANGID CLmw::GetLanguageId() const
{
    const DWORD selector = LMW_VALUE_LANGUAGE_ID;
    DWORD language = 0;
    // Announces two bytes although the variable has four; they land in its low word, which LOWORD
    // reads.
    DWORD size = sizeof(LANGID);
    const int result = LMWGetInformation(LMW_INFO_VALUE, &selector, sizeof selector, &language, &size);
    return result == LMW_SUCCESS ? LOWORD(language) : 0;
}

CString CMultiLangCtrl::GetUiResourcePath() const
{
    const CLoggedOperation log(L"CMultiLangCtrl::GetUiResourcePath");
    return GetCommonPath(*this, L"WMXUIRESModule");
}

CString CMultiLangCtrl::GetHelpPath(LPCWSTR key) const
{
    const CLoggedOperation log(L"CMultiLangCtrl::GetHelpPath");
    return GetCommonPath(*this, key);
}

std::optional<CString> CMultiLangCtrl::GetInkCode(LPCWSTR colorKey, DWORD capacity) const
{
    const CLoggedOperation log(L"CMultiLangCtrl::GetInkCode");
    std::wstring text(capacity, L'\0');
    // The key's length is given in characters, 2 for "BK", while GetUrl and GetLanguageId pass
    // sizes in bytes. There is one attempt only, so a name that does not fit gives nothing.
    if (!colorKey ||
        LMWGetInformation(LMW_INFO_INK_CODE, colorKey, lstrlenW(colorKey), text.data(), &capacity) != LMW_SUCCESS)
        return std::nullopt;
    return CString(text.c_str());
}

CString CMultiLangCtrl::GetUrl(LPCWSTR keyPath, LPCWSTR valueName, DWORD capacity) const
{
    const CLoggedOperation log(L"CMultiLangCtrl::GetUrl");
    if (!keyPath || !valueName)
        return {};

    const LmwUrlQuery query{keyPath, valueName};
    // Starting from 0 makes the first call a pure question for the size.
    const CString url = AskForText(
        0, [&](LPWSTR text, DWORD* size) { return LMWGetInformation(LMW_INFO_URL, &query, sizeof query, text, size); });
    // The length excludes the terminator: with the default of 260, an address of 259 characters is
    // returned and one of 260 gives an empty text, not a cut one.
    return static_cast<DWORD>(url.GetLength()) < capacity ? url : CString();
}

int CMultiLangCtrl::GetRID(LPWSTR buffer, DWORD* size) const
{
    const CLoggedOperation log(L"CMultiLangCtrl::GetRID");
    // LMWGetInformation would answer LMW_ERROR without a module; the check here makes that 0.
    return IsInitialized() && size ? LMWGetInformation(LMW_INFO_RID, nullptr, 0, buffer, size) : NOT_INITIALIZED;
}

int CMultiLangCtrl::GetREGION(LPWSTR buffer, DWORD* size) const
{
    const CLoggedOperation log(L"CMultiLangCtrl::GetREGION");
    return IsInitialized() && size ? LMWGetInformation(LMW_INFO_REGION, nullptr, 0, buffer, size) : NOT_INITIALIZED;
}

CString CMultiLangCtrl::GetRID() const
{
    // Calls the overload with a buffer, perhaps twice, and turns its failures into an empty text.
    return AskForText(RID_CAPACITY, [this](LPWSTR text, DWORD* size) { return GetRID(text, size); });
}

CString CMultiLangCtrl::GetREGION() const
{
    return AskForText(REGION_CAPACITY, [this](LPWSTR text, DWORD* size) { return GetREGION(text, size); });
}
