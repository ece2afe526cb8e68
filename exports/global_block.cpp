#include "exports/global_block.h"

#include "core/log/trace.h"

#include <algorithm>

BYTE* MakeGlobalBlock(ByteSpan bytes)
{
    if (bytes.empty())
        return nullptr;
    auto* const block = static_cast<BYTE*>(GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, bytes.size() + 1));
    if (block)
        std::ranges::copy(bytes, block);
    return block;
}

void FreeGlobalBlock(const CTraceScope& trace, void* block)
{
    if (block && GlobalFree(block))
        trace.Write(L"Error : Buffer Free\n");
}
