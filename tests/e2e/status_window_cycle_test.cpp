// What the status window shows when the printer does not simply answer.

#include "core/base/window_messages.h"
#include "sim/windows/queue_state.h"
#include "tests/support/status_window_fixture.h"

namespace
{
constexpr wchar_t SEARCHING[] = L"Looking for the printer";
constexpr wchar_t NO_ANSWER[] = L"does not answer";
constexpr WPARAM BY_WATCHDOG = 1;

class StatusCycle : public test::StatusWindowTest
{
protected:
    // The window after it has been told that, as its threads would tell it.
    CString HeadlineAfter(UINT message, int wParam) const
    {
        m_window.Send(message, wParam);
        return test::GetHeadline(m_window);
    }

    // Until the window has dealt with a status read that begins after now.
    void WaitForPoll(sim::Kx call = sim::Kx::GetStatus) const
    {
        // A read takes two calls at most.
        const size_t before = sim::library::Calls(call).size();
        ASSERT_TRUE(test::WaitUntil([&] { return sim::library::Calls(call).size() > before + 3; }));
        Settle();
    }
};

TEST_F(StatusCycle, BusyOrSilentPrinterKeepsItsStatusAndOneThatIsOffLosesIt)
{
    m_printer.StartPrinting();
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForStatus(L"Printing"));
    for (const sim::Condition condition : {sim::Condition::Busy, sim::Condition::Silent})
    {
        m_printer.Set(condition);
        WaitForPoll();
        EXPECT_EQ(test::GetHeadline(m_window), L"Printing");
    }

    m_printer.Set(sim::Condition::Off);
    EXPECT_TRUE(WaitForStatus(NO_ANSWER));
    m_printer.Change([](auto& state) {
        state.condition = sim::Condition::Ready;
        state.rawStatus = "nonsense";
    });
    EXPECT_TRUE(WaitForStatus(SEARCHING));
    m_printer.Change([](auto& state) { state.rawStatus.reset(); });
    EXPECT_TRUE(WaitForStatus(L"Printing"));
}

TEST_F(StatusCycle, AnswersTheUserWhileTheLibraryHangs)
{
    PrinterKey().SetDWORD(L"EnableSimpleStatus", 1);
    sim::library::Hold(sim::Kx::GetStatus);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(test::WaitUntil([] { return !sim::library::Calls(sim::Kx::GetStatus).empty(); }));

    ASSERT_TRUE(m_window.Click(IDC_SHOWDETAIL_BTN));
    Settle();
    EXPECT_TRUE(m_window.Item(IDC_STATUS_MESSAGE).IsVisible());
    EXPECT_TRUE(WaitForStatus(SEARCHING));

    // It goes from the screen at once, but the call waits for its thread.
    m_window.Close();
    EXPECT_TRUE(test::WaitUntil([this] { return !m_window.IsVisible(); }));
    EXPECT_FALSE(m_call->HasReturned());
    sim::library::Heal();
    EXPECT_EQ(Result(), 0);
}

TEST_F(StatusCycle, WatchdogDropsAStatusThatIsNoLongerRead)
{
    ASSERT_TRUE(OpenReady());
    sim::library::Hold(sim::Kx::GetStatus);
    EXPECT_TRUE(test::WaitUntil([this] { return test::GetHeadline(m_window).Find(SEARCHING) == 0; },
                                45000 + test::DEADLINE_MS));

    // An error is more telling than the search.
    EXPECT_EQ(HeadlineAfter(WM_RESULT_KXSTATUS, -1), L"The printer does not answer");
    EXPECT_EQ(HeadlineAfter(WM_UPDATESTATUS, BY_WATCHDOG), L"The printer does not answer");

    const UniqueHandle monitor(
        CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4, L"K_WMXS_Sample Inkjet 400"));
    PrinterKey().SetDWORD(L"ComStatus", 5);
    EXPECT_EQ(HeadlineAfter(WM_UPDATESTATUS, BY_WATCHDOG), L"The printer is offline");
    EXPECT_EQ(HeadlineAfter(WM_RESULT_KXDEVICEID, -3), L"The printer's status cannot be read");
}

TEST_F(StatusCycle, WatchdogTellsOfTheMonitorsFailedCheckOnce)
{
    CRegistryKey(HKEY_LOCAL_MACHINE, L"Software\\KOLVE\\WMX3\\WMXCommon", OPEN_OR_CREATE_KEY)
        .SetDWORD(L"ERR_OTHERS", 1);
    ASSERT_TRUE(OpenReady());
    // The status thread would report the same check itself.
    sim::library::Hold(sim::Kx::GetStatus);
    ASSERT_TRUE(test::WaitUntil([] {
        const std::vector<sim::Call> reads = sim::library::Calls(sim::Kx::GetStatus);
        return !reads.empty() && !reads.back().result;
    }));
    const UniqueHandle monitor(
        CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4, L"K_WMXS_Sample Inkjet 400"));
    PrinterKey().SetDWORD(L"ComStatus", 0);

    m_window.Post(WM_UPDATESTATUS, BY_WATCHDOG);
    const test::Window box = test::WaitForDialogWith(test::IDC_MESSAGE_BOX_TEXT);
    ASSERT_TRUE(box.WaitForText(test::IDC_MESSAGE_BOX_TEXT, L"not installed completely"));
    box.Close();
    ASSERT_TRUE(box.WaitUntilGone());
    EXPECT_TRUE(WaitForStatus(NO_ANSWER));

    EXPECT_EQ(HeadlineAfter(WM_UPDATESTATUS, BY_WATCHDOG), L"The printer does not answer");
    EXPECT_TRUE(m_window.IsEnabled()) << "no second message";
    sim::library::Heal();
}

