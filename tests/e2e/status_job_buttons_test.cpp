// The status window's buttons for jobs and for the printer.

#include "sim/driver/model/model_change.h"
#include "sim/windows/queue_state.h"
#include "tests/e2e/status_buttons_fixture.h"

#include <winspool.h>

namespace
{
using JobButtons = test::ButtonTest;

TEST_F(JobButtons, PauseAlternatesAndCancelLeavesThePrinterAlone)
{
    const sim::PrintJob job = sim::QueueJob();
    ASSERT_TRUE(OpenForJob(job));
    Command(IDC_PRNPAUSE_BTN);
    ASSERT_TRUE(test::WaitUntil([&] { return job.IsPaused(); }));
    // Until the window has seen the pause, a press asks for it again.
    ASSERT_TRUE(test::WaitUntil([&] {
        WaitForPolls();
        if (job.IsPaused())
            Command(IDC_PRNPAUSE_BTN);
        return !job.IsPaused();
    }));

    Command(IDC_PRNCANCEL_BTN);
    EXPECT_TRUE(Result());
    EXPECT_TRUE(job.IsDeleted());
    EXPECT_EQ(job.State().deleteReason, KOM_DELREASON_USER);
    EXPECT_EQ(m_printer.Commands("r").size(), 0u);
    EXPECT_EQ(Usage(24), 1u);
}

TEST_F(JobButtons, StopAlsoResetsThePrinter)
{
    const sim::PrintJob job = sim::QueueJob();
    const sim::PrintJob next = sim::QueueJob();
    m_printer.Connect(sim::Connection::Network);
    m_printer.StartPrinting(job.Id());
    ASSERT_TRUE(OpenForJob(job));
    StartView(WMX_VIEW_PROGRESS, sim::MakeJobRequest(next));
    WaitForPolls();
    Command(IDC_PRNSTOP_BTN);
    EXPECT_TRUE(test::WaitUntil([&] { return job.IsDeleted() && !m_printer.Commands("r").empty(); }));
    EXPECT_FALSE(next.IsDeleted());
}

TEST_F(JobButtons, WithoutAJobNoCommandWaitsForTheNextOne)
{
    ASSERT_TRUE(OpenReady());
    for (const int button : {IDC_PRNSTOP_BTN, IDC_PRNCANCEL_BTN, IDC_PRNPAUSE_BTN})
        Command(button);
    const sim::PrintJob job = sim::QueueJob();
    StartView(WMX_VIEW_PROGRESS, sim::MakeJobRequest(job));
    ASSERT_TRUE(test::WaitUntil([&] { return job.IsFollowed(); }));
    WaitForPolls();
    WaitForPolls();
    EXPECT_EQ(job.Commands(), Counts{});
}

TEST_F(JobButtons, SubButtonSendsItsCommandAndWaitsForTheReply)
{
    const auto press = [this](const char* command) {
        sim::library::Hold(sim::Kx::Send);
        m_window.Click(IDC_SUB_BTN);
        Settle();
        EXPECT_FALSE(m_window.Item(IDC_SUB_BTN).IsEnabled()) << command;
        sim::library::Heal();
        EXPECT_TRUE(test::WaitUntil([this] { return m_window.Item(IDC_SUB_BTN).IsEnabled(); })) << command;
        EXPECT_EQ(m_printer.Commands(command).size(), 1u) << command;
    };
    m_printer.RaiseError(sim::FAULT_PAPER_JAM);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForStatus(L"Paper jam"));
    press("pj");
    m_printer.BecomeIdle();
    m_printer.SetInk(0, sim::LEVEL_MISSING);
    ASSERT_TRUE(WaitForStatus(L"cartridge is missing"));
    press("pe");
    EXPECT_EQ(CloseAndCount({17}), Counts{2});
}

TEST_F(JobButtons, OfflineCancelDeletesOwnJobsAtTheHeadOfTheQueueAndEnds)
{
    const sim::QueueState queue(m_dll.Module());
    queue.SetOffline(true);
    m_printer.Set(sim::Condition::Off);
    const sim::PrintJob jobs[] = {sim::QueueJob(), sim::QueueJob(), sim::QueueJob(), sim::QueueJob(), sim::QueueJob()};
    ASSERT_TRUE(Open());
    for (const int own : {1, 2, 4})
        StartView(WMX_VIEW_PROGRESS, sim::MakeJobRequest(jobs[own]));
    ASSERT_TRUE(WaitForStatus(L"offline"));

    m_window.Click(IDC_SUB_BTN);
    Settle();
    for (const int index : {0, 1, 2, 3, 4})
        EXPECT_EQ(jobs[index].IsDeleted(), index == 1 || index == 2) << index;
    EXPECT_TRUE(m_window.Item(IDC_SUB_BTN).IsEnabled());
}

TEST_F(JobButtons, MainOfflineCancelDeletesEveryJobThatItMay)
{
    const sim::ScopedModelChange change([](auto& model) { model.switches.offlineCancelOnMainButton = 1; });
    const sim::QueueState queue(m_dll.Module());
    const sim::PrintJob own = sim::QueueJob();
    const sim::PrintJob going = sim::QueueJob({.spoolStatus = JOB_STATUS_DELETING});
    const sim::PrintJob foreign = sim::QueueJob();
    const sim::PrintJob denied = sim::QueueJob({.deleteDenied = true});
    ASSERT_TRUE(OpenForJob(own));
    queue.SetOffline(true);
    ASSERT_TRUE(WaitForStatus(L"offline"));

    m_window.Click(IDOK);
    Settle();
    EXPECT_TRUE(own.IsDeleted() && foreign.IsDeleted());
    EXPECT_FALSE(going.IsDeleted() || denied.IsDeleted());
    EXPECT_EQ(CloseAndCount({28}), Counts{1});
}

TEST_F(JobButtons, StopWithoutAConnectionDeletesOnlyOwnJobsFromTheSpooler)
{
    const sim::PrintJob first = sim::QueueJob();
    const sim::PrintJob foreign = sim::QueueJob();
    const sim::PrintJob second = sim::QueueJob();
    ASSERT_TRUE(OpenForJob(first));
    StartView(WMX_VIEW_PROGRESS, sim::MakeJobRequest(second));
    m_printer.Set(sim::Condition::Off);
    ASSERT_TRUE(WaitForStatus(L"does not answer"));

    m_window.Click(IDOK);
    Settle();
    EXPECT_TRUE(first.IsDeleted() && second.IsDeleted());
    EXPECT_FALSE(foreign.IsDeleted());
}
} // namespace
