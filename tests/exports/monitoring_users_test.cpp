// The monitoring exports beside another user of the communication library, such as a status window.

#include "comm/transport/kx_api.h"
#include "sim/printer/printer_control.h"
#include "tests/support/driver_fixture.h"

#include <k_rn73w2.h>

namespace
{
using sim::INKJET_400;
using MonitoringUsers = test::DriverTest;

TEST_F(MonitoringUsers, EndTakesAwayOnlyWhatStartAdded)
{
    ASSERT_EQ(PrMonitoringStart(nullptr, INKJET_400.name, INKJET_400.driver, INKJET_400.port, INKJET_400.model, nullptr,
                                nullptr, nullptr),
              0);
    {
        const CKxApi window;
        EXPECT_EQ(PrMonitoringEnd(), 0);
        EXPECT_EQ(PrMonitoringEnd(), 0);
        EXPECT_TRUE(window.IsEnable());
    }
    EXPECT_EQ(sim::library::Initializations(), 0);
}
} // namespace
