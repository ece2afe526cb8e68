#include "comm/status/status_reply.h"

#include <algorithm>

namespace
{
constexpr std::string_view HBM_HEADER = "hbm";
constexpr uint8_t FIELD_STATUS_NUMBER = 0xFE;
constexpr uint8_t END_OF_FIELDS = 0xFF;

// As many of the next `count` bytes as there are.
ByteSpan TakeUpTo(ByteSpan& rest, size_t count)
{
    const ByteSpan taken = rest.first(std::min(count, rest.size()));
    rest = rest.subspan(taken.size());
    return taken;
}
} // namespace

std::optional<ByteSpan> FindHbmField(ByteSpan reply, uint8_t id)
{
    if (!StartsWithNoCase(reply, HBM_HEADER))
        return std::nullopt;

    ByteSpan rest = reply.subspan(HBM_HEADER.size());
    while (!rest.empty() && rest.front() != END_OF_FIELDS)
    {
        const uint8_t fieldId = TakeUpTo(rest, 1).front();
        const ByteSpan length = TakeUpTo(rest, 1);
        const ByteSpan data = TakeUpTo(rest, length.empty() ? 0 : length.front());
        if (fieldId == id)
            return data;
    }
    return std::nullopt;
}

std::optional<int> GetHbmStatusNo(ByteSpan reply)
{
    const auto field = FindHbmField(reply, FIELD_STATUS_NUMBER);
    if (!field)
        return std::nullopt;
    return field->empty() ? 0 : field->front();
}
