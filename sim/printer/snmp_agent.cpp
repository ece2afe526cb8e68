#include "sim/printer/snmp_agent.h"

#include "sim/printer/replies.h"

#include <span>
#include <utility>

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
    if (length >= HIGH_BIT)
    {
        const std::string_view digits = TakeBytes(rest, length - HIGH_BIT);
        length = 0;
        for (uint8_t digit : digits)
            length = length << 8 | digit;
    }
    return TakeBytes(rest, length);
}

std::string_view TakeLast(std::string_view rest, Tag tag)
{
    const std::string_view content = Take(rest, tag);
    Require(rest.empty());
    return content;
}

std::string Element(Tag tag, const std::string& content)
{
    if (content.size() < HIGH_BIT)
        return Byte(tag) + Byte(content.size()) + content;
    const int digits = content.size() > UINT8_MAX ? 2 : 1;
    return Byte(tag) + Byte(HIGH_BIT + digits) + BigEndian(content.size(), digits) + content;
}

std::vector<uint32_t> Arcs(const std::string& identifier)
{
    std::vector<uint32_t> arcs;
    uint32_t arc = 0;
    for (uint8_t byte : identifier)
    {
        arc = arc * HIGH_BIT + byte % HIGH_BIT;
        if (byte < HIGH_BIT)
            arcs.push_back(std::exchange(arc, 0));
    }
    return arcs;
}

bool Skip(std::span<const uint32_t>& arcs, std::initializer_list<uint32_t> expected)
{
    if (arcs.size() < expected.size() || !std::equal(expected.begin(), expected.end(), arcs.begin()))
        return false;
    arcs = arcs.subspan(expected.size());
    return true;
}

std::string Response(const SnmpRequest& request, uint8_t errorStatus, const std::string& value)
{
    const std::string binding = Element(SEQUENCE, Element(IDENTIFIER, request.identifier) + value);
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
{
    const std::vector<uint32_t> all = Arcs(request.identifier);
    std::span<const uint32_t> arcs = all;
    if (!Skip(arcs, {0x2B, 6, 1, 4, 1, enterprise, 1, 2, 2}))
        return std::nullopt;

    Command command{.form = Command::Form::MibD4};
    if (!Skip(arcs, {44, 1, 1, 2, 1}))
    {
        command.form = Command::Form::Counted;
        if (!Skip(arcs, {40, 1, 1, 2}))
            return std::nullopt;
        const auto left = static_cast<uint32_t>(arcs.size());
        if (!Skip(arcs, {left - 1, 8, 0, left - 4}))
            return std::nullopt;
    }

    for (uint32_t arc : arcs)
    {
        if (arc > UINT8_MAX)
            return std::nullopt;
        command.bytes += static_cast<char>(arc);
    }
    return command;
}

std::string MakeResponse(const SnmpRequest& request, const std::string& reply)
{
    return Response(request, 0, Element(OCTETS, Byte(0) + reply));
}

std::string MakeNoSuchNameResponse(const SnmpRequest& request)
{
    return Response(request, NO_SUCH_NAME, Element(NOTHING, {}));
}
} // namespace sim
