// The exports that pass a caller's own command to the printer.

#include "comm/direct/get_printer_model_id.h"
#include "exports/boundary.h"
#include "exports/global_block.h"

#include <k_rn73w2.h>

namespace
{
constexpr DWORD COMMAND_LETTERS = 2;

// The caller's outputs, either of which may be missing. They are clear until there is a reply.
class CReplyOutputs
{
public:
    CReplyOutputs(BYTE** block, DWORD* size) : m_ppBlock(block), m_pSize(size) { Set({}); }

    // False without memory.
    bool Set(ByteSpan reply)
    {
        if (m_ppBlock)
        {
            *m_ppBlock = MakeGlobalBlock(reply);
            if (!*m_ppBlock && !reply.empty())
                return false;
        }
        if (m_pSize)
            *m_pSize = reply.size();
        return true;
    }

private:
    BYTE** m_ppBlock;
    DWORD* m_pSize;
};

// 0 when the printer answered, else a failure.
int Exchange(LPCWSTR printerName, ByteSpan command, CReplyOutputs& outputs)
{
    Bytes reply;
    const int result = CGetPrinterModelID().SendRecv(printerName, command, reply);
    if (result <= 0)
        return result < 0 ? result : WMX_DEVICE_NOT_AVAILABLE;
    return outputs.Set(reply) ? 0 : WMX_DEVICE_NO_MEMORY;
}
} // namespace

int WMXAPI PrSendReceiveD4Command(LPCWSTR PrinterName, const void* pCommand, DWORD dwLength, BYTE** ppReply,
                                  DWORD* pReplySize)
{
    return GuardExport(WMX_DEVICE_EXCEPTION, [&] {
        CReplyOutputs outputs(ppReply, pReplySize);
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
        return Exchange(PrinterName, AsBytes(pCommand, dwLength), outputs);
    });
}

int WMXAPI PrGetD4CommandResponse(LPCWSTR PrinterName, const void* pCommand, DWORD dwLength, BYTE** ppReply,
                                  DWORD* pReplySize)
{
    return GuardExport(false, [&] {
        CReplyOutputs outputs(ppReply, pReplySize);
        const CTraceScope trace(L"PrGetD4CommandResponse");
        trace.Write(L"lpszPrinterName = %s\n", PrinterName);
        return Exchange(PrinterName, AsBytes(pCommand, pCommand ? dwLength : 0), outputs) == 0;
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
