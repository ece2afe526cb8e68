/*
 * Blanks the community of arbitrary packets, which must keep their length, and checks that a
 * decoded SNMP message survives a round trip.
 */
#include "comm/transport/snmp_command.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ByteSpan packet(data, size);
    if (BlankCommunity(packet).size() != size)
        std::abort();

    CSnmpMessage message(packet);
    // Input that can't be decoded or encoded again is no failure.
    if (message.GetDecodeResult() != SNMP_DECODE_OK || !message.Encode())
        return 0;

    // What was read must survive being written and read again.
    const CSnmpMessage again(message.GetEncoded());
    // The counts are compared first, because the loop uses one index for both messages.
    if (again.GetDecodeResult() != SNMP_DECODE_OK || again.GetVarBindCount() != message.GetVarBindCount())
        std::abort();
    for (size_t i = 0; i < message.GetVarBindCount(); ++i)
    {
        if (!std::ranges::equal(GetCommandReply(*message.GetVarBind(i)), GetCommandReply(*again.GetVarBind(i))))
            std::abort();
    }
    return 0;
}
