#pragma once

#include <ostream>

namespace test
{

// What the process holds. Wine's GetProcessHandleCount and GetGuiResources succeed and give 0, so these are counted.
struct HeldResources
{
    long handles = 0;
    long gdiObjects = 0;
    long heapBlocks = 0;
    long heapBytes = 0;

    static HeldResources Now();
    HeldResources operator-(const HeldResources& earlier) const;
};

std::ostream& operator<<(std::ostream& out, const HeldResources& held);

// What each load and unload of a DLL that links MinGW's C++ runtime leaves behind, whether it was called or not: the
// thread library's record of the loading thread (its thread handle, an event and about 370 bytes). The C++ runtime's
// emergency pool for exceptions (about 19 KB) would stay too, but this DLL returns it at unload. A library of plain C
// leaves nothing.
inline constexpr HeldResources LEFT_BY_EACH_LOAD{.handles = 2, .heapBlocks = 5, .heapBytes = 372};

} // namespace test
