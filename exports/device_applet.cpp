// The exports that read the printer's applet information.

#include "comm/direct/applet_info.h"
#include "core/app/model_info.h"
#include "core/log/trace.h"
#include "exports/boundary.h"

#include <k_rn73w2.h>

BOOL WMXAPI PrGetAppletInfo(LPCWSTR PrinterName, void* pBuffer, DWORD* pSize, void* pExBuffer, DWORD* pExSize,
                            DWORD dwExId, DWORD* pDataId)
{
    return GuardExport(false, [&] {
        const CTraceScope trace(L"PrGetAppletInfo");
        trace.Write(L"lpszPrinterName = %s\n", PrinterName);
        if (!PrinterName || !pSize || !pDataId)
            return false;
        CreatePrinterDependInfoManager(PrinterName);
        if (dwExId != APPINFO_EX_NOT_ACQUIRE && !pExSize)
            return false;

        const bool done = GetAppletAndExpansionInfo(PrinterName, pBuffer, *pSize, pExBuffer, pExSize, dwExId, *pDataId);
        trace.Write(L"[R]PrGetAppletInfo %d \n", done);
        return done;
    });
}

BOOL WMXAPI PrGetAppletInfo2(LPCWSTR PrinterName, void* pBuffer, DWORD* pSize, void* pExBuffer, DWORD* pExSize,
                             DWORD dwExId, DWORD* pDataId, DWORD* pExDataId)
{
    return GuardExport(false, [&] {
        const CTraceScope trace(L"PrGetAppletInfo2");
        trace.Write(L"lpszPrinterName = %s\n", PrinterName);
        if (!PrinterName)
            return false;
        CreatePrinterDependInfoManager(PrinterName);

        const bool hasRecord = pSize && GetAppletInfo(pBuffer, *pSize, PrinterName, pDataId);
        bool done = !pSize || hasRecord;
        // After a mere size query the expansion is still read.
        if (pExSize && (done || !pBuffer))
            done = GetExpansionInfo(pExBuffer, pExSize, PrinterName, dwExId, pExDataId) || hasRecord;
        if (hasRecord)
            trace.Write(L"bGetData = TRUE\n");
        trace.Write(L"[R]PrGetAppletInfo2 = %d \n", done);
        return done;
    });
}

BOOL WMXAPI PrGetAppletInfoExBlock(LPCWSTR PrinterName, DWORD dwFirst, DWORD dwCount, DWORD* pSize, void* pBuffer,
                                   DWORD* pDataId)
{
    return GuardExport(false, [&] {
        const CTraceScope trace(L"PrGetAppletInfoExBlock");
        if (!PrinterName || !pSize || dwFirst == 0 || dwCount == 0)
            return false;

        const bool done = GetExpansionInfoBlock(PrinterName, *pSize, pBuffer, dwFirst, dwCount, pDataId);
        if (!done)
            trace.Write(L"ERROR GetExpansionInfoBlock\n");
        trace.Write(L"[R]PrGetAppletInfoExBlock = %d \n", done);
        return done;
    });
}
