// The status window and the jobs and requests that it is handed.

#include "core/base/window_messages.h"
#include "sim/driver/model/model_change.h"
#include "sim/windows/queue_state.h"
#include "tests/support/status_window_fixture.h"

namespace
{
class StatusWindowJobs : public test::StatusWindowTest
{
protected:
    bool WaitUntilHidden() const
    {
        return test::WaitUntil([this] { return m_window && !m_window.IsVisible(); });
    }

    // Until the window has taken the job for its own.
    bool WaitForDocument(LPCWSTR name) const { return m_window.WaitForText(IDC_PROGRESS_DOCUMENT, name); }
};

TEST_F(StatusWindowJobs, FollowsAJobUnseenPopsUpForAnErrorAndGoesWithTheJob)
{
    const sim::PrintJob job = sim::QueueJob({.document = L"Report"});
    ASSERT_TRUE(OpenForJob(job));
    ASSERT_TRUE(WaitForDocument(L"Report"));
    ShowWindow(m_window.Handle(), SW_SHOW);
    EXPECT_FALSE(m_window.IsVisible());

    m_printer.RaiseError(sim::FAULT_PAPER_JAM);
    ASSERT_TRUE(WaitForStatus(L"Paper jam"));
    EXPECT_TRUE(m_window.Item(IDC_STATUS_DOCUMENT).IsVisible());
    EXPECT_EQ(m_window.Item(IDC_STATUS_DOCUMENT).Text(), L"Report");
    // Enter ejects the paper: it neither cancels the job nor opens the guide.
    EXPECT_TRUE(m_window.Item(IDC_SUB_BTN).HasFocus());
    m_window.Screenshot(L"status_popup");

    m_printer.StartPrinting();
    EXPECT_TRUE(WaitUntilHidden());
    m_printer.SetInk(sim::COLOR_CYAN, 8);
    EXPECT_TRUE(WaitForStatus(L"Ink is running low"));
    m_printer.SetInk(sim::COLOR_CYAN, 80);
    job.Finish();
    EXPECT_EQ(Result(), 0);
    EXPECT_EQ(Usage(2), 1u);
    EXPECT_EQ(Usage(4), 1u);
}

TEST_F(StatusWindowJobs, SimplePopupUnfoldsToThePopupWhoseButtonCancelsTheJob)
{
    PrinterKey().SetDWORD(L"EnableSimpleStatus", 1);
    const sim::PrintJob job = sim::QueueJob({.document = L"Report"});
    ASSERT_TRUE(OpenForJob(job));
    ASSERT_TRUE(WaitForDocument(L"Report"));
    m_printer.RaiseError(sim::FAULT_PAPER_OUT);
    ASSERT_TRUE(WaitForStatus(L"Out of paper"));
    EXPECT_EQ(m_window.Item(IDC_SIMPLE_MAIN_BTN).Text(), L"Cancel &Printing");
    m_window.Screenshot(L"status_simple_popup");

    ASSERT_TRUE(m_window.Click(IDC_SHOWDETAIL_BTN));
    ASSERT_TRUE(m_window.Click(IDOK));
    ASSERT_TRUE(test::WaitUntil([&] { return job.IsDeleted() && !m_printer.Commands("rs").empty(); }));
    EXPECT_EQ(job.State().deleteReason, DWORD{0x10000});
    m_printer.BecomeIdle();
    EXPECT_EQ(Result(), 0);
    EXPECT_EQ(Usage(18), 1u);
}

TEST_F(StatusWindowJobs, CancelWithoutAJobSparesTheNextOne)
{
    m_printer.RaiseError(sim::FAULT_PAPER_OUT);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForStatus(L"Out of paper"));
    ASSERT_TRUE(m_window.Click(IDOK));
    ASSERT_TRUE(test::WaitUntil([this] { return !m_printer.Commands("rs").empty(); }));
    m_printer.BecomeIdle();

    const sim::PrintJob job = sim::QueueJob({.printingTimeMs = 3000});
    SendRequest(sim::MakeJobRequest(job));
    ASSERT_TRUE(test::WaitUntil([&] { return job.State().phase != sim::JobPhase::Queued; }));
    EXPECT_FALSE(job.IsDeleted());
}

