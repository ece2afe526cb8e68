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
} // namespace
} // namespace test
