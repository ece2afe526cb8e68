#pragma once

#include "core/base/handles.h"
#include "core/base/string.h"
#include "core/driver/language_module_api.h"
#include "core/printer/printer_handle.h"

#include <windows.h>

#include <optional>

// The driver's language module, loaded for one printer. A driver without one has the language table of its profile
// file instead; see profile_language.h.
class CLmw
{
public:
    CLmw() = default;
    CLmw(LPCWSTR printer, LPCWSTR driver, LPCWSTR model);
    CLmw(const CLmw&) = delete;
    CLmw& operator=(const CLmw&) = delete;
    ~CLmw();

    // Loads, binds and initialises the module. False when the driver has none or it is unusable.
    bool Initialize(LPCWSTR printer, LPCWSTR driver, LPCWSTR model);
    bool IsInitialized() const { return m_bInit; }
    void Release();

    // The printer's driver information file, and one of its values. Neither needs the module.
    CString GetVifName(LPCWSTR printer);
    static CString GetVifDriverDataStr(LPCWSTR section, LPCWSTR key, LPCWSTR file);

    // The module's own results; LMW_ERROR without a module or a required argument.
    int LMWGetLibraryPath(LPCWSTR section, LPCWSTR key, LPWSTR path, DWORD size) const;
    int LMWGetInformation(DWORD kind, const void* input, DWORD inputSize, void* output, DWORD* outputSize) const;

    // The language that the module chose; 0 when it does not tell.
    LANGID GetLanguageId() const;

private:
    bool GetProcAddress();
    int LMWInitialize(LmwInitKind kind);
    int LMWUnInitialize();

    CPrinterHandle m_Printer;
    bool m_bInit = false;
    UniqueModule m_hModule;
    HANDLE m_hLmw = nullptr;
    CString m_csPrinter;
    CString m_csDriver;
    CString m_csVif;
    LMWInitializeFn* m_pfnInitialize = nullptr;
    LMWUnInitializeFn* m_pfnUnInitialize = nullptr;
    LMWGetLibraryPathFn* m_pfnGetLibraryPath = nullptr;
    LMWGetInformationFn* m_pfnGetInformation = nullptr;
};

// The questions that the library asks the language module. A text is empty when there is no module or no answer.
class CMultiLangCtrl : public CLmw
{
public:
    using CLmw::CLmw;

    CString GetUiResourcePath() const;

    // The help file that the driver information file names with `key`.
    CString GetHelpPath(LPCWSTR key) const;

    // The ink name for a colour key such as "BK", in at most `capacity` characters with the terminator.
    std::optional<CString> GetInkCode(LPCWSTR colorKey, DWORD capacity) const;

    // The address that stands for a value of a key under HKEY_LOCAL_MACHINE; empty when it exceeds `capacity`.
    CString GetUrl(LPCWSTR keyPath, LPCWSTR valueName, DWORD capacity = MAX_PATH) const;

    // The module's own results, or 0 without a module or a size.
    int GetRID(LPWSTR buffer, DWORD* size) const;
    int GetREGION(LPWSTR buffer, DWORD* size) const;

    // The same two texts, whatever their length.
    CString GetRID() const;
    CString GetREGION() const;
};
