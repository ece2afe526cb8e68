#include "tests/support/held_resources.h"
#include "tests/support/status_window_fixture.h"

namespace test
{
namespace
{
using Reload = StatusWindowTest;

TEST(HeldResourcesCount, SeesAPlantedLeak)
{
    // The first brush makes the graphics system start.
    DeleteObject(CreateSolidBrush(0));
    const HeldResources before = HeldResources::Now();
    const UniqueHandle event(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    const UniqueBrush brush(CreateSolidBrush(0));
    const Bytes block(5000);

    const HeldResources leaked = HeldResources::Now() - before;
    EXPECT_EQ(leaked.handles, 1);
    EXPECT_EQ(leaked.gdiObjects, 1);
    EXPECT_GE(leaked.heapBytes, 5000);
}

TEST_F(Reload, TheDllComesAndGoesWithItsWindowAndLeavesNothingBehind)
{
    constexpr int ROUNDS = 5;
    const auto useOnce = [&] {
        BYTE* reply = nullptr;
        EXPECT_GT(EXPORTED(PrGetPrinterStatus2)(m_sample.name, &reply, nullptr), 0);
        EXPORTED(PrReleasePrinterStatus)(reply);
        ASSERT_TRUE(OpenReady());
        EXPECT_EQ(Close(), WMX_VIEW_DONE);
        m_call.reset();
        m_dll.Reload();
        for (const LPCWSTR library : {sim::COMMUNICATION_LIBRARY, sim::RESOURCE_LIBRARY, sim::USAGE_INFO_LIBRARY})
            EXPECT_FALSE(GetModuleHandleW(library)) << library;
    };
    useOnce();
    useOnce();

    const HeldResources before = HeldResources::Now();
    for (int round = 0; round < ROUNDS; ++round)
        useOnce();
    const HeldResources growth = HeldResources::Now() - before;
    EXPECT_LE(growth.handles, 0) << growth;
    EXPECT_LE(growth.gdiObjects, 0) << growth;
}
} // namespace
} // namespace test
