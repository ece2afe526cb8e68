#include "comm/transport/kx_api_ex.h"

#include "comm/transport/device_command.h"
#include "comm/transport/device_id.h"
#include "comm/transport/kxapi_section_lock.h"
#include "comm/transport/snmp_settings.h"
#include "core/log/trace.h"

#include <utility>

namespace
{
constexpr uint32_t RECEIVE_TIMEOUT_MS = 5000;

// Where the printer begins to read a wrapped command as arcs: the parameter of a five-byte command, and what follows
// the name type of a job reset. The bytes before stay as they are, whatever their value.
constexpr size_t SHORT_COMMAND_SIZE = 5;
constexpr size_t SHORT_COMMAND_ESCAPED_FROM = 4;
constexpr size_t JOB_RESET_ESCAPED_FROM = 6;

// The two trace lines take the result and the size of the size query, and of the read.
int ReceiveBlock(CKxApiChannel& channel, const CTraceScope& trace, LPCWSTR firstLine, LPCWSTR secondLine, Bytes& bytes)
{
    KxBlock block = ReadKxBlock([&](void* buffer, int* size) {
        const int result = channel.Receive(buffer, size, RECEIVE_TIMEOUT_MS);
        if (const LPCWSTR line = buffer ? secondLine : firstLine)
            trace.Write(line, result, *size);
        return result;
    });

    bytes = std::move(block.bytes);
    if (block.result == KXER_NO_DATA)
        return 0;
    return block.result < 0 ? block.result : static_cast<int>(bytes.size());
}
} // namespace

CKxApiEx::CKxApiEx(KxNameType nameType, LPCWSTR name, uint32_t channel)
    : CKxApiChannel(nameType, name, channel, KXMODE_COMMAND)
{
}

CKxApiEx::~CKxApiEx()
{
    CloseChannel();
}

int CKxApiEx::CommonKXSend(ByteSpan data, Bytes& reply)
{
    CTraceScope trace(L"CKxApiEx::CommonKXSend");
    reply.clear();
    if (!IsChannelOpen())
        return KXER_NOT_OPEN;

    // Held until the reply is in, so that no other thread's command comes between.
    const CKxapiSectionLock lock(trace);
    trace.Write(L"KXSend : before\n");
    const int result = Send(data);
    trace.Write(L"KXSend : after\n");
    trace.Write(L"Result : %d\n", result);
    return result < 0 ? result : GetPrinterReply(reply);
}

int CKxApiEx::GetPrinterReply(Bytes& reply)
{
    const CTraceScope trace(L"CKxApiEx::GetPrinterReply");
    return ReceiveBlock(*this, trace, nullptr, L"iResult = %d, iSize = %d\n", reply);
}

int CKxApiEx::GetCsicReplacementReset(Bytes& reply)
{
    return CommonKXSend(COMMAND_REPLACEMENT_RESET, reply);
}

PrintServerType CKxApiEx2::CheckPrintServer()
{
    const CTraceScope trace(L"CKxApiEx2::CheckPrintServer");
    if (GetChannel() != KXCH_SNMP)
        return PRINT_SERVER_UNKNOWN;

    const CString deviceId = KXGetDeviceID(GetNameType(), GetPrinterName());
    if (GetDeviceIdField(deviceId.View(), DEVICE_ID_COMMAND_SETS).find(L"D4") == std::wstring_view::npos)
        return PRINT_SERVER_UNKNOWN;

    Bytes reply;
    const PrintServerType type = GetPrinterStatus(reply) > 0 ? PRINT_SERVER_QUOLBIN : PRINT_SERVER_OTHER;
    SetPrintServerType(type);
    trace.Write(L"result : Print Server Type = %d\n", type);
    return type;
}

int CKxApiEx2::GetPrinterReply(Bytes& reply)
{
    if (GetChannel() != KXCH_SNMP)
        return CKxApiEx::GetPrinterReply(reply);

    const CTraceScope trace(L"CKxApiEx2::GetPrinterReply");
    reply.clear();
    Bytes packet;
    const int result = ReceiveBlock(*this, trace, L"KXReceive(1st) : iResult = %d, iSize = %d\n",
                                    L"KXReceive(2nd) : iResult = %d, iSize = %d\n", packet);
    if (result <= 0)
        return result;

    reply = UnwrapReply(trace, packet);
    return static_cast<int>(reply.size());
}

