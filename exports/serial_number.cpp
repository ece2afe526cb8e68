// The exports that give the printer's serial number.

#include "comm/direct/fy08_printer.h"
#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/config/serial_cache.h"
#include "core/driver/driver_library_api.h"
#include "core/driver/printer_identity.h"
#include "core/log/trace.h"
#include "exports/boundary.h"

#include <k_rn73w2.h>

namespace
{
// Kinds, sizes and codes pass between the core code and the caller without conversion, so both
// sets of constants must agree.
static_assert(WMX_SERIAL_KIND_LONG == SERIAL_KIND_LONG && WMX_SERIAL_KIND_SHORT == SERIAL_KIND_SHORT &&
              WMX_SERIAL_KIND_NONE == SERIAL_KIND_NONE);
static_assert(WMX_SERIAL_BUFFER_SIZE == SERIAL_BUFFER_SIZE);
static_assert(WMX_SERIAL_NOT_CACHED == SERIAL_ID_NOT_CACHED);
// Ties the export to the function type that the core code declares for it; a change to one
// signature alone stops the build.
static_assert(std::is_same_v<decltype(PrGetSerialID2), DriverGetSerialID2Fn>);

// Held while the application's serial text is replaced, as PrSetSerialData may be called from
// several threads.
CCriticalSection g_serialDataLock;

// Returns the code it was given, so a caller can trace and leave in one statement.
int Fail(const CTraceScope& trace, LPCWSTR reason, int result)
{
    trace.Write(L"ERROR : %s\n", reason);
    return result;
}

// Opens the printer's cache, with the routing on, and returns what `use` does with it, or the failure.
template <class Use>
int UseCache(const CTraceScope& trace, LPCWSTR printerName, KeyMode mode, Use use)
{
    // An empty driver name is how a printer that does not exist shows itself, and it gets a code
    // of its own.
    const CString driver = GetPrinterDriverName(printerName);
    if (driver.IsEmpty())
        return Fail(trace, L"DriverName is empty", WMX_DEVICE_NO_DRIVER);
    trace.Write(L"strTargetRegKey=%s\n", CSerialCache::GetKeyPath(driver, printerName));

    // Declared before the cache, so the cache is destroyed while the routing is still on.
    const CScopedKOAUDFRouting routing(KOAUDF_BY_PRINTER, printerName);
    if (routing.Failed())
        return Fail(trace, L"KOAUDFRegistry::Initialize", WMX_DEVICE_NOT_AVAILABLE);

    // The mode decides about a missing key: reading must find one, while storing may create it.
    CSerialCache cache(driver, printerName, mode);
    const LPCWSTR notOpen = mode == OPEN_EXISTING_KEY ? L"Registry not opened." : L"IsOpen=FALSE";
    const int result = cache.IsOpen() ? use(cache) : Fail(trace, notOpen, WMX_DEVICE_NOT_AVAILABLE);
    trace.Write(L"KOAUDFRegistry Close\n");
    return result;
}

int ReadCachedSerial(const CTraceScope& trace, LPCWSTR printerName, BYTE* buffer, DWORD* size, BYTE* kind)
{
    return UseCache(trace, printerName, OPEN_EXISTING_KEY, [&](const CSerialCache& cache) {
        const DWORD cached = cache.GetSerialSize();
        if (cached == 0)
            return Fail(trace, L"GetBinarySize.", WMX_SERIAL_NOT_CACHED);
        // Tested before the buffer, so a null buffer with a size of 0 can ask for the size. With
        // 18 bytes cached and a size of 10, the size becomes 18 and the result is
        // WMX_DEVICE_BUFFER_TOO_SMALL.
        if (!size || cached > *size)
        {
            trace.Write(L"ERROR : ERR_SIZE_OF_MEMORY. dwBufSize[%d],lpdwSize[%d]\n", cached, size ? *size : 0);
            if (size)
                *size = cached;
            return WMX_DEVICE_BUFFER_TOO_SMALL;
        }
        if (!buffer || !kind)
            return Fail(trace, L"ERR_NOT_STATUSBUFFER.", WMX_DEVICE_NULL_ARGUMENT);
        // A failed read leaves the caller's size as it was.
        if (!cache.Read({buffer, cached}, *kind))
            return WMX_DEVICE_NOT_AVAILABLE;
        *size = cached;
        return static_cast<int>(cached);
    });
}

// Asks the printer, and the cache when the printer gives no answer.
int ReadSerial(const CTraceScope& trace, LPCWSTR printerName, BYTE* buffer, DWORD& size, BYTE& kind)
{
    const int result = CFY08Printer().GetSerialID(printerName, buffer, &size, &kind);
    trace.Write(L"PrGetSerialID : nResult=%d\n", result);
    // The caller has to come back with a larger buffer, so the cache is neither read nor written.
    if (result == WMX_DEVICE_BUFFER_TOO_SMALL)
        return result;

    // Kept apart from the printer's result so that both can be weighed at the end. If the printer
    // gives 18 characters and the cache does not open, the caller still gets 18; if the driver
    // name is missing, WMX_DEVICE_NO_DRIVER wins even over a good answer.
    int cacheResult = 0;
    if (result > 0)
    {
        trace.Write(L"PrGetSerialID : GetSerialID Success\n");
        cacheResult = UseCache(trace, printerName, OPEN_OR_CREATE_KEY, [&](CSerialCache& cache) {
            // Stores exactly the characters counted by the result, so a byte behind them is not
            // kept.
            cache.Write(AsBytes(buffer, result), kind);
            return result;
        });
    }
    else
    {
        trace.Write(L"PrGetSerialID : GetSerialID Failed\n");
        // A copy, because ReadCachedSerial may write a needed size. The caller's size changes only
        // when the cache delivers.
        DWORD cachedSize = size;
        cacheResult = ReadCachedSerial(trace, printerName, buffer, &cachedSize, &kind);
        if (cacheResult > 0)
            size = cachedSize;
    }
    // Of the cache's failures the caller hears only that the printer has no driver.
    return cacheResult > 0 || cacheResult == WMX_DEVICE_NO_DRIVER ? cacheResult : result;
}
} // namespace

