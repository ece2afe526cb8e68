#pragma once

#include "core/base/handles.h"
#include "core/log/open_printer_log.h"

#include <windows.h>
#include <winspool.h>

// Exists while the driver's installer runs; no printer is opened then.
constexpr wchar_t INSTALLER_MUTEX_NAME[] = L"Global\\KolvePrinterInstaller";

// Exists while any process holds a guarded printer handle or device context; the installer looks for it.
constexpr wchar_t PRINTER_IN_USE_MUTEX_NAME[] = L"Global\\KolveVurerodMutex";

enum KoOpenResult
{
    KO_CREATE_DC_FAILED = -4,
    KO_NO_MUTEX = -2,
    KO_INSTALLER_RUNNING = -1,
    KO_OPEN_FAILED = 0,
    KO_OPENED = 1,
};

// Opens and closes one printer handle in step with the driver's installer. It does not own the handle: CPrinterHandle
// (printer_handle.h) does, and is what most code wants.
class CKoPrinter
{
public:
    KoOpenResult Open(LPCWSTR printerName, HANDLE* printer, PRINTER_DEFAULTSW* defaults);
    bool KoOpenPrinter(LPCWSTR printerName, HANDLE* printer, PRINTER_DEFAULTSW* defaults);

    // For a name in the ANSI code page; always without defaults.
    bool KoOpenPrinterA(LPCSTR printerName, HANDLE* printer);

    // From now on this guard takes no notice of the installer, holds no mutex and logs nothing.
    bool OpenPlain(LPCWSTR printerName, HANDLE* printer, PRINTER_DEFAULTSW* defaults, bool plain = true);
    void SetPlain(bool plain) { m_bPlain = plain; }

    // True for a null handle.
    bool Close(HANDLE printer);

private:
    bool m_bPlain = false;
    UniqueHandle m_hMutex;
    COpenPrinterLog m_Log;
};

// The same for one printer device context.
class CKoPrinterDC
{
public:
    // Null on failure; `result` tells why.
    HDC CreateDC(LPCWSTR driverName, LPCWSTR printerName, LPCWSTR portName, const DEVMODEW* mode,
                 KoOpenResult* result = nullptr);

    // True for a null context.
    bool DeleteDC(HDC context);

private:
    UniqueHandle m_hMutex;
    COpenPrinterLog m_Log;
};
