#pragma once

#include "comm/transport/kx_api_channel.h"
#include "comm/transport/snmp_command.h"
#include "core/base/crit_sec_lock.h"
#include "core/log/trace.h"

#include <atomic>
#include <optional>

// A channel on which device commands (device_command.h) are exchanged. Each exchange blocks, and returns the size of
// the reply, 0 when there was none, or a negative code; `reply` is empty unless the result is above 0.
class CKxApiEx : public CKxApiChannel
{
public:
    CKxApiEx(KxNameType nameType, LPCWSTR name, uint32_t channel);
    ~CKxApiEx() override;

    // Sends the bytes as they are and reads the reply, all under the communication lock.
    int CommonKXSend(ByteSpan data, Bytes& reply);
    virtual int GetPrinterReply(Bytes& reply);
    virtual int GetCsicReplacementReset(Bytes& reply);
};

enum PrintServerType : int
{
    PRINT_SERVER_UNKNOWN = -1,
    PRINT_SERVER_OTHER = 0,   // offers D4, but does not answer the MIB D4 form
    PRINT_SERVER_QUOLBIN = 1, // answers the MIB D4 form
};

// Adds the network channel, where commands and replies travel in SNMP messages.
class CKxApiEx2 : public CKxApiEx
{
public:
    using CKxApiEx::CKxApiEx;

    // Finds out what kind of print server is behind the open network channel. Must not be called under the
    // communication lock.
    PrintServerType CheckPrintServer();
    PrintServerType GetPrintServerType() const { return m_nPrintServerType; }
    uint8_t GetLastSnmpErrorStatus() const { return m_byLastErrorStatus; }

    // A response that is damaged or reports an error counts as no reply.
    int GetPrinterReply(Bytes& reply) override;
    int GetCsicReplacementReset(Bytes& reply) override;
    // "st" and "ex" in the MIB D4 form.
    int GetPrinterStatus(Bytes& reply);
    int GetCsicReplacementResetNetWork(Bytes& reply);

    // Each builder gives no bytes for a command that its form cannot hold. The printer reads only some positions of
    // a wrapped command as arcs, so each form escapes those alone.
    static Bytes BuildLocalRJcommand(uint32_t jobId, uint8_t jobNameType, ByteSpan jobName);
    // The counted form and the MIB D4 form of "rj", escaped after the job name's type.
    Bytes BuildNetWkRJcommand(uint32_t jobId, uint8_t jobNameType, ByteSpan jobName);
    Bytes BuildNetWkRJcommandMibD4(uint32_t jobId, uint8_t jobNameType, ByteSpan jobName);
    // The counted form and the MIB D4 form of a five-byte command, of which only the last byte is escaped.
    Bytes BuildNetWk(ByteSpan command);
    Bytes BuildNetWkMibD4(ByteSpan command);
    // The MIB D4 form of a command that needs no more escaping.
    Bytes MakeSnmpPacket(ByteSpan escapedCommand);

protected:
    void SetPrintServerType(PrintServerType type) { m_nPrintServerType = type; }

private:
    Bytes UnwrapReply(const CTraceScope& trace, ByteSpan packet);
    Bytes MakeCountedPacket(ByteSpan command, size_t escapedFrom);
    const SnmpSettings& GetSnmpSettings();

    std::atomic<uint8_t> m_byLastErrorStatus = 0;
    std::atomic<PrintServerType> m_nPrintServerType = PRINT_SERVER_UNKNOWN;
    CCriticalSection m_snmpSettingsLock;
    std::optional<SnmpSettings> m_snmpSettings; // read when the first command is wrapped
};