TEST_F(StatusWindowJobs, OtherProcessesHandTheirRequestsOver)
{
    const sim::PrintJob first = sim::QueueJob({.document = L"First"});
    const sim::PrintJob second = sim::QueueJob({.document = L"Second"});
    ASSERT_TRUE(OpenForJob(first));
    EXPECT_EQ(StartViewElsewhere(WMX_VIEW_PROGRESS, second), 0);
    EXPECT_EQ(StartViewElsewhere(WMX_VIEW_POPUP), 0);
    first.Finish();
    EXPECT_TRUE(WaitForDocument(L"Second"));
    EXPECT_FALSE(m_window.IsVisible());

    // Now it is the user's window, and outlasts the jobs.
    EXPECT_EQ(StartViewElsewhere(WMX_VIEW_DETAIL), 0);
    EXPECT_TRUE(WaitForStatus(L"Ready to print"));
    second.Finish();
    ASSERT_TRUE(test::WaitUntil([&] { return !second.IsFollowed(); }));
    m_printer.Change([](auto& state) { state.status = sim::STATUS_CLEANING; });
    EXPECT_TRUE(WaitForStatus(L"Cleaning"));

    for (const sim::Call& call : sim::library::Calls())
        ASSERT_EQ(call.processId, GetCurrentProcessId());
}

TEST_F(StatusWindowJobs, UserWhoAsksAHiddenWindowGetsTheSimpleFormWhenChosen)
{
    PrinterKey().SetDWORD(L"EnableSimpleStatus", 1);
    const sim::PrintJob job = sim::QueueJob({.document = L"Report"});
    ASSERT_TRUE(OpenForJob(job));
    ASSERT_TRUE(WaitForDocument(L"Report"));
    ASSERT_FALSE(m_window.IsVisible());

    EXPECT_EQ(StartViewElsewhere(WMX_VIEW_DETAIL), 0);
    ASSERT_TRUE(test::WaitUntil([this] { return m_window.IsVisible(); }));
    EXPECT_TRUE(test::WaitUntil([this] { return m_window.Item(IDC_SIMPLE_MAIN_BTN).IsVisible(); }));
    EXPECT_FALSE(m_window.Item(IDC_INK_METER_FIRST).IsVisible());

    ASSERT_TRUE(m_window.Click(IDC_SHOWDETAIL_BTN));
    EXPECT_TRUE(test::WaitUntil([this] { return m_window.Item(IDC_INK_METER_FIRST).IsVisible(); }));
    job.Finish();
}

TEST_F(StatusWindowJobs, NoRequestIsHandedOverWhileAPopUpStandsInForTheWindow)
{
    const test::BlockingCall zoomCall([this] { return StartView(WMX_VIEW_ZOOM); });
    const test::Window zoom = test::WaitForStatusWindow(zoomCall);
    ASSERT_TRUE(zoom);

    static std::atomic<int> requests = 0;
    const HOOKPROC countRequests = [](int code, WPARAM removal, LPARAM message) CALLBACK {
        requests += removal == PM_REMOVE && reinterpret_cast<const MSG*>(message)->message == WM_USERDETAIL;
        return CallNextHookEx(nullptr, code, removal, message);
    };
    const std::unique_ptr<HHOOK__, decltype(&UnhookWindowsHookEx)> hook(
        SetWindowsHookExW(WH_GETMESSAGE, countRequests, nullptr, GetWindowThreadProcessId(zoom.Handle(), nullptr)),
        UnhookWindowsHookEx);

    for (const LPCWSTR name : {L"_BPM_APOP_MUTEX_Sample Inkjet 400", L"_INITIAL_FILL_MUTEX_Sample Inkjet 400"})
    {
        const UniqueHandle popUp(CreateMutexW(nullptr, FALSE, name));
        EXPECT_EQ(StartView(WMX_VIEW_ZOOM), 0);
    }
    EXPECT_EQ(StartView(WMX_VIEW_ZOOM), 0);
    zoom.Post(WM_CLOSE);
    EXPECT_EQ(zoomCall.Result(), 0);
    EXPECT_EQ(requests, 1) << "only the last request";
}

TEST_F(StatusWindowJobs, SecondCallInTheSameProcessLeavesTheWindowWhole)
{
    ASSERT_TRUE(OpenReady());
    for (const int type : {WMX_VIEW_DETAIL, WMX_VIEW_POPUP, WMX_VIEW_PROGRESS, 5})
        EXPECT_EQ(StartView(type), 0);
    EXPECT_EQ(StartViewElsewhere(WMX_VIEW_DETAIL), 0) << "its place is still taken";
    m_printer.StartPrinting();
    EXPECT_TRUE(WaitForStatus(L"Printing")) << "its texts are still loaded";
    EXPECT_EQ(Close(), 0);
    EXPECT_TRUE(Open()) << "its place is free again";
}

