#pragma once

// A device command reaches a network printer inside the object identifier of a GetRequest, and its reply comes back
// as the value of the response's variable binding.

#include "comm/transport/snmp_message.h"

#include <string>

struct SnmpSettings
{
    std::string community = "duzuvu";
    uint32_t enterprise = 32473; // the number reserved for examples
};

// Each command byte from `first` on as one arc: a byte of 128 or more takes two bytes. The bytes before `first` stay
// as they are, because the printer reads those positions as bytes.
Bytes EscapeCommand(ByteSpan command, size_t first = 0);

// 1.3.6.1.4.1.enterprise.1.2.2.44.1.1.2.1, then the escaped command.
Bytes MakeMibD4Identifier(uint32_t enterprise, ByteSpan escapedCommand);
// 1.3.6.1.4.1.enterprise.1.2.2.40.1.1.2.(length + 3).8.0.length, then the escaped command. `length` is the command's
// before escaping.
Bytes MakeCountedIdentifier(uint32_t enterprise, size_t length, ByteSpan escapedCommand);

// A GetRequest with request id 1 for one identifier of any length.
Bytes MakeGetRequest(std::string_view community, ByteSpan identifier);
// The same with one-byte lengths throughout, as the command channels send it; empty when the identifier is too long.
Bytes MakeShortGetRequest(std::string_view community, ByteSpan identifier);

// The printer's reply in one binding of a response: its value without the first byte. Empty when there is none.
ByteSpan GetCommandReply(const CBerNode& binding);

// A copy for the trace, in which asterisks hide the community. Bytes that are no SNMP message stay as they are.
Bytes BlankCommunity(ByteSpan packet);
