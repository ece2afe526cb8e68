#pragma once

#include "core/base/string.h"
#include "core/driver/url_redirect_api.h"

#include <windows.h>

#include <string>

class CTraceScope;

enum GoKolveResult : int
{
    GOKOLVE_OK = 0,
    GOKOLVE_FAILED = 1,
    GOKOLVE_BUFFER_TOO_SMALL = 2,
};

// Asks the driver's URL redirect module for the address of a support or ordering page.
class CGoKolveUrl
{
public:
    explicit CGoKolveUrl(LPCWSTR printer);

    // The driver information file and the model's name in it; empty when not found.
    CString GetDrvInfoFile() const { return m_csDrvInfoFile; }
    CString GetModelID() const { return m_csModelName; }

    // `size` counts bytes, the terminator included, and receives the address's size whenever there is an address.
    // A null buffer is too small. `additional` is text for the query, or null.
    GoKolveResult GetGoKolveUrl(LPWSTR buffer, LPCWSTR additional, DWORD category, int& size);
    GoKolveResult GetGoKolveUrl2(CString& url, LPCWSTR additional, DWORD category, int& size);

    bool ReadModelName();

    // The full path of the redirect module; empty when the driver names none.
    CString GetModulePath() const;

private:
    // Loads the module for this one question. Empty on failure.
    std::wstring QueryUrl(LPCWSTR additional, DWORD category, CTraceScope& trace);

    CString m_csPrinterName;
    CString m_csModelName;
    CString m_csDrvInfoFile;
};
