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

} // namespace test
