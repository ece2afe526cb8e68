#include "tests/support/status_window_fixture.h"

namespace
{
using StatusWindow = test::StatusWindowTest;

TEST_F(StatusWindow, DetailFormFollowsThePrinter)
{
    ASSERT_TRUE(OpenReady());
    m_window.Screenshot(L"status_detail");
    m_printer.RaiseError(sim::FAULT_PAPER_OUT);
    EXPECT_TRUE(WaitForStatus(L"Out of paper"));
    m_printer.BecomeIdle();
    EXPECT_TRUE(WaitForStatus(L"Ready to print"));
    EXPECT_EQ(Close(), 0);
}

TEST_F(StatusWindow, JobRunsHiddenAndPopsUpForAnError)
{
    const sim::PrintJob job = sim::QueueJob();
    ASSERT_TRUE(OpenForJob(job));
    EXPECT_FALSE(m_window.IsVisible());
    m_printer.RaiseError(sim::FAULT_PAPER_JAM);
    ASSERT_TRUE(WaitForStatus(L"Paper jam"));
    m_window.Screenshot(L"status_popup");
    m_printer.BecomeIdle();
    job.Finish();
    EXPECT_EQ(Result(), 0);
}
} // namespace
