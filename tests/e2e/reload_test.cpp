#include "tests/bench/held_resources.h"
#include "tests/e2e/pinned_libraries.h"
#include "tests/support/status_window_fixture.h"

namespace test
{
namespace
{
using Reload = StatusWindowTest;

TEST_F(Reload, TheDllComesAndGoesWithItsWindowAndTakesTheDriversLibrariesAlong)
{
    for (int round = 0; round < 5; ++round)
    {
        BYTE* reply = nullptr;
        EXPECT_GT(EXPORTED(PrGetPrinterStatus2)(m_sample.name, &reply, nullptr), 0);
        EXPORTED(PrReleasePrinterStatus)(reply);
        ASSERT_TRUE(OpenReady());
        EXPECT_EQ(Close(), 0);
        m_call.reset();

        m_dll.Reload();
        for (const LPCWSTR library : {sim::COMMUNICATION_LIBRARY, sim::RESOURCE_LIBRARY, sim::USAGE_INFO_LIBRARY})
            EXPECT_FALSE(GetModuleHandleW(library)) << library;
    }
}

// Each load of the DLL keeps the threads library's record of the loading thread (an event, a thread handle and a few
// hundred bytes), even a load that calls nothing. Using the DLL and its window may keep no more. The stand-in for the
// usage-information library stays loaded and notes every call, so its notes are dropped after each use.
TEST_F(Reload, UseAndAWindowKeepNoMoreThanALoadThatCallsNothing)
{
    constexpr int LOADS = 3;
    PinnedLibraries pins(m_dll.Module());
    const auto load = [&](bool use) {
        const HeldResources before = HeldResources::Now();
        for (int round = 0; round < LOADS; ++round)
        {
            if (use)
            {
                BYTE* reply = nullptr;
                EXPECT_GT(EXPORTED(PrGetPrinterStatus2)(m_sample.name, &reply, nullptr), 0);
                EXPORTED(PrReleasePrinterStatus)(reply);
                EXPECT_TRUE(OpenReady());
                EXPECT_EQ(Close(), WMX_VIEW_DONE);
                m_call.reset();
                EXPECT_TRUE(ForgetUsageInfoCalls());
            }
            m_dll.Reload();
            EXPECT_EQ(pins.HeldByDll(), std::vector<std::wstring>{});
            pins.Follow(m_dll.Module());
        }
        return HeldResources::Now() - before;
    };
    load(true);
    const HeldResources used = load(true);
    const HeldResources bare = load(false);
    EXPECT_LE(bare.handles, LEFT_BY_EACH_LOAD.handles * LOADS) << bare;
    EXPECT_LE(bare.heapBlocks, LEFT_BY_EACH_LOAD.heapBlocks * LOADS) << bare;
    EXPECT_LE(bare.heapBytes, LEFT_BY_EACH_LOAD.heapBytes * LOADS) << bare;
    EXPECT_LE(used.handles, bare.handles) << used << " against " << bare;
    EXPECT_LE(used.gdiObjects, bare.gdiObjects) << used << " against " << bare;
    EXPECT_LE(used.heapBlocks, bare.heapBlocks) << used << " against " << bare;
    EXPECT_LE(used.heapBytes, bare.heapBytes) << used << " against " << bare;
}
} // namespace
} // namespace test
