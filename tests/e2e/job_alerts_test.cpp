/*
 * These tests follow an alert through its life beside the status window: when it may open, what
 * hides or ends it, and what the job is told. A job is printed or held with one or more wait
 * reasons, and the window turns them into dialogs. Printer errors, a drag, failed reads or the end
 * of the thread then get in the way. The job's remaining waits and commands show whether anything
 * was answered. Since the window runs on another thread, most checks wait for a state before they
 * look for what must be absent.
 */
#include "comm/transport/kxapi.h"
#include "core/base/window_messages.h"
#include "tests/e2e/job_alerts_fixture.h"
#include "ui/alerts/alert_resource_ids.h"
#include "ui/alerts/csic_resource_ids.h"

namespace
{
using test::JobAlerts;
using test::WaitUntil;
using test::Window;
using Words = std::vector<DWORD>;

TEST_F(JobAlerts, EndingTheWindowUnderAnAlertClosesBothAndAnswersNothing)
{
    const std::pair<DWORD, int> alerts[] = {
        {KOM_WAIT_CARTRIDGE_CHECK, IDC_CSIC_CONTINUE}, {KOM_WAIT_DUPLEX_TURN, IDC_DOUBLE_SIDES_PICTURE},
        {KOM_WAIT_BLACK_INK_SAVE, IDC_BKINK_SAVE},     {KOM_WAIT_CDDVD_TRAY, IDC_CDDVD_TRAY_TEXT1},
        {KOM_WAIT_BLACK_PRINT_MODE, IDC_BKPRINT_TEXT},
    };
    // The cartridge and disc tray reasons pass without a dialog on a printer in order, so both
    // conditions are set up once for all rounds.
    InstallThirdPartyCartridge();
    m_printer.Change([](auto& state) { state.paperPath = sim::PATH_DISC_TRAY; });
    for (const auto& [reason, control] : alerts)
    {
        // A suspend stops the meter first. A quit of the thread leaves it to hand over whatever it is given.
        for (const bool suspend : {true, false})
        {
            SCOPED_TRACE(testing::Message() << "reason " << reason << ", suspend " << suspend);
            // Each round ends its window, so the next one needs a new one.
            ASSERT_TRUE(OpenReady());
            const sim::PrintJob job = Print(reason);
            const Window dialog = test::WaitForDialogWith(control);
            ASSERT_TRUE(dialog);

            if (suspend)
                m_window.Send(WM_POWERBROADCAST, PBT_APMSUSPEND);
            else
                PostThreadMessageW(m_call->ThreadId(), WM_QUIT, 0, 0);
            ASSERT_EQ(Result(), 0);
            EXPECT_FALSE(dialog);
            // The job still waits for the same reason, so it was neither released nor cancelled on
            // the way out.
            EXPECT_EQ(job.Waits(), reason);
            EXPECT_EQ(job.Commands(), Words{});
            EXPECT_EQ(Sent(), std::vector<std::string>{});
            EXPECT_EQ(sim::library::OpenChannels(), 0);
            job.Finish();
        }
    }
}

TEST_F(JobAlerts, ReasonsComeOneAtATimeUntilOneStopsTheJob)
{
    ASSERT_TRUE(OpenReady());
    // Three reasons are set at once, and the scrape alert is the first to show.
    const sim::PrintJob job = Print(KOM_WAIT_SCRAPE_REDUCTION | KOM_WAIT_BLACK_INK_SAVE | KOM_WAIT_PLATEN_GAP_2);
    const Window scrape = test::WaitForDialogWith(IDC_SCRAPE_TEXT);
    ASSERT_TRUE(scrape);

    // Told again, the window opens no second dialog.
    m_window.Send(WM_PROGRESSIF_WAIT, 0, job.Id());
    EXPECT_TRUE(scrape.IsVisible());
    EXPECT_FALSE(FindAlert(IDC_BKINK_SAVE));

    ASSERT_TRUE(scrape.Click(IDC_SCRAPE_STOP));
    ASSERT_TRUE(scrape.WaitUntilGone());
    // The message is sent, not posted, so it returns after the window's thread has handled it. A
    // second dialog opened in answer to Stop would be found by then.
    m_window.Send(WM_NULL);
    EXPECT_FALSE(FindAlert(IDC_BKINK_SAVE));
    ASSERT_TRUE(WaitUntil([&] { return job.IsDeleted(); }));
    // Stopping deletes the job with its waits as they were: no reason is cleared along the way.
    EXPECT_EQ(job.Written(KOM_JOBINFO_WAIT), Words{});

    // Resuming clears one reason and brings up the next, and the job is released after the last.
    const sim::PrintJob next = Print(KOM_WAIT_SCRAPE_REDUCTION | KOM_WAIT_PLATEN_GAP_2);
    ASSERT_TRUE(test::WaitForDialogWith(IDC_SCRAPE_TEXT).Click(IDC_SCRAPE_RESUME));
    ASSERT_TRUE(test::WaitForDialogWith(IDC_PLATEN_GAP_TEXT).Click(IDC_PLATEN_GAP_RESUME));
    ASSERT_TRUE(IsSettled(next));
    EXPECT_FALSE(next.IsDeleted());
}

TEST_F(JobAlerts, AlertGoesWithItsJobAndTheWindowAfterIt)
{
    const sim::PrintJob job = sim::QueueJob();
    ASSERT_TRUE(OpenForJob(job));
    // The job is held after the window has opened for it, so the reason arrives while it is
    // already being followed.
    job.Hold(KOM_WAIT_SCRAPE_REDUCTION);
    const Window dialog = test::WaitForDialogWith(IDC_SCRAPE_TEXT);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(m_window.IsVisible());

    // A finished job needs no answer. The alert closes by itself, and the window, opened for this
    // job alone, ends as well.
    job.Finish();
    EXPECT_TRUE(dialog.WaitUntilGone());
    EXPECT_TRUE(Result());
    EXPECT_EQ(job.Commands(), Words{});
}

TEST_F(JobAlerts, DoubleSidesTakesTheWindowsPlaceAndMakesWayForAnError)
{
    ASSERT_TRUE(OpenReady());
    const sim::PrintJob job = Print(0);
    // The job starts without a reason, and the dialog must find the window already showing it, so
    // the hold waits until the job is followed.
    ASSERT_TRUE(WaitUntil([&] { return job.IsFollowed(); }));
    job.Hold(KOM_WAIT_DUPLEX_TURN);
    Window dialog = test::WaitForDialogWith(IDC_DOUBLE_SIDES_PICTURE);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog.WaitForText(IDC_DOUBLE_SIDES_TEXT, L"Paper source: Rear Tray\r\n\r\n1.  Wait until"));
    EXPECT_FALSE(m_window.IsVisible());

