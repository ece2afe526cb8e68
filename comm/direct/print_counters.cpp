#include "comm/direct/print_counters.h"

namespace
{
// Offsets in the record. Pages are counted in 32 bits; the discs, which come last, in 16.
struct CounterLayout
{
    uint32_t dataIds[2];
    size_t rear;
    size_t front;
    std::optional<size_t> secondFront;
    size_t discs;
};

constexpr CounterLayout LAYOUTS[] = {
    {.dataIds = {3, 8}, .rear = 7, .front = 11, .secondFront = std::nullopt, .discs = 19},
    {.dataIds = {10, 12}, .rear = 18, .front = 22, .secondFront = 26, .discs = 34},
};

const CounterLayout* FindLayout(uint32_t dataId)
{
    for (const CounterLayout& layout : LAYOUTS)
    {
        if (std::ranges::count(layout.dataIds, dataId) != 0)
            return &layout;
    }
    return nullptr;
}

// All ones stand for a counter that is not kept.
template <class Counter>
uint32_t ReadCounter(ByteSpan record, size_t offset)
{
    const uint32_t value = ByteReader(record.subspan(offset)).LittleEndian(sizeof(Counter));
    return value != static_cast<Counter>(-1) ? value : 0;
}
} // namespace

bool HasPrintCounters(uint32_t dataId)
{
    return FindLayout(dataId) != nullptr;
}

std::optional<PrintCounters> ReadPrintCounters(ByteSpan record, uint32_t dataId)
{
    const CounterLayout* layout = FindLayout(dataId);
    if (!layout || record.size() < layout->discs + sizeof(uint16_t))
        return std::nullopt;

    PrintCounters counters;
    counters.rear = ReadCounter<uint32_t>(record, layout->rear);
    counters.front = ReadCounter<uint32_t>(record, layout->front);
    if (layout->secondFront)
        counters.secondFront = ReadCounter<uint32_t>(record, *layout->secondFront);
    counters.discs = ReadCounter<uint16_t>(record, layout->discs);
    return counters;
}
