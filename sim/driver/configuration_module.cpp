// What the spooler asks of a driver's configuration module.

#include <windows.h>
#include <winspool.h>

namespace sim
{
namespace
{

// The request that the spooler passes for DocumentPropertiesW.
struct DocumentPropertyHeader
{
    WORD size;
    WORD reserved;
    HANDLE printer;
    LPWSTR printerName;
    DEVMODEW* modeIn;
    DEVMODEW* modeOut;
    DWORD outSize;
    DWORD flags;
};

DEVMODEW DefaultMode(LPCWSTR printerName)
{
    DEVMODEW mode{};
    lstrcpynW(mode.dmDeviceName, printerName ? printerName : L"", CCHDEVICENAME);
    mode.dmSpecVersion = DM_SPECVERSION;
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
    mode.dmOrientation = DMORIENT_PORTRAIT;
    mode.dmPaperSize = DMPAPER_A4;
    mode.dmCopies = 1;
    return mode;
}

} // namespace

extern "C" LONG WINAPI DrvDocumentPropertySheets(void* /*sheetInfo*/, DocumentPropertyHeader* request)
{
    if (!request->flags || !request->modeOut)
        return request->outSize = sizeof(DEVMODEW);

    const bool hasInput = (request->flags & DM_IN_BUFFER) && request->modeIn;
    *request->modeOut = hasInput ? *request->modeIn : DefaultMode(request->printerName);
    return IDOK;
}

extern "C" DWORD WINAPI DrvDeviceCapabilities(HANDLE, LPCWSTR, WORD, void*, const DEVMODEW*)
{
    return GDI_ERROR;
}

} // namespace sim
