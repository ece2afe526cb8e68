// The exports that pass a caller's own command to the printer.

#include "comm/direct/get_printer_model_id.h"
#include "exports/boundary.h"
#include "exports/global_block.h"

#include <k_rn73w2.h>

namespace
{
constexpr DWORD COMMAND_LETTERS = 2;

// 0 when the printer answered, else a failure. Either output may be null.
int Exchange(LPCWSTR printerName, ByteSpan command, BYTE** block, DWORD* size)
{
    Bytes reply;
    const int result = CGetPrinterModelID().SendRecv(printerName, command, reply);
    if (result <= 0)
        return result < 0 ? result : WMX_DEVICE_NOT_AVAILABLE;

    if (block)
    {
        *block = MakeGlobalBlock(reply);
        if (!*block)
            return WMX_DEVICE_NO_MEMORY;
    }
    if (size)
        *size = reply.size();
    return 0;
}
} // namespace

int WMXAPI PrSendReceiveD4Command(LPCWSTR PrinterName, const void* pCommand, DWORD dwLength, BYTE** ppReply,
                                  DWORD* pReplySize)
{
    ClearOutputs(ppReply, pReplySize);
    return GuardExport(WMX_DEVICE_EXCEPTION, [&] {
        const CTraceScope trace(L"PrSendReceiveD4Command");
        trace.Write(L"lpszPrinterName = %s\n", PrinterName);
        if (!pCommand)
            return WMX_DEVICE_NO_COMMAND;
        if (dwLength < COMMAND_LETTERS)
            return WMX_DEVICE_SHORT_COMMAND;
        if (!pReplySize)
            return WMX_DEVICE_NO_REPLY_SIZE;
        if (!ppReply)
            return WMX_DEVICE_NULL_ARGUMENT;
        return Exchange(PrinterName, AsBytes(pCommand, dwLength), ppReply, pReplySize);
    });
}

int WMXAPI PrGetD4CommandResponse(LPCWSTR PrinterName, const void* pCommand, DWORD dwLength, BYTE** ppReply,
                                  DWORD* pReplySize)
{
    ClearOutputs(ppReply, pReplySize);
    return GuardExport(false, [&] {
        const CTraceScope trace(L"PrGetD4CommandResponse");
        trace.Write(L"lpszPrinterName = %s\n", PrinterName);
        return Exchange(PrinterName, AsBytes(pCommand, pCommand ? dwLength : 0), ppReply, pReplySize) == 0;
    });
}

void WMXAPI PrD4ReplyFree(BYTE* pReply)
{
    GuardExport([&] {
        const CTraceScope trace(L"PrD4ReplyFree : Start");
        FreeGlobalBlock(trace, pReply);
        trace.Write(L"PrD4ReplyFree : end\n");
    });
}
