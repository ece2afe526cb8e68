// The status window's troubleshooting button.

#include "sim/driver/model/model_change.h"
#include "sim/windows/queue_state.h"
#include "tests/e2e/status_buttons_fixture.h"
#include "ui/status/guide_resource_ids.h"

namespace
{
const std::wstring NAMES = L"Sample Inkjet 400|Sample Inkjet 400 Series|LPT1:|SI-400";

class Troubleshoot : public test::ButtonTest
{
protected:
    // Presses the button once the window shows that status, and gives what it has called or started.
    sim::RecordedRun PressFor(LPCWSTR headline) const
    {
        EXPECT_TRUE(WaitForStatus(headline));
        sim::ClearRecordedRuns();
        m_window.Click(IDC_TROUBLE_SHOOT_BTN);
        return test::WaitForRuns()[0];
    }
};

TEST_F(Troubleshoot, EachStatusCallsItsFunctionOfTheUtilityLibrary)
{
    test::SetProfileValue(L"SI-400", L"SetupUtility", L"1");
    const struct
    {
        std::function<void(sim::PrinterState&)> change;
        LPCWSTR headline;
        LPCWSTR function;
    } cases[] = {
        {[](auto& state) { state.status = sim::STATUS_SETUP; }, L"not set up", L"UtSetupfromWmxW"},
        {[](auto& state) { state.status = sim::STATUS_ERROR, state.error = sim::FAULT_PAPER_JAM; }, L"Paper jam",
         L"WndMethodPaperJamW"},
        {[](auto& state) { state.error = sim::FAULT_FATAL; }, L"Printer error", L"WndMethodRescueFatalW"},
        {[](auto& state) { state.error = sim::FAULT_TANK, state.tanks = {0}; }, L"box is full",
         L"WndMaintenanceTankReplacementW"},
        {[](auto& state) { state.error = sim::FAULT_INK_OUT; }, L"Out of ink", L"UtInkReplacementW"},
    };
    ASSERT_TRUE(OpenReady());
    for (const auto& [change, headline, function] : cases)
    {
        m_printer.Change(change);
        const sim::RecordedRun call = PressFor(headline);
        EXPECT_EQ(call.program, function);
        EXPECT_EQ(call.commandLine, NAMES);
    }
    EXPECT_EQ(CloseAndCount({13, 14}), (Counts{1, 1}));
}

TEST_F(Troubleshoot, NetworkPrinterGetsTheInkReplacementWindow)
{
    m_printer.Connect(sim::Connection::Network);
    m_printer.SetInk(1, 0);
    ASSERT_TRUE(Open());
    const sim::RecordedRun call = PressFor(L"Out of ink");
    EXPECT_EQ(call.program, L"WndInkReplacementW");
    EXPECT_EQ(call.commandLine, NAMES + L"|1");
    EXPECT_EQ(CloseAndCount({13}), Counts{1});
}

TEST_F(Troubleshoot, WindowStandsStillBehindTheGuideAndCatchesUpAfterIt)
{
    test::RemoveDriverFile(L"SAMPLE_UTILITY.DLL");
    const sim::PrintJob job = sim::QueueJob();
    ASSERT_TRUE(OpenForJob(job));
    m_printer.RaiseError(sim::FAULT_PAPER_JAM);
    ASSERT_TRUE(WaitForStatus(L"Paper jam"));
    m_window.Click(IDC_TROUBLE_SHOOT_BTN);
    const test::Window guide = test::WaitForDialogWith(IDC_GUIDE_NEXT);
    ASSERT_TRUE(guide);

    m_printer.BecomeIdle();
    job.Finish();
    WaitForPolls();
    WaitForPolls();
    EXPECT_TRUE(WaitForStatus(L"Paper jam"));
    EXPECT_FALSE(m_window.Item(IDC_TROUBLE_SHOOT_BTN).IsEnabled());

    // No further status is read: the window goes by the stored one.
    sim::library::Hold(sim::Kx::GetStatus);
    guide.Click(IDC_GUIDE_CLOSE);
    EXPECT_TRUE(test::WaitUntil([this] { return !m_window.IsVisible(); }));
    sim::library::Heal();
    EXPECT_TRUE(Result());
}

TEST_F(Troubleshoot, WindowCanEndWhileTheGuideIsOpen)
{
    test::RemoveDriverFile(L"SAMPLE_UTILITY.DLL");
    m_printer.SetInk(0, 0);
    ASSERT_TRUE(Open());
    m_window.Click(IDC_TROUBLE_SHOOT_BTN);
    const test::Window guide = test::WaitForDialogWith(IDC_GUIDE_NEXT);
    ASSERT_TRUE(guide);
    m_window.Post(WM_ENDSESSION, TRUE);
    EXPECT_TRUE(Result());
    EXPECT_FALSE(guide);
}

TEST_F(Troubleshoot, PausedOrOfflineQueueIsSetGoing)
{
    const sim::ScopedModelChange change([](auto& model) { model.switches.offlineCancelOnMainButton = 1; });
    const sim::QueueState queue(m_dll.Module());
    queue.SetPaused(true);
    queue.SetOffline(true);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForStatus(L"offline"));
    m_window.Click(IDC_TROUBLE_SHOOT_BTN);
    ASSERT_TRUE(WaitForStatus(L"paused"));
    m_window.Click(IDC_TROUBLE_SHOOT_BTN);
    EXPECT_TRUE(WaitForStatus(L"Ready to print"));
}

TEST_F(Troubleshoot, InkChangeProgramStartsOnThePressOrOnceByItself)
{
    const std::wstring program = test::InstallRecorder(sim::INK_CHANGE_PROGRAM);
    m_printer.RaiseError(sim::FAULT_INK_CHANGE);
    ASSERT_TRUE(Open());
    const sim::RecordedRun run = PressFor(L"must be switched");
    EXPECT_EQ(run.program, program);
    EXPECT_EQ(run.Arguments(), L"/P \"Sample Inkjet 400\"");

    m_printer.RaiseError(sim::FAULT_INK_CHANGE_DUE);
    EXPECT_EQ(test::WaitForRuns(2)[1].Arguments(), L"/P \"Sample Inkjet 400\" /M 2");
    WaitForPolls();
    m_window.Post(WM_ENDSESSION, TRUE);
    ASSERT_TRUE(Result());

    ASSERT_TRUE(Open(WMX_VIEW_ZOOM));
    WaitForPolls();
    Command(IDC_TROUBLE_SHOOT_BTN);
    WaitForPolls();
    EXPECT_EQ(sim::ReadRecordedRuns().size(), 2u);
}
} // namespace
