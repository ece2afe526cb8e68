#pragma once

#include <windows.h>

namespace test
{

// Long enough for a loaded machine; a test that passes never waits it out.
constexpr DWORD DEADLINE_MS = 30000;

// Polls until the condition holds. False when the deadline passes first.
template <typename Condition>
[[nodiscard]] bool WaitUntil(Condition condition, DWORD deadline = DEADLINE_MS)
{
    const DWORD start = GetTickCount();
    while (!condition())
    {
        if (GetTickCount() - start > deadline)
            return false;
        Sleep(20);
    }
    return true;
}

} // namespace test
