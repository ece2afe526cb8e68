// The Nth-call sweep through a print server's communication service, over RPC.

#include "tests/e2e/failure_sweep_fixture.h"

namespace test
{
namespace
{
class ServiceFailureSweep : public FailureSweep
{
protected:
    void SetUp() override
    {
        Use(Route::Service);
        // A fault in the server comes back as an RPC exception, and the RPC run time keeps some memory for each one
        // that the DLL's guard ends.
        m_countHeld = std::string_view(GetParam().name) != "Fault";
    }
};

INSTANTIATE_TEST_SUITE_P(, ServiceFailureSweep, testing::ValuesIn(MISHAPS), MishapName);

TEST_P(ServiceFailureSweep, TheMonitoringSequenceRecoversWithItsSettings)
{
    SweepMonitoring();
}

TEST_P(ServiceFailureSweep, TheDeviceQueriesRecover)
{
    SweepDeviceQueries();
    SweepSerialAndUsage();
}
} // namespace
} // namespace test
