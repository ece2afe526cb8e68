#include "core/base/process_heap.h"

#include <windows.h>

void* HeapAllocZeroed(size_t size)
{
    return size ? HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size) : nullptr;
}

void HeapFreeBlock(void* block)
{
    if (block)
        HeapFree(GetProcessHeap(), 0, block);
}

size_t HeapBlockSize(const void* block)
{
    return block ? HeapSize(GetProcessHeap(), 0, block) : 0;
}