TEST_F(StatusCycle, GracePeriodHidesCommunicationErrorsUntilItsTimerOrAGoodRead)
{
    test::SetProfileValue(m_sample.model, L"CommErrDisableTime", L"600000");
    m_printer.Set(sim::Condition::Off);
    ASSERT_TRUE(Open());
    EXPECT_EQ(HeadlineAfter(WM_RESULT_KXDEVICEID, -1).Find(SEARCHING), 0);
    EXPECT_EQ(HeadlineAfter(WM_RESULT_KXSTATUS, -1).Find(SEARCHING), 0);

    m_printer.Set(sim::Condition::Ready);
    EXPECT_TRUE(WaitForStatus(L"Ready to print"));
    m_printer.Set(sim::Condition::Off);
    EXPECT_TRUE(WaitForStatus(NO_ANSWER));
    EXPECT_EQ(Close(), 0);

    test::SetProfileValue(m_sample.model, L"CommErrDisableTime", L"1500");
    m_dll.Reload();
    ASSERT_TRUE(Open());
    EXPECT_TRUE(WaitForStatus(NO_ANSWER));
}

TEST_F(StatusCycle, ModelMayHaveItsOwnErrorOnceAStatusWasRead)
{
    test::SetProfileValue(m_sample.model, L"EnableGetStatusErr", L"1");
    ASSERT_TRUE(OpenReady());
    m_printer.Set(sim::Condition::Off);
    EXPECT_TRUE(WaitForStatus(L"cannot be read"));
}

TEST_F(StatusCycle, AnotherModelIsNotAvailableUnlessItsFirmwareIsBeingReplaced)
{
    m_printer.Change([](auto& state) { state.model = "SI-999"; });
    ASSERT_TRUE(Open());
    EXPECT_TRUE(WaitForStatus(L"is not available"));
    m_printer.Change([](auto& state) { state.status = sim::STATUS_UPDATING; });
    EXPECT_TRUE(WaitForStatus(L"firmware"));
    m_printer.Change([](auto& state) { state.rawStatus = "nonsense"; });
    EXPECT_TRUE(WaitForStatus(L"is not available"));
}

TEST_F(StatusCycle, QueueThatStandsStillComesBeforeThePrinter)
{
    const sim::QueueState queue(m_dll.Module());
    queue.SetOffline(true);
    ASSERT_TRUE(OpenReady()) << "this model does not mind while the printer answers";
    queue.SetPaused(true);
    EXPECT_TRUE(WaitForStatus(L"is paused"));
    EXPECT_EQ(m_window.Text(), L"Sample Inkjet 400 - LPT1:");
    m_printer.Set(sim::Condition::Off);
    EXPECT_TRUE(WaitForStatus(L"is offline"));
    EXPECT_EQ(Close(), 0);

    queue.SetOffline(false);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(WaitForStatus(L"is paused"));
    EXPECT_EQ(Close(), 0);
}

TEST_F(StatusCycle, ProblemsOfTheInstallerAreToldOnce)
{
    CRegistryKey problems(HKEY_LOCAL_MACHINE, L"Software\\KOLVE\\WMX3\\WMXCommon", OPEN_OR_CREATE_KEY);
    problems.SetDWORD(L"RST_FREPLACE", 1);
    problems.SetDWORD(L"ERR_KXAPIINUSE", 2);
    problems.SetDWORD(L"ERR_OTHERS", 1);
    m_printer.Set(sim::Condition::Off);
    ASSERT_TRUE(Open());
    for (const LPCWSTR text : {L"Restart the computer", L"not installed completely"})
    {
        const test::Window box = test::WaitForDialogWith(test::IDC_MESSAGE_BOX_TEXT);
        ASSERT_TRUE(box.WaitForText(test::IDC_MESSAGE_BOX_TEXT, text));
        box.Close();
        ASSERT_TRUE(box.WaitUntilGone());
    }

    m_window.Post(WM_RESULT_KXSTCHANNEL, -1);
    Settle();
    EXPECT_TRUE(m_window.IsEnabled());
    EXPECT_TRUE(WaitForStatus(NO_ANSWER));
}

TEST_F(StatusCycle, AsksForCartridgeCodesAtEachNewStatusAndForAMissingSerialNumberOnce)
{
    UsePrinter(sim::INKJET_600);
    ASSERT_TRUE(OpenReady());
    m_printer.StartPrinting();
    ASSERT_TRUE(test::WaitUntil([this] { return m_printer.Commands().size() >= 3; }));
    WaitForPoll();
    EXPECT_EQ(m_printer.Commands("ia").size(), 2u);
    EXPECT_EQ(m_printer.Commands("cd").size(), 1u);
}

TEST_F(StatusCycle, AsksNothingOfAnOlderModelWhoseSerialNumberIsKnown)
{
    CRegistryKey serial(HKEY_LOCAL_MACHINE, L"SOFTWARE\\KOLVE\\PRINTER\\Sample Inkjet 400 Series\\Sample Inkjet 400",
                        OPEN_OR_CREATE_KEY);
    serial.SetBinary(L"SerialID_Data", AsBytes("SI4A012345"));
    serial.SetBinary(L"SerialID_Kind", AsBytes("\1"));
    ASSERT_TRUE(OpenReady());
    WaitForPoll();
    EXPECT_TRUE(m_printer.Commands().empty());
}
} // namespace
