#pragma once

#include <cstddef>
#include <memory>

// A zero-filled block of the process heap; null for size 0 or when the heap refuses.
void* HeapAllocZeroed(size_t size);

// Ignores null.
void HeapFreeBlock(void* block);

// 0 for null.
size_t HeapBlockSize(const void* block);

struct HeapBlockDeleter
{
    void operator()(void* block) const { HeapFreeBlock(block); }
};

using UniqueHeapBlock = std::unique_ptr<void, HeapBlockDeleter>;
