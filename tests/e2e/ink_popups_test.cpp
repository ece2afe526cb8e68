/*
 * These tests put the simulated printer into an ink error while a status window is open, and check
 * the pop-up that takes the window's place. RunOutOfColor sets the error, and OpenDuringJob puts
 * it in the middle of the job that the fixture has queued. The tests then press a button, close
 * the pop-up or end the thread, and read the outcome from two records: the commands the printer
 * received, and the job's state. Several also watch a named mutex that exists while the pop-up is
 * open.
 */
#include "core/base/object_names.h"
#include "core/base/window_messages.h"
#include "sim/driver/modules/usage_file.h"
#include "tests/support/status_window_fixture.h"
#include "ui/alerts/alert_resource_ids.h"

namespace
{
using namespace std::string_literals;
using test::WaitUntil;
using test::Window;

// The name ends with the printer's name, so it belongs to the pop-up of one printer.
constexpr wchar_t BLACK_MODE_MUTEX[] = L"_BPM_APOP_MUTEX_Sample Inkjet 400";

class InkPopUps : public test::StatusWindowTest
{
protected:
    // Two colours are emptied and the black ink is left alone. The pop-up must list just these
    // two.
    void RunOutOfColor() const
    {
        m_printer.Change([](auto& state) {
            state.status = sim::STATUS_ERROR;
            state.error = sim::FAULT_COLOR_INK_OUT;
            state.inks[sim::COLOR_CYAN].level = 0;
            state.inks[sim::COLOR_YELLOW].level = 0;
        });
    }

    // Colour runs out in the middle of the job.
    Window OpenDuringJob()
    {
        // The order matters. The printer has to be printing and the window has to follow the job
        // before the ink runs out, or the pop-up offers no Stop button; a test below that leaves
        // out StartPrinting finds it hidden.
        m_printer.StartPrinting();
        EXPECT_TRUE(OpenForJob(m_job));
        RunOutOfColor();
        return test::WaitForDialogWith(IDC_BKPRINT_POPUP_TEXT);
    }

    bool IsJobCancelled() const
    {
        // The deletion is waited for first, since the window works on its own thread. The reason
        // then tells a cancellation by the user from any other end.
        return WaitUntil([&] { return m_job.IsDeleted(); }) && m_job.State().deleteReason == KOM_DELREASON_USER;
    }

    // The id shows up again in the reset command, low byte first, as the bytes 34 12.
    const sim::PrintJob m_job = sim::QueueJob({.id = 0x1234});
};

TEST_F(InkPopUps, BlackPrintModeShowsOncePerOccurrenceInPlaceOfTheWindow)
{
    test::SetProfileValue(L"SampleDriver", L"CachedSerial", L"AB12");
    ASSERT_TRUE(OpenReady());
    RunOutOfColor();
    Window popUp = test::WaitForDialogWith(IDC_BKPRINT_POPUP_TEXT);
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp.Text(), L"Status Monitor : Sample Inkjet 400");
    EXPECT_TRUE(popUp.WaitForText(IDC_BKPRINT_POPUP_TEXT, L"press the Start button"));
    EXPECT_EQ(popUp.Item(IDC_BKPRINT_POPUP_INKS).Text(), L"Cyan: SI4-C\r\nYellow: SI4-Y\r\n\r\n");
    // The window was opened without a job, so there is nothing to stop.
    EXPECT_FALSE(popUp.Item(IDC_POPUP_STOP).IsVisible());
    EXPECT_TRUE(MutexExists(BLACK_MODE_MUTEX));

    // A second request is not handed over, so the window stays out of sight.
    StartView(WMX_VIEW_DETAIL);
    // The window gets time to react, since a check made at once would pass even if the request
    // were about to bring it up.
    Settle();
    EXPECT_FALSE(m_window.IsVisible());

    ASSERT_TRUE(popUp.Click(IDC_POPUP_REPLACE));
    const sim::RecordedRun run = test::WaitForRuns()[0];
    EXPECT_EQ(run.program, L"UtInkReplacementW");
    EXPECT_EQ(run.commandLine, L"Sample Inkjet 400|Sample Inkjet 400 Series|LPT1:|SI-400");

    ASSERT_TRUE(popUp.Click(IDC_POPUP_CLOSE));
    ASSERT_TRUE(WaitForStatus(L"Out of color ink"));
    EXPECT_FALSE(MutexExists(BLACK_MODE_MUTEX));
    // The same status is reported again while the error lasts. The pop-up has been closed for this
    // occurrence, so the window must stay visible.
    m_window.Send(WM_RESULT_KXSTATUS, 1);
    EXPECT_TRUE(m_window.IsVisible());

