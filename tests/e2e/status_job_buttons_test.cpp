// The status window's buttons for jobs and for the printer.

#include "sim/driver/model/model_change.h"
#include "sim/windows/queue_state.h"
#include "tests/e2e/status_buttons_fixture.h"

#include <algorithm>
#include <winspool.h>

namespace
{
using namespace std::string_literals;
using JobButtons = test::ButtonTest;

TEST_F(JobButtons, PauseAlternatesAndCancelLeavesThePrinterAlone)
{
    const sim::PrintJob job = sim::QueueJob();
    ASSERT_TRUE(OpenForJob(job));
    Command(IDC_PRNPAUSE_BTN);
    ASSERT_TRUE(test::WaitUntil([&] { return job.IsPaused(); }));
    // Until the window has seen the pause, a press asks for it again.
    ASSERT_TRUE(test::WaitUntil([&] {
        // The window needs a fresh status before each press. Otherwise it would still take the job
        // for running and pause it again instead of resuming it.
        WaitForPolls();
        if (job.IsPaused())
            Command(IDC_PRNPAUSE_BTN);
        return !job.IsPaused();
    }));

    Command(IDC_PRNCANCEL_BTN);
    EXPECT_TRUE(Result());
    EXPECT_TRUE(job.IsDeleted());
    // Cancelling removes the job from the queue with the user as the reason, but sends the printer
    // no reset. That is the difference from the stop button.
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
    // The second job is handed to the same window while the first is printing. Stopping must reset
    // the printer for the first and leave this one in the queue.
    StartView(WMX_VIEW_PROGRESS, sim::MakeJobRequest(next));
    WaitForPolls();
    Command(IDC_PRNSTOP_BTN);
    EXPECT_TRUE(test::WaitUntil([&] { return job.IsDeleted() && !m_printer.Commands("r").empty(); }));
    EXPECT_FALSE(next.IsDeleted());
}

// What a network printer receives for a job reset: the bytes up to the job name's type as they are, 0x81 included,
// and each byte after them of 128 or more as 0x81 and the byte less 128.
struct JobResetOnTheWire
{
    sim::Connection connection;
    sim::Command::Form form;
    std::string packet;
};

// The command has 12 bytes before escaping. C4 is sent as 81 44 and E9 as 81 69, which makes 14,
// while the 81 of the name's type stays single. The counted form puts 0C, the 12 unescaped bytes,
// before the command, but the lengths of the enclosing fields include the escapes: 19 + 14 = 33,
// or 21 in hexadecimal.
const JobResetOnTheWire JOB_RESETS[] = {
    {sim::Connection::Network, sim::Command::Form::MibD4,
     "\x30\x3C\2\1\0\4\6duzuvu\xA0\x2F\2\1\1\2\1\0\2\1\0\x30\x24\x30\x22\6\x1E"
     "\x2B\6\1\4\1\x81\xFD\x59\1\2\2\x2C\1\1\2\1"
     "rj\x08\0\0\x81\x81\x44\x12\0\0P\x81\x69\5\0"s},
    {sim::Connection::OlderNetwork, sim::Command::Form::Counted,
     "\x30\x3F\2\1\0\4\6duzuvu\xA0\x32\2\1\1\2\1\0\2\1\0\x30\x27\x30\x25\6\x21"
     "\x2B\6\1\4\1\x81\xFD\x59\1\2\2\x28\1\1\2\x0F\x08\0\x0C"
     "rj\x08\0\0\x81\x81\x44\x12\0\0P\x81\x69\5\0"s},
};

// Lets the test framework show the packet with its unprintable bytes escaped.
void PrintTo(const JobResetOnTheWire& reset, std::ostream* out)
{
    *out << testing::PrintToString(reset.packet);
}

class StopOnANetwork : public test::ButtonTest, public testing::WithParamInterface<JobResetOnTheWire>
{
};
// The names go by position, so a change in the order of JOB_RESETS must be made here as well.
INSTANTIATE_TEST_SUITE_P(, StopOnANetwork, testing::ValuesIn(JOB_RESETS),
                         [](const auto& info) { return info.index == 0 ? "PrintServer" : "OlderPrintServer"; });

TEST_P(StopOnANetwork, JobResetEscapesOnlyWhatFollowsTheNameType)
{
    // The values are chosen to need escaping. The job number 0x12C4 is sent low byte first, so C4
    // comes before 12, and the name holds E9. The type 81 is also above 127 but must not be
    // escaped.
    const sim::PrintJob job = sim::QueueJob({.id = 0x12C4, .hostInfo = {.Length = 2, .m1 = 0x81, .Data = "P\xE9"}});
    const sim::PrintJob next = sim::QueueJob();
    m_printer.Connect(GetParam().connection);
    m_printer.StartPrinting(job.Id());
    ASSERT_TRUE(OpenForJob(job));
    StartView(WMX_VIEW_PROGRESS, sim::MakeJobRequest(next));
    // The reset's form follows the print server's answer to the status request.
    ASSERT_TRUE(test::WaitUntil([&] { return !m_printer.Commands("st").empty(); }));
    // That the request was sent does not mean its answer has been handled, so the stop waits for
    // another complete status.
    WaitForPolls();

    Command(IDC_PRNSTOP_BTN);
    ASSERT_TRUE(test::WaitUntil([&] { return !m_printer.Commands("rj").empty(); }))
        << testing::PrintToString(m_printer.Sent());
    const sim::Command reset = m_printer.Commands("rj")[0];
    // This is the command before it is packed, still with C4 and E9 as single bytes.
    EXPECT_EQ(reset.bytes, "rj\x08\0\0\x81\xC4\x12\0\0P\xE9"s);
    EXPECT_EQ(reset.form, GetParam().form);
    const std::vector<std::string> sent = m_printer.Sent();
    // The whole packet must be sent exactly once, since a repeated reset could hit whatever
    // follows the job.
    EXPECT_EQ(std::ranges::count(sent, GetParam().packet), 1) << testing::PrintToString(sent);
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
    // A command kept from the presses without a job would be carried out once this job is
    // followed. Two rounds of polling give it time to show up.
    WaitForPolls();
    EXPECT_EQ(job.Commands(), Counts{});
}

TEST_F(JobButtons, SubButtonSendsItsCommandAndWaitsForTheReply)
{
    const auto press = [this](const char* command) {
        // Sending is held before the click, so that the button can be observed while its command
        // is still without a reply. Releasing it must enable the button again.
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
    // The same button sends pj for a jam and pe for a missing cartridge. The status text is
    // awaited first because it shows which fault the window has taken in.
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
    // Only the jobs 1, 2 and 4 are made known to the window. The others stand in the same queue
    // but are foreign to it.
    for (const int own : {1, 2, 4})
        StartView(WMX_VIEW_PROGRESS, sim::MakeJobRequest(jobs[own]));
    ASSERT_TRUE(WaitForStatus(L"offline"));

    m_window.Click(IDC_SUB_BTN);
    Settle();
    // The foreign job 0 is passed over, then 1 and 2 are deleted, and the foreign job 3 ends the
    // run. Job 4 therefore stays although it is the window's own.
    for (const int index : {0, 1, 2, 3, 4})
        EXPECT_EQ(jobs[index].IsDeleted(), index == 1 || index == 2) << index;
    EXPECT_TRUE(m_window.Item(IDC_SUB_BTN).IsEnabled());
}

TEST_F(JobButtons, MainOfflineCancelDeletesEveryJobThatItMay)
{
    // The model switch gives the main button this task, which here covers foreign jobs as well as
    // the window's own.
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
    EXPECT_TRUE(own.IsDeleted());
    EXPECT_TRUE(foreign.IsDeleted());
    // A job that is already being deleted is not deleted again, and it does not stop the foreign
    // job behind it from being reached.
    EXPECT_FALSE(going.IsDeleted());
    EXPECT_FALSE(denied.IsDeleted());
    // The counter goes up by one for the press, not for each deleted job.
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
    EXPECT_TRUE(first.IsDeleted());
    // Unlike the offline case, a foreign job in between does not end the search: the own job
    // behind it is deleted too.
    EXPECT_TRUE(second.IsDeleted());
    EXPECT_FALSE(foreign.IsDeleted());
}
} // namespace
