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
// thread library's record of the loading thread (its thread handle, an event and about 350 bytes) and the C++
// runtime's emergency pool for exceptions (about 19 KB). A library of plain C leaves nothing. The blocks and bytes are
// those of this DLL; a smaller library may leave a block less.
inline constexpr HeldResources LEFT_BY_EACH_LOAD{.handles = 2, .heapBlocks = 6, .heapBytes = 19316};

} // namespace test
