/*
 * Reads an SNMP version 1 GetRequest, finds the printer command inside its object identifier and
 * encodes the response. The Take functions cut pieces off the front of a view, so the order of the
 * calls is the order of the elements in the packet. A failed Require throws Malformed, which
 * ParseGetRequest and ExtractCommand turn into an empty result. The responses echo the community,
 * request id and identifier of the request as they came.
 */
#include "sim/printer/snmp_agent.h"

#include "sim/printer/replies.h"

#include <algorithm>

namespace sim
{
namespace
{
enum Tag : uint8_t
{
    INTEGER = 0x02,
    OCTETS = 0x04,
    NOTHING = 0x05,
    IDENTIFIER = 0x06,
    SEQUENCE = 0x30,
    GET_REQUEST = 0xA0,
    GET_RESPONSE = 0xA2,
};

constexpr uint8_t HIGH_BIT = 0x80;
constexpr uint8_t NO_SUCH_NAME = 2;

struct Malformed
{
};

void Require(bool condition)
{
    if (!condition)
        throw Malformed();
}

// Advances the caller's view past the bytes taken. The result still points into the original
// buffer, which must outlive it.
std::string_view TakeBytes(std::string_view& rest, size_t count)
{
    Require(count <= rest.size());
    const std::string_view bytes = rest.substr(0, count);
    rest.remove_prefix(count);
    return bytes;
}

uint8_t TakeByte(std::string_view& rest)
{
    return TakeBytes(rest, 1)[0];
}

// The content of the next element.
std::string_view Take(std::string_view& rest, Tag tag)
{
    Require(TakeByte(rest) == tag);
    size_t length = TakeByte(rest);
    // From 0x80 on, the byte tells how many length bytes follow: 82 01 2C is two bytes, 1 << 8 |
    // 0x2C = 300. Reading the digits as uint8_t keeps bytes above 0x7F from turning negative.
    if (length >= HIGH_BIT)
    {
        const std::string_view digits = TakeBytes(rest, length - HIGH_BIT);
        length = 0;
        for (uint8_t digit : digits)
            length = length << 8 | digit;
    }
    return TakeBytes(rest, length);
}

// For an element that must fill its container: bytes left behind it make the packet malformed.
std::string_view TakeLast(std::string_view rest, Tag tag)
{
    const std::string_view content = Take(rest, tag);
    Require(rest.empty());
    return content;
}

// 127 bytes of content still get a one-byte length; 200 gives 81 C8 and 300 gives 82 01 2C. The
// content must stay below 65536 bytes.
std::string Element(Tag tag, const std::string& content)
{
    if (content.size() < HIGH_BIT)
        return Byte(tag) + Byte(content.size()) + content;
    const int digits = content.size() > UINT8_MAX ? 2 : 1;
    return Byte(tag) + Byte(HIGH_BIT + digits) + BigEndian(content.size(), digits) + content;
}

// One arc: groups of seven bits, most significant first, each but the last with the high bit set.
uint32_t TakeArc(std::string_view& rest)
{
    uint32_t arc = 0;
    uint8_t byte = HIGH_BIT;
    // For 81 FD 59 the arc grows from 1 to 1 * 128 + 125 = 253, then to 253 * 128 + 89 = 32473. An
    // identifier that ends within an arc throws in TakeByte.
    while (byte >= HIGH_BIT)
    {
        byte = TakeByte(rest);
        arc = arc * HIGH_BIT + byte % HIGH_BIT;
    }
    return arc;
}

// Moves the identifier on only when every arc matches, so after a mismatch the caller can try
// another branch from the same place.
bool Skip(std::string_view& identifier, std::initializer_list<uint32_t> expected)
{
    std::string_view rest = identifier;
    for (uint32_t arc : expected)
    {
        if (rest.empty() || TakeArc(rest) != arc)
            return false;
    }
    identifier = rest;
    return true;
}

// The printer takes a command's letters and parameter length byte for byte, and a job reset's zero and name type
// too. Only what follows is read as arcs, one byte each.
std::string TakeCommand(std::string_view rest)
{
    constexpr size_t HEADER = 4;
    constexpr size_t JOB_RESET_HEADER = 6;

    std::string command(TakeBytes(rest, std::min(rest.size(), HEADER)));
    if (command.starts_with("rj"))
        command += TakeBytes(rest, std::min(rest.size(), JOB_RESET_HEADER - HEADER));
    while (!rest.empty())
    {
        const uint32_t arc = TakeArc(rest);
        // An arc stands for one command byte, so 81 00 is byte 0x80, while 82 00, which is 256, is
        // refused.
        Require(arc <= UINT8_MAX);
        command += static_cast<char>(arc);
    }
    return command;
}

std::string Response(const SnmpRequest& request, uint8_t errorStatus, const std::string& value)
{
    const std::string binding = Element(SEQUENCE, Element(IDENTIFIER, request.identifier) + value);
    // The second number is the error index: 1 points at the only binding, 0 goes with success.
    const std::string pdu = Element(INTEGER, request.requestId) + Element(INTEGER, Byte(errorStatus)) +
                            Element(INTEGER, Byte(errorStatus == 0 ? 0 : 1)) + Element(SEQUENCE, binding);
    return Element(SEQUENCE,
                   Element(INTEGER, Byte(0)) + Element(OCTETS, request.community) + Element(GET_RESPONSE, pdu));
}
} // namespace

std::optional<SnmpRequest> ParseGetRequest(const std::string& packet)
try
{
    SnmpRequest request;
    std::string_view message = TakeLast(packet, SEQUENCE);
    Require(Take(message, INTEGER) == Byte(0));
    request.community = Take(message, OCTETS);

    std::string_view pdu = TakeLast(message, GET_REQUEST);
    request.requestId = Take(pdu, INTEGER);
    // Error status and error index, both zero in a request. The && also fixes the order in which
    // the two are taken.
    Require(Take(pdu, INTEGER) == Byte(0) && Take(pdu, INTEGER) == Byte(0));

    std::string_view binding = TakeLast(TakeLast(pdu, SEQUENCE), SEQUENCE);
    request.identifier = Take(binding, IDENTIFIER);
    Require(TakeLast(binding, NOTHING).empty());
    return request;
}
catch (const Malformed&)
{
    return std::nullopt;
}

std::optional<Command> ExtractCommand(const SnmpRequest& request, uint32_t enterprise)
try
{
    std::string_view identifier = request.identifier;
    // 0x2B is the encoded form of the first two arcs, 1.3 (40 * 1 + 3).
    if (!Skip(identifier, {0x2B, 6, 1, 4, 1, enterprise, 1, 2, 2}))
        return std::nullopt;
    if (Skip(identifier, {44, 1, 1, 2, 1}))
        return Command{.bytes = TakeCommand(identifier), .form = Command::Form::MibD4};
    if (!Skip(identifier, {40, 1, 1, 2}))
        return std::nullopt;

    // The number of arcs that follow, then 8, 0 and the command's length, both counted before escaping.
    const uint32_t arcsThatFollow = TakeArc(identifier);
    if (!Skip(identifier, {8, 0}))
        return std::nullopt;
    const uint32_t length = TakeArc(identifier);
    Command command{.bytes = TakeCommand(identifier), .form = Command::Form::Counted};
    // The 3 counts the arcs 8, 0 and the length itself: a command of 5 bytes states 5 and 8.
    if (command.bytes.size() != length || arcsThatFollow != length + 3)
        return std::nullopt;
    return command;
}
catch (const Malformed&)
{
    return std::nullopt;
}

std::string MakeResponse(const SnmpRequest& request, const std::string& reply)
{
    // A zero byte comes before the reply within the octets, so "ok" is sent as 04 03 00 6F 6B.
    return Response(request, 0, Element(OCTETS, Byte(0) + reply));
}

std::string MakeNoSuchNameResponse(const SnmpRequest& request)
{
    return Response(request, NO_SUCH_NAME, Element(NOTHING, {}));
}
} // namespace sim