Bytes CKxApiEx2::UnwrapReply(const CTraceScope& trace, ByteSpan packet)
{
    const CSnmpMessage message(packet);
    if (message.GetDecodeResult() != SNMP_DECODE_OK)
    {
        trace.Write(L"Packet result error\n");
        return {};
    }

    m_byLastErrorStatus = message.GetErrorStatus();
    if (message.GetErrorStatus() != 0 || message.GetErrorIndex() != 0)
    {
        trace.Write(L"Packet error : error status = %d, error index = %d\n", message.GetErrorStatus(),
                    message.GetErrorIndex());
        return {};
    }

    trace.Write(L"iObjectIDNum : %d\n", message.GetVarBindCount());
    if (message.GetVarBindCount() != 1)
        return {};
    return ToBytes(GetCommandReply(*message.GetVarBind(0)));
}

int CKxApiEx2::GetCsicReplacementReset(Bytes& reply)
{
    reply.clear();
    if (!IsChannelOpen())
        return KXER_NOT_OPEN;
    if (GetChannel() == KXCH_SNMP && GetPrintServerType() == PRINT_SERVER_QUOLBIN)
        return GetCsicReplacementResetNetWork(reply);
    if (GetChannel() == KXCH_D4_COMMAND)
        return CKxApiEx::GetCsicReplacementReset(reply);
    return KXER_FAILED;
}

int CKxApiEx2::GetPrinterStatus(Bytes& reply)
{
    return CommonKXSend(MakeSnmpPacket(COMMAND_STATUS), reply);
}

int CKxApiEx2::GetCsicReplacementResetNetWork(Bytes& reply)
{
    return CommonKXSend(MakeSnmpPacket(COMMAND_REPLACEMENT_RESET), reply);
}

Bytes CKxApiEx2::BuildLocalRJcommand(uint32_t jobId, uint8_t jobNameType, ByteSpan jobName)
{
    return MakeJobResetCommand(jobId, jobNameType, jobName);
}

Bytes CKxApiEx2::BuildNetWkRJcommand(uint32_t jobId, uint8_t jobNameType, ByteSpan jobName)
{
    return MakeCountedPacket(BuildLocalRJcommand(jobId, jobNameType, jobName), JOB_RESET_ESCAPED_FROM);
}

Bytes CKxApiEx2::BuildNetWkRJcommandMibD4(uint32_t jobId, uint8_t jobNameType, ByteSpan jobName)
{
    return MakeSnmpPacket(EscapeCommand(BuildLocalRJcommand(jobId, jobNameType, jobName), JOB_RESET_ESCAPED_FROM));
}

Bytes CKxApiEx2::BuildNetWk(ByteSpan command)
{
    if (command.size() != SHORT_COMMAND_SIZE)
        return {};
    return MakeCountedPacket(command, SHORT_COMMAND_ESCAPED_FROM);
}

Bytes CKxApiEx2::BuildNetWkMibD4(ByteSpan command)
{
    if (command.size() != SHORT_COMMAND_SIZE)
        return {};
    return MakeSnmpPacket(EscapeCommand(command, SHORT_COMMAND_ESCAPED_FROM));
}

Bytes CKxApiEx2::MakeSnmpPacket(ByteSpan escapedCommand)
{
    if (escapedCommand.empty())
        return {};
    const SnmpSettings& settings = GetSnmpSettings();
    return MakeShortGetRequest(settings.community, MakeMibD4Identifier(settings.enterprise, escapedCommand));
}

Bytes CKxApiEx2::MakeCountedPacket(ByteSpan command, size_t escapedFrom)
{
    if (command.empty())
        return {};
    const SnmpSettings& settings = GetSnmpSettings();
    const Bytes identifier =
        MakeCountedIdentifier(settings.enterprise, command.size(), EscapeCommand(command, escapedFrom));
    return MakeShortGetRequest(settings.community, identifier);
}

const SnmpSettings& CKxApiEx2::GetSnmpSettings()
{
    const CAutoLock lock(m_snmpSettingsLock);
    if (!m_snmpSettings)
        m_snmpSettings = ReadSnmpSettings(GetNameType() == KXNAME_PRINTER ? GetPrinterName() : nullptr);
    return *m_snmpSettings;
}