TEST_F(StatusWindowJobs, ClosingOnlyHidesTheWindowWhileAJobPrints)
{
    ASSERT_TRUE(OpenReady());
    const sim::PrintJob job = sim::QueueJob();
    SendRequest(sim::MakeJobRequest(job));
    m_window.Close();
    EXPECT_TRUE(WaitUntilHidden());

    EXPECT_EQ(StartView(WMX_VIEW_DETAIL), 0);
    EXPECT_TRUE(WaitForStatus(L"Ready to print"));
    ASSERT_TRUE(m_window.Click(IDOK));
    EXPECT_TRUE(WaitUntilHidden());
    job.Finish();
    EXPECT_EQ(Result(), 0);
    EXPECT_TRUE(job.Commands().empty());
}

TEST_F(StatusWindowJobs, OnlyASoundRequestWithoutAJobShowsTheWindow)
{
    ASSERT_TRUE(OpenForJob(sim::QueueJob()));
    Bytes overstated = sim::MakeRequest({});
    ++overstated[0];
    Bytes understated = sim::MakeRequest({});
    --understated[0];
    const Bytes needsNothing = sim::MakeRequest({}, {1, JOB_EXTRA_NEEDS_NO_WINDOW});
    for (const Bytes& request : {Bytes(), Bytes(3), overstated, understated, needsNothing})
    {
        SendRequest(request);
        EXPECT_EQ(StartView(WMX_VIEW_PROGRESS, request), 0);
        EXPECT_FALSE(m_window.IsVisible()) << testing::PrintToString(request);
    }

    EXPECT_EQ(StartView(WMX_VIEW_PROGRESS, sim::MakeRequest({{JOB_ITEM_JOB_ID, L"none"}, {99, L"7"}})), 0);
    EXPECT_TRUE(m_window.IsVisible());
}

TEST_F(StatusWindowJobs, SpoolerNumberThatOverflowsIsIgnored)
{
    const sim::PrintJob job = sim::QueueJob({.document = L"Report"});
    ASSERT_TRUE(Open(WMX_VIEW_PROGRESS, sim::MakeRequest({{JOB_ITEM_JOB_ID, std::to_wstring(job.Id())},
                                                          {JOB_ITEM_OPTIONS, L"1"},
                                                          {JOB_ITEM_DRIVER_JOB_ID, std::to_wstring(job.SpoolId())},
                                                          {JOB_ITEM_DRIVER_JOB_ID, L"2147483648"}})));
    EXPECT_TRUE(WaitForDocument(L"Report"));
}

TEST_F(StatusWindowJobs, WaitsThatTheModelDoesNotCheckAreClearedUnseen)
{
    const sim::ScopedModelChange change([](sim::ModelValues& model) { model.checks.scrape = 0; });
    const sim::PrintJob job = sim::QueueJob({.waits = KOM_WAIT_SCRAPE_REDUCTION | KOM_WAIT_PLATEN_GAP_2});
    ASSERT_TRUE(Open(WMX_VIEW_PROGRESS, sim::MakeJobRequest(job)));
    EXPECT_TRUE(test::WaitUntil([&] { return job.Waits() == KOM_WAIT_PLATEN_GAP_2; })) << job.Waits();
}

TEST_F(StatusWindowJobs, NewJobForAQueueThatIsOfflineBringsTheWindowBack)
{
    const sim::ScopedModelChange change([](sim::ModelValues& model) { model.switches.offlineCancelOnMainButton = 1; });
    const sim::QueueState queue(m_dll.Module());
    queue.SetOffline(true);
    // The job in front is not the window's, so its own keep waiting.
    sim::QueueJob();
    ASSERT_TRUE(Open(WMX_VIEW_PROGRESS, sim::MakeJobRequest(sim::QueueJob())));
    ASSERT_TRUE(WaitForStatus(L"is offline"));
    m_window.Close();
    ASSERT_TRUE(WaitUntilHidden());
    m_window.Send(WM_RESULT_KXSTATUS, 1);
    EXPECT_FALSE(m_window.IsVisible()) << "the error is the same";

    SendRequest(sim::MakeJobRequest(sim::QueueJob()));
    EXPECT_TRUE(m_window.IsVisible());
    m_call.reset();
}
} // namespace