    // The window is hidden but moves along with the dialog, so it reappears where the user has put
    // the dialog.
    SetWindowPos(dialog.Handle(), nullptr, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RECT place = {};
    GetWindowRect(m_window.Handle(), &place);
    EXPECT_EQ(std::pair(place.left, place.top), std::pair(40L, 50L));

    m_printer.RaiseError(sim::FAULT_COVER_OPEN);
    ASSERT_TRUE(dialog.WaitUntilGone());
    ASSERT_TRUE(WaitForStatus(L"The cover is open"));
    // The reason is reported again while the error lasts. No dialog may open, and the job must
    // keep waiting.
    m_window.Send(WM_PROGRESSIF_WAIT, 0, job.Id());
    EXPECT_FALSE(FindAlert(IDC_DOUBLE_SIDES_PICTURE));
    EXPECT_EQ(job.Waits(), KOM_WAIT_DUPLEX_TURN);

    m_printer.BecomeIdle();
    // The error closed the first dialog for good, so a new one is looked up.
    dialog = test::WaitForDialogWith(IDC_DOUBLE_SIDES_PICTURE);
    ASSERT_TRUE(dialog.Click(IDC_DOUBLE_SIDES_CONTINUE));
    ASSERT_TRUE(IsSettled(job));
    EXPECT_EQ(job.Commands(), Words{});
}

TEST_F(JobAlerts, BlackPrintModeWaitsForAnErrorToGo)
{
    m_printer.RaiseError(sim::FAULT_PAPER_OUT);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForStatus(L"Out of paper"));
    // The first reason shows when the second has been looked at.
    const sim::PrintJob job = Print(KOM_WAIT_SCRAPE_REDUCTION | KOM_WAIT_BLACK_PRINT_MODE);
    ASSERT_TRUE(test::WaitForDialogWith(IDC_SCRAPE_TEXT).Click(IDC_SCRAPE_RESUME));
    // This shows that the scrape reason has been answered and that the other is the one held back.
    ASSERT_TRUE(WaitUntil([&] { return job.Waits() == KOM_WAIT_BLACK_PRINT_MODE; }));
    // The dialog gets time to open wrongly before its absence is checked.
    Settle();
    EXPECT_FALSE(FindAlert(IDC_BKPRINT_TEXT));

    m_printer.BecomeIdle();
    EXPECT_TRUE(test::WaitForDialogWith(IDC_BKPRINT_TEXT));
}

