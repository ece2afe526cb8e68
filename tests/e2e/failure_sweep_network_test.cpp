// The Nth-call sweep on the network channel, where status and commands travel in SNMP.

#include "tests/e2e/failure_sweep_fixture.h"

namespace test
{
namespace
{
class NetworkFailureSweep : public FailureSweep
{
protected:
    void SetUp() override { Use(Route::Network); }
};

INSTANTIATE_TEST_SUITE_P(, NetworkFailureSweep, testing::ValuesIn(MISHAPS), MishapName);

TEST_P(NetworkFailureSweep, TheMonitoringSequenceRecoversWithItsSettings)
{
    SweepMonitoring();
}

// The serial number and the counters take the command's way, and their retries cost seconds here.
TEST_P(NetworkFailureSweep, TheDeviceQueriesRecover)
{
    SweepDeviceQueries();
}
} // namespace
} // namespace test