    // The error has to go before it can count as a new occurrence, and then the pop-up shows
    // again.
    m_printer.BecomeIdle();
    ASSERT_TRUE(WaitForStatus(L"Ready to print"));
    RunOutOfColor();
    popUp = test::WaitForDialogWith(IDC_BKPRINT_POPUP_TEXT);
    ASSERT_TRUE(popUp);
    // A different error takes the pop-up away without a click and gives the window its place back.
    m_printer.RaiseError(sim::FAULT_COVER_OPEN);
    EXPECT_TRUE(popUp.WaitUntilGone());
    ASSERT_TRUE(WaitForStatus(L"The cover is open"));

    // The window is ended and its result awaited before the usage file is read.
    m_window.Send(WM_ENDSESSION, TRUE);
    ASSERT_TRUE(Result());
    const auto usage = sim::ReadUsageFile(m_sample.model, sim::DETAIL_USAGE_FILE);
    ASSERT_TRUE(usage);
    // The second pointer is exclusive, so counters 38, 39 and 40 are compared.
    EXPECT_EQ(std::vector(&usage->counters[38], &usage->counters[41]), (std::vector<DWORD>{1, 0, 1}));
}

TEST_F(InkPopUps, InitialFillListsTheFaultyCartridgesAndOffersTheNetworksHelp)
{
    // The connection is set before the window opens. It decides which replacement help the button
    // starts: another program than for the local printer, with an extra 1 at the end of its
    // arguments.
    m_printer.Connect(sim::Connection::Network);
    m_printer.SetInk(sim::COLOR_MAGENTA, sim::LEVEL_FAULTY);
    ASSERT_TRUE(Open());
    const Window popUp = test::WaitForDialogWith(IDC_INITIAL_FILL_TEXT);
    ASSERT_TRUE(popUp);
    popUp.Screenshot(L"popup_initial_fill");
    EXPECT_EQ(popUp.Text(), L"Setup Cartridges Needed");
    EXPECT_TRUE(popUp.WaitForText(IDC_INITIAL_FILL_TEXT, L":\r\n\r\nMagenta: SI4-M\r\n\r\n"));
    // The picture is drawn some time after the dialog appears, so the pixel is polled.
    EXPECT_TRUE(WaitUntil([&] { return popUp.Pixel(28, 44) == RGB(0xF5, 0xB3, 0x01); })) << "the warning sign";
    EXPECT_TRUE(MutexExists(L"_INITIAL_FILL_MUTEX_Sample Inkjet 400"));

    ASSERT_TRUE(popUp.Click(IDC_POPUP_REPLACE));
    const sim::RecordedRun run = test::WaitForRuns()[0];
    EXPECT_EQ(run.program, L"WndInkReplacementW");
    EXPECT_TRUE(run.commandLine.ends_with(L"|SI-400|1"));
}

TEST_F(InkPopUps, StopTellsALocalPrinterAndCancelsTheJob)
{
    const Window popUp = OpenDuringJob();
    popUp.Screenshot(L"popup_black_print_mode");
    ASSERT_TRUE(popUp.Click(IDC_POPUP_STOP));
    EXPECT_TRUE(IsJobCancelled());
    ASSERT_TRUE(WaitUntil([&] { return !m_printer.Commands("rs").empty(); }));
    // The two letters are followed by a length of two bytes, low byte first, and then the data:
    // here one byte, 1. The string suffix keeps the zero byte inside the literal.
    EXPECT_EQ(m_printer.Commands("rs")[0].bytes, "rs\1\0\1"s);
    // With the job gone the button disappears, but the pop-up stays because the ink is still out.
    EXPECT_TRUE(WaitUntil([&] { return !popUp.Item(IDC_POPUP_STOP).IsVisible(); }));
    EXPECT_TRUE(popUp.IsVisible());

    // When the error goes, the window has no job left to show and ends, with no channel left open.
    m_printer.BecomeIdle();
    EXPECT_TRUE(Result());
    EXPECT_EQ(sim::library::OpenChannels(), 0);
}

TEST_F(InkPopUps, StopOnAPrintServerResetsTheJobAtMostThreeTimes)
{
    m_printer.Connect(sim::Connection::Network);
    // The printer answers that it is busy, which makes the window repeat the reset.
    m_printer.Answer("rj", "rj:BUSY;\f");
    m_job.Change([](auto& state) { state.refused = {KOM_JOBINFO_COMMAND}; }); // the job stays, and with it the button
    const Window popUp = OpenDuringJob();
    ASSERT_TRUE(popUp.Click(IDC_POPUP_STOP));

    ASSERT_TRUE(WaitUntil([&] { return m_printer.Commands("rj").size() == 3; }));
    // The wait of 2.5 seconds is meant to run out, giving a fourth attempt the time to appear.
    EXPECT_FALSE(WaitUntil([&] { return m_printer.Commands("rj").size() > 3; }, 2500));
    // The length 0C 00 covers the twelve bytes after it: 0, 1, the job id 0x1234 in four bytes and
    // the six letters.
    EXPECT_EQ(m_printer.Commands("rj")[2].bytes, "rj\x0C\0\0\1\x34\x12\0\0OFFICE"s);
    EXPECT_TRUE(popUp.Item(IDC_POPUP_STOP).IsVisible());
    EXPECT_FALSE(popUp.Item(IDC_POPUP_STOP).IsEnabled());
}

