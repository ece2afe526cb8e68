#include "tests/bench/held_resources.h"

#include "core/base/library_loader.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

namespace test
{
namespace
{

long CountHandles()
{
    constexpr ULONG SYSTEM_HANDLE_INFORMATION = 16;
    // The answer is a count, and then such entries.
    struct Entry
    {
        ULONG processId;
        ULONG rest[3];
    };
    std::vector<ULONG> answer(0x40000);
    const auto query =
        GetExport<LONG(WINAPI*)(ULONG, void*, ULONG, ULONG*)>(GetModuleHandleW(L"ntdll"), "NtQuerySystemInformation");
    if (query(SYSTEM_HANDLE_INFORMATION, answer.data(), answer.size() * sizeof(ULONG), nullptr) != 0)
        throw std::runtime_error("the handles cannot be listed");
    const std::span entries(reinterpret_cast<const Entry*>(&answer[1]), answer[0]);
    return std::ranges::count(entries, GetCurrentProcessId(), &Entry::processId);
}

long CountGdiObjects()
{
    constexpr UINT_PTR HANDLE_LIMIT = 0x4000;
    long count = 0;
    for (UINT_PTR handle = 1; handle < HANDLE_LIMIT; ++handle)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    return count;
}

void AddHeaps(HeldResources& held)
{
    HANDLE heaps[64];
    for (const HANDLE heap :
         std::span(heaps, std::min<size_t>(GetProcessHeaps(std::size(heaps), heaps), std::size(heaps))))
    {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
        {
            if (!(entry.wFlags & PROCESS_HEAP_ENTRY_BUSY))
                continue;
            ++held.heapBlocks;
            held.heapBytes += entry.cbData;
        }
        HeapUnlock(heap);
    }
}

} // namespace

HeldResources HeldResources::Now()
{
    HeldResources held{.handles = CountHandles(), .gdiObjects = CountGdiObjects()};
    AddHeaps(held);
    return held;
}

HeldResources HeldResources::operator-(const HeldResources& earlier) const
{
    return {handles - earlier.handles, gdiObjects - earlier.gdiObjects, heapBlocks - earlier.heapBlocks,
            heapBytes - earlier.heapBytes};
}

std::ostream& operator<<(std::ostream& out, const HeldResources& held)
{
    return out << held.handles << " handles, " << held.gdiObjects << " GDI objects, " << held.heapBlocks
               << " heap blocks, " << held.heapBytes << " bytes";
}

} // namespace test
