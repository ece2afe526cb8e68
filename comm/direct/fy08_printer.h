#pragma once

#include "comm/direct/applet_reply.h"
#include "core/base/string.h"

#include <windows.h>

class CGetPrinterStatus;
class CTraceScope;

// The smallest buffer that CFY08Printer::GetSerialID takes.
constexpr DWORD SERIAL_BUFFER_SIZE = LONG_SERIAL_LENGTH + 1;

// Reads a printer's serial number: from its applet record, or else from its status.
class CFY08Printer
{
public:
    // Blocks while a worker thread asks the printer. Returns the number of bytes copied, which get no terminator, and
    // sets `*size` to one more; or a negative WMX_DEVICE_ code or result of the library, never 0. `kind` may be null,
    // and receives a SerialKind.
    int GetSerialID(LPCWSTR printerName, void* buffer, DWORD* size, BYTE* kind);

private:
    void Clear();
    void ThreadMain();
    bool SendCommand(ByteSpan command);
    void TakeSerialFromReply(const CTraceScope& trace);
    void TakeSerialFromStatus(const CTraceScope& trace, const CGetPrinterStatus& reader, Bytes& status);
    // Keeps the serial number if it is well formed.
    void Accept(const CTraceScope& trace, ByteSpan serial, SerialKind kind);

    Bytes m_Reply;
    int m_nError = 0; // Why there is no serial number; 0 when no reason is known.
    CString m_csPrinterName;
    Bytes m_Serial;
    SerialKind m_bySerialKind = SERIAL_KIND_NONE;
};