int WMXAPI PrGetSerialID(LPCWSTR PrinterName, BYTE* pBuffer, DWORD* pSize, BYTE* pKind)
{
    return GuardExport(WMX_DEVICE_EXCEPTION, [&] {
        const CTraceScope trace(L"PrGetSerialID : Start");
        // The reader tells "none" before it looks at any other argument.
        if (pKind)
            *pKind = SERIAL_KIND_NONE;
        // Has to precede ReadSerial, which takes the size by reference.
        if (!pSize)
            return WMX_DEVICE_NO_NAME;
        CreatePrinterDependInfoManager(PrinterName);

        // A local stands in when pKind is null, so this export can treat the kind as optional
        // although the cache reader requires it.
        BYTE kind = SERIAL_KIND_NONE;
        const int result = ReadSerial(trace, PrinterName, pBuffer, *pSize, kind);
        if (pKind)
            *pKind = kind;
        if (result > 0)
            trace.Write(L"PrGetSerialID : end\n");
        return result;
    });
}

int WMXAPI PrGetSerialID2(LPCWSTR PrinterName, BYTE* pBuffer, DWORD* pSize, BYTE* pKind, BOOL bUseCache)
{
    return GuardExport(WMX_DEVICE_EXCEPTION, [&] {
        const CTraceScope trace(L"PrGetSerialID2 : Start");
        trace.Write(L"bUseCache = %s.\n", bUseCache ? L"TRUE" : L"FALSE");

        int result = 0;
        // The nested export has its own guard, trace and argument checks. On the cache path pKind
        // is not preset to "none".
        if (!bUseCache)
            result = PrGetSerialID(PrinterName, pBuffer, pSize, pKind);
        else if (!PrinterName)
            result = Fail(trace, L"PrinterName is NULL", WMX_DEVICE_NO_NAME);
        else
            result = ReadCachedSerial(trace, PrinterName, pBuffer, pSize, pKind);
        trace.Write(L"PrGetSerialID2 : end\n");
        return result;
    });
}

BOOL WMXAPI PrSetSerialData(LPCWSTR text)
{
    return GuardExport(false, [&] {
        // Taken before the reference is used and held through the emptiness test, so the result
        // describes the text stored by this call.
        const CAutoLock hold(g_serialDataLock);
        CString& stored = GetApp().m_csSerialData;
        stored = text;
        return !stored.IsEmpty();
    });
}
