// The exports that give web addresses.

#include "comm/direct/support_address.h"
#include "core/driver/printer_identity.h"
#include "core/log/trace.h"
#include "exports/boundary.h"

#include <k_rn73w2.h>

#include <cwchar>

namespace
{
// Callers' category numbers are passed down unchanged, so each public value must equal the
// internal one.
static_assert(WMX_URL_BUY_INK == UL_CT_BUYINK && WMX_URL_SUPPORT == UL_CT_ELINK && WMX_URL_SMART == UL_CT_SMART &&
              WMX_URL_SMART_INTRO == UL_CT_SINTRO && WMX_URL_INK_PAD == UL_CT_INKPAD && WMX_URL_MAIL == UL_CT_MAIL &&
              WMX_URL_INK_PAD_BANNER == UL_CT_WPBANNER);

// The text and its terminator are followed by a second zero.
LPWSTR AllocateUrl(const CString& url)
{
    // The trailing parentheses zero the whole block. For "abc" it has 3 + 2 = 5 characters: the
    // copy fills four with its terminator, and the fifth stays zero.
    const LPWSTR block = new wchar_t[url.GetLength() + 2]();
    wcscpy(block, url);
    return block;
}

int Fail(const CTraceScope& trace, LPCWSTR line)
{
    trace.Write(line);
    return WMX_URL_FAILED;
}
} // namespace

int WMXAPI PrGetGoKolveUrl(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID, DWORD category,
                           LPCWSTR additional, int* pSize, LPWSTR pBuffer)
{
    // Tested ahead of the guarded call, because the size is dereferenced there to form an
    // argument.
    if (!pSize)
        return WMX_URL_FAILED;
    return GuardExport(WMX_URL_NONE, [&] {
        return CopySupportAddress({PrinterName, DriverName, PortName, ModelID, category, additional}, pBuffer, *pSize);
    });
}

int WMXAPI PrGetGoKolveUrl2(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID, DWORD category,
                            LPCWSTR additional, int* pSize, LPWSTR* ppUrl)
{
    if (!pSize || !ppUrl)
        return WMX_URL_FAILED;

    // Kept outside the guard so that it survives an exception. If the allocation throws, the
    // pointer is still null, the result is WMX_URL_NONE, and the caller receives NULL.
    LPWSTR block = nullptr;
    const int result = GuardExport(WMX_URL_NONE, [&] {
        CString url;
        const int found =
            GetSupportAddress({PrinterName, DriverName, PortName, ModelID, category, additional}, url, pSize);
        // WMX_URL_NONE gets a block as well, so the caller can free the result in the same way for
        // each outcome but failure.
        if (found != WMX_URL_FAILED)
            block = AllocateUrl(url);
        return found;
    });
    // On failure the caller's pointer is not touched, so it must not be freed on that account.
    if (result != WMX_URL_FAILED)
        *ppUrl = block;
    return result;
}

int WMXAPI PrGetGoKolveUrlForDriver(LPCWSTR PrinterName, DWORD category, int click, int* pSize, LPWSTR* ppUrl)
{
    return GuardExport(WMX_URL_FAILED, [&] {
        const CTraceScope trace(L"PrGetGoKolveUrlForDriver()\r\n");
        if (!PrinterName || !pSize || !ppUrl)
            return Fail(trace, L"PrGetGoKolveUrlForDriver()  assumption check Err\r\n");

        // Both names are needed for the lookup, so a printer without them ends here and not with
        // empty names.
        const std::optional<PrinterDriverAndPort> names = GetPrinterDriverAndPort(PrinterName);
        if (!names)
            return Fail(trace, L"GetDriverPortName Err\r\n");
        trace.Write(L"Driver = %s\n", names->driver);
        trace.Write(L"Port = %s\n", names->port);

        const CString model = GetPrivateModelID(PrinterName, names->driver);
        if (model.IsEmpty())
            return Fail(trace, L"GetModelID Err\r\n");
        trace.Write(L"DeviceID = %s\n", model);

        CString additional;
        // Only the low byte selects the category, so 0x0102 counts as 2, the ink shop. A click of
        // 3 then gives "CLK=3"; other categories pass an empty text.
        if (LOBYTE(category) == UL_CT_BUYINK)
        {
            additional.Format(L"CLK=%d", click);
            trace.Write(L"csAdditionalParam = %s\n", additional);
        }
        // Hands on the full category, and the block goes to the caller directly, to be released as
        // one from PrGetGoKolveUrl2.
        return PrGetGoKolveUrl2(PrinterName, names->driver, names->port, model, category, additional, pSize, ppUrl);
    });
}

void WMXAPI PrGoKolveUrlFree(LPWSTR pUrl)
{
    // Matches the array allocation in AllocateUrl and must run in this library, whose heap the
    // block came from. Deleting null does nothing.
    delete[] pUrl;
}

void WMXAPI PrGoKolveUrlFreeForDriver(LPWSTR pUrl)
{
    PrGoKolveUrlFree(pUrl);
}
