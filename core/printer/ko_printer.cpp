#include "core/printer/ko_printer.h"

#include <sddl.h>

namespace
{

// Everyone, the creator included, gets SYNCHRONIZE and MUTEX_MODIFY_STATE and nothing more.
constexpr wchar_t IN_USE_MUTEX_SECURITY[] = L"D:(A;;0x100001;;;WD)(A;;0x100001;;;S-1-3-4)";
constexpr int IN_USE_MUTEX_ATTEMPTS = 10;

constexpr wchar_t CLOSE_MUTEX_FAILED[] = L"Close Mutex Fail hMutex=[%d] \n";

bool IsInstallerRunning()
{
    return static_cast<bool>(UniqueHandle(OpenMutexW(SYNCHRONIZE, FALSE, INSTALLER_MUTEX_NAME)));
}

UniqueHandle CreateInUseMutex()
{
    UniqueLocal descriptor;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(IN_USE_MUTEX_SECURITY, SDDL_REVISION_1, descriptor.put(),
                                                              nullptr))
        return {};
    SECURITY_ATTRIBUTES security{sizeof security, descriptor.get(), FALSE};
    return UniqueHandle(CreateMutexW(&security, FALSE, PRINTER_IN_USE_MUTEX_NAME));
}

// CreateMutexW asks an existing mutex for every right, which this one refuses. Others create and close it all the
// while, so it can come or go between the two calls.
UniqueHandle HoldInUseMutex()
{
    for (int attempt = 0; attempt < IN_USE_MUTEX_ATTEMPTS; ++attempt)
    {
        if (UniqueHandle existing{OpenMutexW(SYNCHRONIZE, FALSE, PRINTER_IN_USE_MUTEX_NAME)})
            return existing;
        if (UniqueHandle created = CreateInUseMutex(); created || GetLastError() != ERROR_ACCESS_DENIED)
            return created;
    }
    return {};
}

void ReleaseInUseMutex(UniqueHandle& mutex, const COpenPrinterLog& log, LPCWSTR failureFormat)
{
    if (!mutex)
        return;
    if (CloseHandle(mutex.get()))
        mutex.release();
    else
        log.Write(failureFormat, mutex.get());
}

} // namespace

KoOpenResult CKoPrinter::Open(LPCWSTR printerName, HANDLE* printer, PRINTER_DEFAULTSW* defaults)
{
    const auto open = [&] { return OpenPrinterW(const_cast<LPWSTR>(printerName), printer, defaults); };
    if (m_bPlain)
        return open() ? KO_OPENED : KO_OPEN_FAILED;

    if (IsInstallerRunning())
    {
        m_Log.Write(L"OpenPrinter fail [Install Right Now] PrnName=[%s]\n", printerName);
        return KO_INSTALLER_RUNNING;
    }
    m_hMutex = HoldInUseMutex();
    if (!m_hMutex)
    {
        m_Log.Write(L"OpenPrinter fail [Create Mutex Fail]\n");
        return KO_NO_MUTEX;
    }
    if (!open())
    {
        m_Log.Write(L"OpenPrinter fail [API fail]\n");
        ReleaseInUseMutex(m_hMutex, m_Log, L"!Close Mutex Fail hMutex=[%d] \n");
        return KO_OPEN_FAILED;
    }
    m_Log.Write(L"OpenPriner PrnName[%s] hPrn[%ld]\n", printerName, *printer);
    return KO_OPENED;
}

bool CKoPrinter::KoOpenPrinter(LPCWSTR printerName, HANDLE* printer, PRINTER_DEFAULTSW* defaults)
{
    return Open(printerName, printer, defaults) == KO_OPENED;
}

bool CKoPrinter::KoOpenPrinterA(LPCSTR printerName, HANDLE* printer)
{
    const CString wideName(printerName);
    return !wideName.IsEmpty() && KoOpenPrinter(wideName, printer, nullptr);
}

bool CKoPrinter::OpenPlain(LPCWSTR printerName, HANDLE* printer, PRINTER_DEFAULTSW* defaults, bool plain)
{
    m_bPlain = plain;
    return KoOpenPrinter(printerName, printer, defaults);
}

bool CKoPrinter::Close(HANDLE printer)
{
    const bool closed = !printer || ClosePrinter(printer);
    if (m_bPlain)
        return closed;

    if (printer && closed)
        m_Log.Write(L"ClosePriner hPrinter[%ld]\n", printer);
    ReleaseInUseMutex(m_hMutex, m_Log, CLOSE_MUTEX_FAILED);
    return closed;
}

HDC CKoPrinterDC::CreateDC(LPCWSTR driverName, LPCWSTR printerName, LPCWSTR portName, const DEVMODEW* mode,
                           KoOpenResult* result)
{
    const auto finish = [&](KoOpenResult code, HDC context = nullptr) {
        if (result)
            *result = code;
        return context;
    };

    if (IsInstallerRunning())
    {
        m_Log.Write(L"CreateDC Fail [Install Right Now] PrnName=[%s]\n", printerName);
        return finish(KO_INSTALLER_RUNNING);
    }
    m_hMutex = HoldInUseMutex();
    if (!m_hMutex)
    {
        m_Log.Write(L"CreateDC Fail [Create Mutex Fail]\n");
        return finish(KO_NO_MUTEX);
    }
    const HDC context = ::CreateDCW(driverName, printerName, portName, mode);
    if (!context)
    {
        m_Log.Write(L"CreateDC fail [API fail] driver[%s] prnName[%s]\n", driverName, printerName);
        ReleaseInUseMutex(m_hMutex, m_Log, CLOSE_MUTEX_FAILED);
        return finish(KO_CREATE_DC_FAILED);
    }
    m_Log.Write(L"CreateDC driver[%s] PrnName[%s] hDC[%ld]\n", driverName, printerName, context);
    return finish(KO_OPENED, context);
}

bool CKoPrinterDC::DeleteDC(HDC context)
{
    const bool deleted = !context || ::DeleteDC(context);
    if (context && deleted)
        m_Log.Write(L"DeleteDC hDC[%ld]\n", context);
    ReleaseInUseMutex(m_hMutex, m_Log, CLOSE_MUTEX_FAILED);
    return deleted;
}
