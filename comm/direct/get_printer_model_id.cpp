#include "comm/direct/get_printer_model_id.h"

#include "comm/transport/device_command.h"
#include "comm/transport/snmp_settings.h"
#include "core/base/scope_exit.h"

#include <k_rn73w2.h>

#include <algorithm>
#include <climits>

namespace
{
constexpr uint32_t LOCAL_TIMEOUT_MS = 20000;
constexpr uint32_t NETWORK_TIMEOUT_MS = 2000;
constexpr int NETWORK_ATTEMPTS = 3;
constexpr DWORD NETWORK_PAUSE_MS = 500;
constexpr size_t MAX_IDENTIFIER_SIZE = 128;

constexpr uint16_t NETWORK_COMMAND_MODE = KXMODE_COMMAND | KXMODE_NETWORK;

// The reply in the last binding that holds one; empty when the packet is no clean response.
Bytes UnwrapResponse(ByteSpan packet)
{
    const CSnmpMessage message(packet);
    if (message.GetDecodeResult() != SNMP_DECODE_OK || message.GetErrorStatus() != 0 || message.GetErrorIndex() != 0)
        return {};

    for (size_t i = message.GetVarBindCount(); i-- > 0;)
    {
        if (const ByteSpan reply = GetCommandReply(*message.GetVarBind(i)); !reply.empty())
            return ToBytes(reply);
    }
    return {};
}

void TracePacket(const CTraceScope& trace, ByteSpan packet, LPCWSTR caption)
{
    if (g_bTraceEnable)
        TraceHexTable(trace, BlankCommunity(packet), caption);
}
} // namespace

int CGetPrinterModelID::GetDeviceID(LPCWSTR printerName, void* buffer, DWORD& size)
{
    const CTraceScope trace(L"CGetPrinterModelID::GetDeviceID");
    if (IsNullOrEmpty(printerName))
        return WMX_DEVICE_NO_NAME;

    const ScopeExit end([this] { EndProc(); });
    if (const int result = StartProc(printerName); result < 0)
        return result;
    if (m_strAnsiName.empty())
        return WMX_DEVICE_NO_MEMORY;

    int librarySize = static_cast<int>(std::min<DWORD>(size, INT_MAX));
    const int result = Route().KXGetDeviceID(KXNAME_PRINTER, m_strAnsiName.c_str(), buffer, &librarySize);
    size = librarySize;
    return result;
}

int CGetPrinterModelID::GetModelID(LPCWSTR printerName, LPWSTR buffer, DWORD& size, HANDLE printer)
{
    const CTraceScope trace(L"CGetPrinterModelID::GetModelID");
    if (IsNullOrEmpty(printerName))
        return WMX_DEVICE_NO_NAME;
    if (size != 0 && !buffer)
        return WMX_DEVICE_NULL_ARGUMENT;
    std::fill_n(buffer, size, L'\0');

    const ScopeExit end([this] { EndProc(); });
    if (const int result = StartProc(printerName, printer); result < 0)
        return result;
    if (m_strAnsiName.empty())
        return WMX_DEVICE_NO_MEMORY;
    if (const int local = m_Library.KXGetLocal(m_strAnsiName.c_str()))
    {
        trace.Write(L"KXGetLocal = %d.\n", local);
        return WMX_DEVICE_NOT_AVAILABLE;
    }

    int result = 0;
    const std::optional<CString> model = ReadModel(result);
    if (!model)
        return result;
    if (const DWORD needed = model->GetLength() + 1; !model->IsEmpty() && needed > size)
    {
        size = needed;
        return WMX_DEVICE_BUFFER_TOO_SMALL;
    }
    std::ranges::copy(model->View(), buffer);
    return model->GetLength();
}

int CGetPrinterModelID::SendRecv(LPCWSTR printerName, ByteSpan command, Bytes& reply)
{
    const CTraceScope trace(L"CGetPrinterModelID::SendRecv");
    reply.clear();
    trace.Write(L"PrinterName = %s\n", printerName);
    if (IsNullOrEmpty(printerName))
        return WMX_DEVICE_NO_NAME;
    if (command.empty())
        return WMX_DEVICE_NULL_ARGUMENT;

    const ScopeExit end([this] { EndProc(); });
    const int handle = OpenCommandChannel(printerName);
    return handle > 0 ? SendRecv(command, reply) : handle;
}

int CGetPrinterModelID::OpenCommandChannel(LPCWSTR printerName)
{
    const CTraceScope trace(L"CGetPrinterModelID::OpenCommandChannel");
    if (const int result = StartExchange(trace, printerName); result < 0)
        return result;
    const int handle = SelectD4CommandChannel();
    return handle > 0 ? handle : TraceFailure(trace, L"SelectD4CommandChannel", handle);
}

