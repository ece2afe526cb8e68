#include "comm/transport/kx_route.h"

#include <algorithm>
#include <cstring>
#include <exception>

KxBlock ReadKxBlock(const KxSizedCall& call, KxSizeAnswer accepted)
{
    KxBlock block;
    int size = 0;
    block.result = call(nullptr, &size);
    const bool isCount = block.result > 0 && accepted == KxSizeAnswer::BufferSizeOrCount;
    if (block.result != KXER_BUFFERSIZE && !isCount)
        return block;

    block.result = KXER_BUFFERSIZE;
    if (size <= 0)
        return block;
    const int capacity = size;
    try
    {
        block.bytes.resize(static_cast<size_t>(capacity) + 1);
    }
    catch (const std::exception&)
    {
        block.noMemory = true;
        return block;
    }

    block.read = true;
    block.result = call(block.bytes.data(), &size);
    block.bytes.resize(block.result < 0 ? 0 : std::clamp(size, 0, capacity));
    return block;
}

KxChannelList ParseChannelList(ByteSpan bytes, int count)
{
    KxChannelList channels(std::min<size_t>(std::max(count, 0), bytes.size() / sizeof(KxChannelInfo)));
    if (!channels.empty())
        std::memcpy(channels.data(), bytes.data(), channels.size() * sizeof(KxChannelInfo));
    return channels;
}
