// The Nth-call sweep with the communication library in this process, on the local channel.

#include "tests/e2e/failure_sweep_fixture.h"

namespace test
{
namespace
{
using LocalFailureSweep = FailureSweep;

INSTANTIATE_TEST_SUITE_P(, LocalFailureSweep, testing::ValuesIn(MISHAPS), MishapName);

TEST_P(LocalFailureSweep, TheMonitoringSequenceRecoversWithItsSettings)
{
    SweepMonitoring();
}

TEST_P(LocalFailureSweep, TheDeviceQueriesRecover)
{
    SweepDeviceQueries();
    SweepSerialAndUsage();
}

TEST_P(LocalFailureSweep, ALeakOfOneFailedRunIsCounted)
{
    // The leaks are made on purpose and kept alive here, so they are still held when SweepTwice
    // takes its closing count.
    UniqueHandle event;
    void* block = nullptr;
    const HeldResources growth = SweepTwice("monitoring", [&] {
        const bool worked = Monitor();
        // Only the second sweep lies between the two counts, so a leak in the first would not
        // show. The check on block keeps it to one leak, however many runs fail.
        if (m_measuring && !worked && !block)
        {
            event.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
            block = HeapAlloc(GetProcessHeap(), 0, 100);
        }
        return worked;
    });
    HeapFree(GetProcessHeap(), 0, block);
    EXPECT_EQ(growth.handles, 1);
    EXPECT_EQ(growth.heapBlocks, 1);
    EXPECT_EQ(growth.heapBytes, 100);
}
} // namespace
} // namespace test
