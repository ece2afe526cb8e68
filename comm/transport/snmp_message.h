#pragma once

#include "comm/transport/ber.h"

#include <optional>
#include <string>
#include <string_view>

enum SnmpPduType : uint8_t
{
    SNMP_GET_REQUEST = 0xA0,
    SNMP_GET_RESPONSE = 0xA2,
};

enum SnmpDecodeResult : uint32_t
{
    SNMP_DECODE_OK = 0,
    SNMP_DECODE_FAILED = 255,
};

// An SNMP version 1 message whose integers are one byte each.
class CSnmpMessage
{
public:
    static constexpr size_t MAX_COMMUNITY = 32;

    CSnmpMessage() = default;
    // Decodes received bytes; GetDecodeResult tells whether that worked.
    explicit CSnmpMessage(ByteSpan received);
    CSnmpMessage(uint8_t pduType, uint8_t requestId, std::string_view community);

    // Keeps at most MAX_COMMUNITY bytes.
    void SetCommunity(std::string_view community);

    static CBerNode CreateVarBind(ByteSpan identifier, uint8_t valueTag, ByteSpan value = {});
    void AddVarBind(CBerNode binding);

    // Between the fields and GetEncoded.
    bool Encode();
    bool Decode();
    void Clear();

    ByteSpan GetEncoded() const { return m_Encoded; }
    SnmpDecodeResult GetDecodeResult() const { return m_dwDecodeResult; }
    uint8_t GetVersion() const { return m_byVersion; }
    const std::string& GetCommunity() const { return m_strCommunity; }
    uint8_t GetPduType() const { return m_byPduType; }
    uint8_t GetRequestId() const { return m_byRequestId; }
    uint8_t GetErrorStatus() const { return m_byErrorStatus; }
    uint8_t GetErrorIndex() const { return m_byErrorIndex; }

    size_t GetVarBindCount() const;
    // Null when there are no bindings; the last one for an index past the end.
    const CBerNode* GetVarBind(size_t index) const;
    // Null when the binding does not begin with an identifier.
    static const CBerNode* GetVarBindOid(const CBerNode& binding);
    // Null when the binding has no value.
    static const CBerNode* GetVarBindValue(const CBerNode& binding);

private:
    bool DecodePdu(const CBerNode& pdu);

    uint8_t m_byVersion = 0;
    std::string m_strCommunity;
    uint8_t m_byPduType = 0;
    uint8_t m_byRequestId = 0;
    uint8_t m_byErrorStatus = 0;
    uint8_t m_byErrorIndex = 0;
    SnmpDecodeResult m_dwDecodeResult = SNMP_DECODE_OK;
    std::optional<CBerNode> m_VarBindList;
    Bytes m_Encoded;
};
