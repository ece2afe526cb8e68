#pragma once

#include "comm/direct/get_printer_status.h"
#include "comm/transport/snmp_command.h"

// Reads the device ID, and exchanges device commands with the printer: as they are on a local port, wrapped in SNMP on
// the network. Every call blocks. Failures are those of CGetPrinterStatus.
class CGetPrinterModelID : public CGetPrinterStatus
{
public:
    // The library's own call and result: KXER_BUFFERSIZE and the size needed when the buffer is missing or too small.
    int GetDeviceID(LPCWSTR printerName, void* buffer, DWORD& size);

    // Copies the model of the device ID with its terminator and returns its length; 0 when there is none. `size` counts
    // characters, and changes only with WMX_DEVICE_BUFFER_TOO_SMALL.
    int GetModelID(LPCWSTR printerName, LPWSTR buffer, DWORD& size, HANDLE printer = nullptr);

    // One whole exchange. Returns the reply's length, or 0 or a failure with `reply` empty.
    int SendRecv(LPCWSTR printerName, ByteSpan command, Bytes& reply);

    // For a run of commands: StartProc and the choice of the command channel. Returns the channel's handle, which is
    // above 0, or the failure. The channel stays open until EndProc.
    int OpenCommandChannel(LPCWSTR printerName);
    // One exchange on that channel, tried three times on the network.
    int SendRecv(ByteSpan command, Bytes& reply);

private:
    int SelectD4CommandChannel();
    bool ProbeNetwork();

    // One attempt each.
    int ExchangeLocal(const CTraceScope& trace, ByteSpan command, Bytes& reply);
    int ExchangeNetwork(const CTraceScope& trace, ByteSpan command, Bytes& reply);

    int Send(ByteSpan data);
    int Recv(Bytes& reply);
    int SendNetwork(ByteSpan command);
    int RecvNetwork(Bytes& reply);
    int Receive(const CTraceScope& trace, uint32_t timeoutMs, Bytes& bytes);

    SnmpSettings m_SnmpSettings;
};
