#pragma once

#include "core/base/handles.h"
#include "core/base/string.h"
#include "core/driver/driver_info_api.h"

#include <windows.h>

// The driver-settings module, and the way to the driver's help file.
class CKodmModule
{
public:
    CKodmModule(LPCWSTR driver, LPCWSTR model, LPCWSTR printer, LPCWSTR port);
    ~CKodmModule();

    bool IsLoaded() const { return m_bLoaded; }

    // The help file for the user's language, else the one that the spooler knows. Does not need the module.
    CString GetHelpFilePath(LPCWSTR profileFile) const;

    // The module's results; 0 without the function, 1 when nothing is open.
    int Close();
    int DeleteDC();

private:
    bool BindFunctions();

    CString m_csDriver;
    CString m_csModel;
    CString m_csPrinter;
    UniqueModule m_hModule;
    KODM_CloseFn* m_pfnClose = nullptr;
    KODM_DeleteDCFn* m_pfnDeleteDC = nullptr;
    bool m_bLoaded = false;
    HANDLE m_hOpen = nullptr;
    HDC m_hDC = nullptr;
};

// The driver-information module, which holds the driver's own texts.
class CKodi2Module
{
public:
    CKodi2Module(LPCWSTR driver, LPCWSTR model, LPCWSTR printer, LPCWSTR port);
    ~CKodi2Module();

    bool IsLoaded() const { return m_bLoaded; }

    // The name of a paper size; empty when the module or the text is missing.
    CString GetRscString(DWORD number);

    // The module's result, or KODI2_ERROR.
    int Open();

    // The module's result; 0 without the function, 1 when nothing is open.
    int Close();

private:
    bool BindFunctions();

    CString m_csPrinter;
    CString m_csPort;
    UniqueModule m_hModule;
    KODI2_OpenWFn* m_pfnOpen = nullptr;
    KODI2_CloseFn* m_pfnClose = nullptr;
    KODI2_GetRscStringWFn* m_pfnGetRscString = nullptr;
    bool m_bLoaded = false;
    HANDLE m_hOpen = nullptr;
};