int CGetPrinterModelID::SelectD4CommandChannel()
{
    const CTraceScope trace(L"CGetPrinterModelID::SelectD4CommandChannel");
    KxChannelList channels;
    if (const int result = ListChannels(channels); result <= 0)
        return result;

    if (const KxChannelInfo* network =
            FindChannel(trace, channels, KXCH_SNMP, NETWORK_COMMAND_MODE, NETWORK_COMMAND_MODE))
    {
        m_SnmpSettings = ReadSnmpSettings(m_csPrinterName);
        if (OpenChannel(trace, *network) > 0 && ProbeNetwork())
            return m_hChannel;
        CloseChannel();
        m_Channel = {};
    }
    const KxChannelInfo* local = FindChannel(trace, channels, KXCH_D4_COMMAND, NETWORK_COMMAND_MODE, KXMODE_COMMAND);
    return local ? OpenChannel(trace, *local) : WMX_DEVICE_NOT_AVAILABLE;
}

// Not every print server passes commands on.
bool CGetPrinterModelID::ProbeNetwork()
{
    Bytes reply;
    return SendNetwork(COMMAND_STATUS) > 0 && RecvNetwork(reply) > 0;
}

int CGetPrinterModelID::SendRecv(ByteSpan command, Bytes& reply)
{
    const CTraceScope trace(L"SendRecv");
    reply.clear();
    if (GetChannel() != KXCH_SNMP)
        return ExchangeLocal(trace, command, reply);

    int result = 0;
    for (int attempt = 0; attempt < NETWORK_ATTEMPTS; ++attempt)
    {
        result = ExchangeNetwork(trace, command, reply);
        if (result > 0)
            break;
        Sleep(NETWORK_PAUSE_MS);
    }
    return result;
}

int CGetPrinterModelID::ExchangeLocal(const CTraceScope& trace, ByteSpan command, Bytes& reply)
{
    if (const int sent = Send(command); sent <= 0)
        return TraceFailure(trace, L"Send", sent);
    const int received = Recv(reply);
    return received > 0 ? received : TraceFailure(trace, L"Recv", received);
}

int CGetPrinterModelID::ExchangeNetwork(const CTraceScope& trace, ByteSpan command, Bytes& reply)
{
    if (const int sent = SendNetwork(command); sent <= 0)
        return TraceFailure(trace, L"SendNetwork", sent);
    const int received = RecvNetwork(reply);
    return received > 0 ? received : TraceFailure(trace, L"RecvNetwork", received);
}

int CGetPrinterModelID::Send(ByteSpan data)
{
    const CTraceScope trace(L"CGetPrinterModelID::Send");
    if (data.empty())
        return 0;
    const int result = Route().KXSend(m_hChannel, data);
    if (result > 0)
        TraceHexTable(trace, data, L"*** SEND ***\n");
    return result;
}

int CGetPrinterModelID::Recv(Bytes& reply)
{
    const CTraceScope trace(L"CGetPrinterModelID::Recv");
    const int result = Receive(trace, LOCAL_TIMEOUT_MS, reply);
    if (result > 0)
    {
        trace.Write(L"iRecvSize = %d\n", result);
        TraceHexTable(trace, reply, L"*** RECIEVE ***\n");
    }
    return result;
}

int CGetPrinterModelID::SendNetwork(ByteSpan command)
{
    const CTraceScope trace(L"CGetPrinterModelID::SendNetwork");
    const Bytes identifier = MakeMibD4Identifier(m_SnmpSettings.enterprise, EscapeCommand(command));
    if (command.empty() || identifier.size() > MAX_IDENTIFIER_SIZE)
        return 0;
    const Bytes packet = MakeGetRequest(m_SnmpSettings.community, identifier);
    if (packet.empty())
        return 0;

    const int result = Route().KXSend(m_hChannel, packet);
    if (result > 0)
    {
        TracePacket(trace, packet, L"*** SEND(packet) ***\n");
        TraceHexTable(trace, command, L"*** SEND(command) ***\n");
    }
    return result;
}

int CGetPrinterModelID::RecvNetwork(Bytes& reply)
{
    const CTraceScope trace(L"CGetPrinterModelID::RecvNetwork");
    reply.clear();
    Bytes packet;
    const int result = Receive(trace, NETWORK_TIMEOUT_MS, packet);
    if (result <= 0)
        return result;
    trace.Write(L"iRecvSize(packet) = %d\n", result);
    TracePacket(trace, packet, L"*** RECIEVE(packet) ***\n");

    reply = UnwrapResponse(packet);
    trace.Write(L"iRecvSize(response) = %d\n", reply.size());
    TraceHexTable(trace, reply, L"*** RECIEVE(response) ***\n");
    return static_cast<int>(reply.size());
}

int CGetPrinterModelID::Receive(const CTraceScope& trace, uint32_t timeoutMs, Bytes& bytes)
{
    KxBlock block = AskForReply([&](void* buffer, int* size) {
        const int result = Route().KXReceive(m_hChannel, buffer, size, timeoutMs);
        if (!buffer)
            trace.Write(L"hChannel = %#x, iRet = %d\n", m_hChannel, result);
        return result;
    });
    bytes = std::move(block.bytes);
    // A fault in the read itself counts as a reply that was lost.
    return block.read && block.result == KXER_EXCEPTION ? 0 : block.result;
}