TEST_F(InkPopUps, StopIsOfferedAgainWhenThePrinterDoesNotAnswer)
{
    // The first stop command gets no answer and the next one does, so the second click can
    // succeed.
    m_printer.Answer("rs", "", 1);
    m_job.Change([](auto& state) { state.refused = {KOM_JOBINFO_COMMAND}; });
    const Window popUp = OpenDuringJob();
    ASSERT_TRUE(popUp.Click(IDC_POPUP_STOP));
    // The first command must have arrived before the second click, so that the total of two stands
    // for one command per click.
    ASSERT_TRUE(WaitUntil([&] { return m_printer.Commands("rs").size() == 1; }));
    ASSERT_TRUE(popUp.Click(IDC_POPUP_STOP));
    EXPECT_TRUE(WaitUntil([&] { return !popUp.Item(IDC_POPUP_STOP).IsVisible(); }));
    EXPECT_EQ(m_printer.Commands("rs").size(), 2u);
}

TEST_F(InkPopUps, StopOnAnotherPrintServerOnlyCancelsTheJob)
{
    m_printer.Connect(sim::Connection::OlderNetwork);
    const Window popUp = OpenDuringJob();
    ASSERT_TRUE(popUp.Click(IDC_POPUP_STOP));
    EXPECT_TRUE(IsJobCancelled());
    EXPECT_TRUE(WaitUntil([&] { return !popUp.Item(IDC_POPUP_STOP).IsVisible(); })) << "no job is left to stop";
    EXPECT_TRUE(m_printer.Commands("r").empty());
}

TEST_F(InkPopUps, ClosingItCancelsTheJobAndEndsTheWindow)
{
    // The close box counts as a wish to stop: the job is deleted by the user and the window does
    // not come back.
    OpenDuringJob().Close();
    EXPECT_TRUE(Result());
    EXPECT_TRUE(IsJobCancelled());
}

TEST_F(InkPopUps, EndingTheWindowUnderItCancelsNothing)
{
    const Window popUp = OpenDuringJob();
    ASSERT_TRUE(popUp);
    // A quit message ends the thread without any button being pressed, so neither the job nor the
    // printer may hear of it.
    PostThreadMessageW(m_call->ThreadId(), WM_QUIT, 0, 0);
    ASSERT_TRUE(Result());
    EXPECT_FALSE(popUp);
    EXPECT_FALSE(MutexExists(BLACK_MODE_MUTEX));
    EXPECT_TRUE(m_job.Commands().empty());
    EXPECT_TRUE(m_printer.Commands("r").empty());
}

TEST_F(InkPopUps, AnAlertMakesWayForItAndComesBack)
{
    // The alert must be up before the ink runs out, so that the pop-up has something to hide.
    ASSERT_TRUE(OpenForJob(m_job));
    m_job.Hold(KOM_WAIT_SCRAPE_REDUCTION);
    const Window alert = test::WaitForDialogWith(IDC_SCRAPE_TEXT);
    ASSERT_TRUE(alert);

    RunOutOfColor();
    const Window popUp = test::WaitForDialogWith(IDC_BKPRINT_POPUP_TEXT);
    ASSERT_TRUE(popUp);
    EXPECT_FALSE(alert.IsVisible());
    EXPECT_FALSE(popUp.Item(IDC_POPUP_STOP).IsVisible());

    // The alert was hidden, not closed, so the same handle can be clicked once the error has gone.
    // Its answer still releases the job.
    m_printer.BecomeIdle();
    ASSERT_TRUE(alert.Click(IDC_SCRAPE_RESUME));
    EXPECT_FALSE(popUp);
    EXPECT_TRUE(WaitUntil([&] { return m_job.Waits() == 0; }));
}

TEST_F(InkPopUps, ItOutlivesTheDoubleSidesDialogThatItsErrorEnds)
{
    ASSERT_TRUE(OpenForJob(m_job));
    m_job.Hold(KOM_WAIT_DUPLEX_TURN);
    const Window alert = test::WaitForDialogWith(IDC_DOUBLE_SIDES_PICTURE);
    ASSERT_TRUE(alert);

    // One error does both: it ends the dialog and raises the pop-up. The end of the first must not
    // take the second along, nor send the job a command.
    RunOutOfColor();
    ASSERT_TRUE(alert.WaitUntilGone());
    EXPECT_TRUE(test::WaitForDialogWith(IDC_BKPRINT_POPUP_TEXT));
    EXPECT_TRUE(m_job.Commands().empty());
}
} // namespace