// Every failed read changes the window's status, and a changed status asks after the waiting job again. An alert that
// still waits for the printer's word is not the window's to show.
TEST_F(JobAlerts, AlertThatWaitsForThePrinterStaysOutOfSightWhenNoReadSucceeds)
{
    // One reads once and tries again, the other polls.
    const std::pair<DWORD, int> alerts[] = {{KOM_WAIT_ROLL_PAPER, IDC_ROLL_PAPER_STOP},
                                            {KOM_WAIT_INKSET, IDC_INKSET_RESUME}};
    ASSERT_TRUE(OpenReady());
    for (const auto& [reason, control] : alerts)
    {
        SCOPED_TRACE(testing::Message() << "reason " << reason);
        // The watch starts before the job is printed, so that it catches the very first showing.
        const test::AlertShows shows(m_call->ThreadId(), control);
        ASSERT_TRUE(shows.IsWatching());
        const sim::PrintJob job = Print(reason);
        // The alert exists but is hidden, so it is looked up without regard to visibility. The
        // failure set next must come after this, or the alert might not open at all.
        ASSERT_TRUE(WaitUntil([&] { return static_cast<bool>(FindAlert(control)); }));
        // Before the alert reads, which it does half a second after it opens.
        sim::library::Fail(sim::Kx::GetStatus, KXER_FAILED);

        // The failed reads let the job go on without asking: it is released, not deleted, and gets
        // no command.
        EXPECT_TRUE(IsSettled(job));
        EXPECT_EQ(shows.Count(), 0);
        EXPECT_FALSE(job.IsDeleted());
        EXPECT_EQ(job.Commands(), Words{});
        EXPECT_FALSE(FindAlert(control));

        job.Finish();
        sim::library::Heal();
        // The failures have changed the window's status. The next reason starts from a ready
        // printer again.
        ASSERT_TRUE(WaitForStatus(L"Ready to print"));
    }
}

// The pop-up stands in for the window and for the alert under it, until its status has gone.
TEST_F(JobAlerts, AlertHiddenBehindAnErrorPopUpComesBackWhenTheErrorGoes)
{
    ASSERT_TRUE(OpenReady());
    const test::AlertShows shows(m_call->ThreadId(), IDC_SCRAPE_TEXT);
    ASSERT_TRUE(shows.IsWatching());
    const sim::PrintJob job = Print(KOM_WAIT_SCRAPE_REDUCTION);
    const Window scrape = test::WaitForDialogWith(IDC_SCRAPE_TEXT);
    ASSERT_TRUE(scrape);
    // The count so far is kept, because the opening itself has already been counted at least once.
    // The later comparison looks for a new showing on top of it.
    const int shown = shows.Count();
    EXPECT_GT(shown, 0);

    m_printer.Change([](auto& state) {
        state.status = sim::STATUS_ERROR;
        state.error = sim::FAULT_COLOR_INK_OUT;
        state.inks[sim::COLOR_CYAN].level = 0;
    });
    const Window popUp = test::WaitForDialogWith(IDC_BKPRINT_POPUP_TEXT);
    ASSERT_TRUE(popUp);
    // The alert is hidden and keeps its handle, which the rest of the test goes on using.
    EXPECT_FALSE(scrape.IsVisible());
    EXPECT_FALSE(m_window.IsVisible());

    m_printer.BecomeIdle();
    ASSERT_TRUE(popUp.WaitUntilGone());
    ASSERT_TRUE(WaitUntil([&] { return scrape.IsVisible(); }));
    EXPECT_GT(shows.Count(), shown);
    scrape.Screenshot(L"alert_scrape_restored");

    ASSERT_TRUE(scrape.Click(IDC_SCRAPE_RESUME));
    ASSERT_TRUE(IsSettled(job));
    EXPECT_FALSE(job.IsDeleted());
}

TEST_F(JobAlerts, NoAlertOpensWhileTheWindowIsDragged)
{
    ASSERT_TRUE(OpenReady());
    // The message puts the window into the state of being dragged without any mouse input.
    m_window.Send(WM_ENTERSIZEMOVE);
    // The meter clears the second reason by itself, just before it reports the first.
    const sim::PrintJob job = Print(KOM_WAIT_SCRAPE_REDUCTION | KOM_WAIT_RESERVED_40);
    // Once the second reason is gone, the report of the first is due. The search that follows
    // therefore covers the moment at which the alert would open.
    ASSERT_TRUE(WaitUntil([&] { return job.Waits() == KOM_WAIT_SCRAPE_REDUCTION; }));
    EXPECT_FALSE(WaitUntil([] { return static_cast<bool>(FindAlert(IDC_SCRAPE_TEXT)); }, 1000));

    // The alert was put off, not dropped: it opens when the drag ends, without another report from
    // the test.
    m_window.Send(WM_EXITSIZEMOVE);
    EXPECT_TRUE(test::WaitForDialogWith(IDC_SCRAPE_TEXT));
}
} // namespace
