/*
 * Prints one job with the model's m_PRINT_NOTIFY switch at a chosen value and counts the
 * WM_PRINT_NOTIFY notices that reach the window: the value 1 gives one notice, the value 2 none.
 */
#include "sim/driver/model/model_change.h"
#include "tests/comm/jobs/meter_fixture.h"
#include "tests/support/fresh_process.h"

// The model's switches are read once in a process.
FRESH_PROCESS_PER_CASE;

namespace test
{
namespace
{

class PrintNoticeTest : public MeterTest
{
protected:
    size_t NoticesWithSwitch(int value)
    {
        // The switch has to be set before the job is printed, because a value that has been read
        // stays for the rest of the process.
        const sim::ScopedModelChange change([&](auto& model) { model.switches.m_PRINT_NOTIFY = value; });
        EXPECT_TRUE(WaitForWholePass(Print()));
        return Notices(WM_PRINT_NOTIFY);
    }
};

TEST_F(PrintNoticeTest, StartIsAnnouncedOnceWhenTheModelAsksForIt)
{
    EXPECT_EQ(NoticesWithSwitch(1), 1u);
}

TEST_F(PrintNoticeTest, AnyOtherSwitchValueIsOff)
{
    EXPECT_EQ(NoticesWithSwitch(2), 0u);
}

} // namespace
} // namespace test
