#include "comm/transport/snmp_message.h"

#include <algorithm>
#include <utility>

namespace
{
enum MessageField : size_t
{
    VERSION,
    COMMUNITY,
    PDU,
};

enum PduField : size_t
{
    REQUEST_ID,
    ERROR_STATUS,
    ERROR_INDEX,
    VAR_BIND_LIST,
};

CBerNode CreateInteger(uint8_t value)
{
    return CBerNode::CreateNode(BER_INTEGER, ByteSpan(&value, 1));
}

bool ReadInteger(const CBerNode& node, uint8_t& value)
{
    if (node.Tag() != BER_INTEGER || node.Value().size() != 1)
        return false;
    value = node.Value()[0];
    return true;
}
} // namespace

CSnmpMessage::CSnmpMessage(ByteSpan received) : m_Encoded(ToBytes(received))
{
    if (!Decode())
        m_dwDecodeResult = SNMP_DECODE_FAILED;
}

CSnmpMessage::CSnmpMessage(uint8_t pduType, uint8_t requestId, std::string_view community)
    : m_byPduType(pduType), m_byRequestId(requestId)
{
    SetCommunity(community);
}

void CSnmpMessage::SetCommunity(std::string_view community)
{
    m_strCommunity = community.substr(0, MAX_COMMUNITY);
}

CBerNode CSnmpMessage::CreateVarBind(ByteSpan identifier, uint8_t valueTag, ByteSpan value)
{
    CBerNode binding = CBerNode::CreateNode(BER_SEQUENCE);
    binding.AddChild(CBerNode::CreateNode(BER_OBJECT_IDENTIFIER, identifier));
    binding.AddChild(CBerNode::CreateNode(valueTag, value));
    binding.ComputeLength();
    binding.Serialise();
    return binding;
}

void CSnmpMessage::AddVarBind(CBerNode binding)
{
    if (!m_VarBindList)
        m_VarBindList = CBerNode::CreateNode(BER_SEQUENCE);
    m_VarBindList->AddChild(std::move(binding));
}

bool CSnmpMessage::Encode()
{
    CBerNode pdu = CBerNode::CreateNode(m_byPduType);
    for (uint8_t value : {m_byRequestId, m_byErrorStatus, m_byErrorIndex})
        pdu.AddChild(CreateInteger(value));
    if (m_VarBindList)
        pdu.AddChild(*m_VarBindList);

    CBerNode message = CBerNode::CreateNode(BER_SEQUENCE);
    message.AddChild(CreateInteger(m_byVersion));
    message.AddChild(CBerNode::CreateNode(BER_OCTET_STRING, AsBytes(m_strCommunity)));
    message.AddChild(std::move(pdu));
    message.ComputeLength();
    if (message.Serialise() == BER_ERROR)
        return false;

    m_Encoded = ToBytes(message.Encoded());
    return true;
}

bool CSnmpMessage::Decode()
{
    CBerNode message;
    message.SetEncoded(m_Encoded);
    if (message.Parse() <= 0 || message.Tag() != BER_SEQUENCE)
        return false;

    const std::vector<CBerNode>& fields = message.Children();
    if (fields.size() <= PDU || !ReadInteger(fields[VERSION], m_byVersion))
        return false;
    if (fields[COMMUNITY].Tag() != BER_OCTET_STRING || !IsContextConstructed(fields[PDU].Tag()))
        return false;

    SetCommunity(AsText(fields[COMMUNITY].Value()));
    return DecodePdu(fields[PDU]);
}

bool CSnmpMessage::DecodePdu(const CBerNode& pdu)
{
    m_byPduType = pdu.Tag();
    m_VarBindList.reset();

    const std::vector<CBerNode>& fields = pdu.Children();
    if (fields.size() <= ERROR_INDEX || !ReadInteger(fields[REQUEST_ID], m_byRequestId) ||
        !ReadInteger(fields[ERROR_STATUS], m_byErrorStatus) || !ReadInteger(fields[ERROR_INDEX], m_byErrorIndex))
        return false;
    if (fields.size() <= VAR_BIND_LIST)
        return true;
    if (fields[VAR_BIND_LIST].Tag() != BER_SEQUENCE)
        return false;

    m_VarBindList = fields[VAR_BIND_LIST];
    return true;
}

void CSnmpMessage::Clear()
{
    *this = CSnmpMessage();
}

size_t CSnmpMessage::GetVarBindCount() const
{
    return m_VarBindList ? m_VarBindList->Children().size() : 0;
}

const CBerNode* CSnmpMessage::GetVarBind(size_t index) const
{
    const size_t count = GetVarBindCount();
    return count == 0 ? nullptr : &m_VarBindList->Children()[std::min(index, count - 1)];
}

const CBerNode* CSnmpMessage::GetVarBindOid(const CBerNode& binding)
{
    const std::vector<CBerNode>& fields = binding.Children();
    return !fields.empty() && fields.front().Tag() == BER_OBJECT_IDENTIFIER ? &fields.front() : nullptr;
}

const CBerNode* CSnmpMessage::GetVarBindValue(const CBerNode& binding)
{
    const std::vector<CBerNode>& fields = binding.Children();
    return fields.size() > 1 ? &fields.back() : nullptr;
}
