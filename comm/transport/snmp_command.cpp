#include "comm/transport/snmp_command.h"

#include <algorithm>

namespace
{
constexpr uint8_t REQUEST_ID = 1;
constexpr uint8_t ENTERPRISES[] = {0x2B, 6, 1, 4, 1}; // 1.3.6.1.4.1
constexpr uint8_t MIB_D4_BRANCH[] = {1, 2, 2, 44, 1, 1, 2, 1};
constexpr uint8_t COUNTED_BRANCH[] = {1, 2, 2, 40, 1, 1, 2};
constexpr uint8_t COUNTED_PREFIX[] = {8, 0};

// Tag, length byte, and the most content that one length byte can announce.
constexpr size_t MAX_SHORT_MESSAGE = 2 + 127;

Bytes MakeBranch(uint32_t enterprise, ByteSpan branch)
{
    Bytes identifier = ToBytes(ENTERPRISES);
    AppendBerArc(identifier, enterprise);
    AppendBytes(identifier, branch);
    return identifier;
}
} // namespace

Bytes EscapeCommand(ByteSpan command, size_t first)
{
    first = std::min(first, command.size());
    Bytes escaped = ToBytes(command.first(first));
    for (uint8_t byte : command.subspan(first))
        AppendBerArc(escaped, byte);
    return escaped;
}

Bytes MakeMibD4Identifier(uint32_t enterprise, ByteSpan escapedCommand)
{
    Bytes identifier = MakeBranch(enterprise, MIB_D4_BRANCH);
    AppendBytes(identifier, escapedCommand);
    return identifier;
}

Bytes MakeCountedIdentifier(uint32_t enterprise, size_t length, ByteSpan escapedCommand)
{
    const auto arcsThatFollow = static_cast<uint32_t>(std::size(COUNTED_PREFIX) + 1 + length);

    Bytes identifier = MakeBranch(enterprise, COUNTED_BRANCH);
    AppendBerArc(identifier, arcsThatFollow);
    AppendBytes(identifier, COUNTED_PREFIX);
    AppendBerArc(identifier, static_cast<uint32_t>(length));
    AppendBytes(identifier, escapedCommand);
    return identifier;
}

Bytes MakeGetRequest(std::string_view community, ByteSpan identifier)
{
    CSnmpMessage message(SNMP_GET_REQUEST, REQUEST_ID, community);
    message.AddVarBind(CSnmpMessage::CreateVarBind(identifier, BER_NULL));
    if (!message.Encode())
        return {};
    return ToBytes(message.GetEncoded());
}

Bytes MakeShortGetRequest(std::string_view community, ByteSpan identifier)
{
    Bytes request = MakeGetRequest(community, identifier);
    if (request.size() > MAX_SHORT_MESSAGE)
        request.clear();
    return request;
}

ByteSpan GetCommandReply(const CBerNode& binding)
{
    const CBerNode* value = CSnmpMessage::GetVarBindValue(binding);
    return value && !value->Value().empty() ? value->Value().subspan(1) : ByteSpan();
}

Bytes BlankCommunity(ByteSpan packet)
{
    Bytes blanked = ToBytes(packet);

    // Only the first two fields are looked at, so that a message with a damaged end is blanked too.
    size_t offset = 0;
    CBerLength length;
    const auto enter = [&](uint8_t tag) {
        if (offset >= packet.size() || packet[offset] != tag || !length.Parse(packet.subspan(offset + 1)))
            return false;
        offset += 1 + length.Encoded().size();
        return true;
    };
    const auto contentSize = [&] { return std::min<size_t>(length.Value(), packet.size() - offset); };

    if (!enter(BER_SEQUENCE) || !enter(BER_INTEGER))
        return blanked;
    offset += contentSize();
    if (enter(BER_OCTET_STRING))
        std::fill_n(blanked.begin() + offset, contentSize(), '*');
    return blanked;
}
