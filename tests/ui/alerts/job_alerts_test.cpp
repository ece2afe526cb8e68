// The alerts on their own: what no printer reply and no sample model can bring about through the status window.

#include "core/base/registry_key.h"
#include "core/base/window_messages.h"
#include "core/config/polling_intervals.h"
#include "core/driver/driver_paths.h"
#include "sim/jobs/job_control.h"
#include "sim/printer/printer_control.h"
#include "tests/support/fresh_process.h"
#include "tests/support/message_sink.h"
#include "tests/support/model_fixture.h"
#include "tests/support/window_driver.h"
#include "ui/alerts/alert_resource_ids.h"
#include "ui/alerts/black_ink_save_dlg.h"
#include "ui/alerts/black_print_mode_dlg.h"
#include "ui/alerts/double_sides_dlg.h"
#include "ui/alerts/ink_popup_dlg.h"
#include "ui/alerts/ink_set_dlg.h"
#include "ui/alerts/paper_path_dlg.h"
#include "ui/alerts/platen_gap_dlg.h"
#include "ui/alerts/scrape_dlg.h"
#include "ui/alerts/tray_alert_dlg.h"

FRESH_PROCESS_PER_CASE;

namespace
{
using test::BlockingCall;
using test::WaitUntil;
using test::Window;

// Sees the test's flags and ink set in every status.
template <typename Dialog>
class WithRecord : public Dialog
{
public:
    // Atomic because a test may change them on its own thread while the dialog, inside a
    // BlockingCall, reads them on another.
    std::atomic<uint32_t> rollPaper = 0;
    std::atomic<uint32_t> photoPaper = 0;
    std::atomic<uint8_t> inkSet = 0;
    mutable std::atomic<int> decoded = 0;

private:
    // Ignores the reply's bytes and builds the record from the test's values. The count rises
    // before the record is returned, so a count of 1 does not yet show that the dialog has acted
    // on it.
    std::optional<CStatusBuff> DecodeStatus(DWORD, Bytes, uint16_t) const override
    {
        const CStatusBuff record = {.m_dwReserved4 = rollPaper, .m_dwReserved5 = photoPaper, .m_byReserved10 = inkSet};
        ++decoded;
        return record;
    }
};

// Gives each test a simulated printer, a meter for it and a message sink in the place of the
// status window. A test usually queues a waiting job with Hold, then opens alerts through Run or
// Poll, which serve the two DoModal signatures.
class JobAlertDialogs : public test::ModelTest
{
protected:
    void SetUp() override
    {
        test::SetDriverText(L"LocalMonitoringTimer", L"1");
        UsePrinter();
        m_modules.LoadBitmaps(GetApp().m_BaseInfo.m_csBmpResName);
        m_meter.Initialize(SAMPLE.name, SAMPLE.port);
        // The exchange returns the window that was set before, so a test can check at its end that
        // the alerts left this one in place.
        m_meter.ExchangeNoticeWindow(m_statusWindow.Window());
    }

    // Replaces the job before with one that waits.
    void Hold(KOM_WAIT reason)
    {
        // The old job has to be gone from the meter before the next one is queued. ASSERT_TRUE and
        // FAIL leave only this method, not the test that called it.
        if (m_job)
            m_job->Finish();
        ASSERT_TRUE(WaitUntil([&] { return m_meter.GetJobCount() == 0; }));
        m_job = sim::QueueJob({.waits = reason});
        m_meter.AddPMJob(m_job->Id(), 1, m_job->SpoolId());
        // Skips other messages until the wait is announced; a message of 0 ends the loop and leads
        // to the failure below.
        while (const UINT message = m_statusWindow.Next().message)
            if (message == WM_PROGRESSIF_WAIT)
                return;
        FAIL() << "The job does not wait";
    }

    // Lets a test pass a temporary. Inside, the parameter has a name and so selects the overload
    // below; the temporary lives until the modal call has returned.
    int Run(CStatusAlertDlg&& dialog, KOM_WAIT reason) { return Run(dialog, reason); }
    int Run(CStatusAlertDlg& dialog, KOM_WAIT reason)
    {
        return dialog.DoModal(reason, &m_meter, KXNAME_PRINTER, SAMPLE.name, m_job ? m_job->Id() : 1);
    }

    int Poll(CPollingAlertDlg&& dialog) { return Poll(dialog); }
    int Poll(CPollingAlertDlg& dialog)
    {
        return dialog.DoModal(SAMPLE.name, SAMPLE.port, SAMPLE.model, &m_meter, m_job ? m_job->Id() : 1);
    }

    // The deletion may come after the dialog has returned its result, so this waits for it. A job
    // that is never deleted gives KOM_DELREASON_NONE.
    DWORD DeleteReason() const
    {
        return WaitUntil([&] { return m_job->IsDeleted(); }) ? m_job->State().deleteReason : KOM_DELREASON_NONE;
    }

    // A read is a size query and the read itself.
    static size_t StatusReads() { return sim::library::Calls(sim::Kx::GetStatus).size() / 2; }

    // The text replaces the printer's reply until a test resets rawStatus; the other settings of
    // the state stay as they are.
    void Garble() const
    {
        m_printer.Change([](auto& state) { state.rawStatus = std::string("no status reply at all"); });
    }

    static constexpr const sim::SamplePrinter& SAMPLE = sim::INKJET_400;
    // Members are destroyed from the last to the first, so the meter goes before the sink whose
    // window handle it was given.
    const sim::Printer m_printer{SAMPLE.name};
    test::MessageSink m_statusWindow;
    CProgressMeter m_meter;
    std::optional<sim::PrintJob> m_job;
};

// No job is held here, so each alert must return by itself. The calls run on the test's own
// thread: a dialog that did open would block the test.
TEST_F(JobAlertDialogs, NothingShowsWhenTheJobNoLongerWaits)
{
    EXPECT_EQ(Run(CScrapeDlg(), KOM_WAIT_SCRAPE_REDUCTION), 1);
    EXPECT_EQ(Run(CRollPaperAlertDlg(), KOM_WAIT_ROLL_PAPER), 1);
    EXPECT_EQ(Poll(CAsfTrayAlertDlg2()), 1);
    EXPECT_EQ(CBkInkSaveDlg().DoModal(&m_meter), 1);
    EXPECT_EQ(CBkPrintModeDlg().DoModal(&m_meter), 16);

    // Static, because a lambda can become a WNDPROC only without captures. Only a WM_SETWAITDLG
    // with a non-zero lParam counts.
    static int registrations = 0;
    const WNDPROC count = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) CALLBACK {
        registrations += message == WM_SETWAITDLG && lParam;
        return DefWindowProcW(window, message, wParam, lParam);
    };
    SetWindowLongPtrW(m_statusWindow.Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(count));
    CDoubleSidesDlg doubleSides;
    doubleSides.m_hForwardWnd = m_statusWindow.Window();
    EXPECT_EQ(Run(doubleSides, KOM_WAIT_DUPLEX_TURN), 2);
    EXPECT_EQ(Run(doubleSides, KOM_WAIT_DUPLEX_MEDIA), 1);
    EXPECT_EQ(registrations, 0);

    EXPECT_EQ(m_meter.ExchangeNoticeWindow(nullptr), m_statusWindow.Window());
    EXPECT_EQ(sim::library::OpenChannels(), 0);
}

// The posted IDOK ends the dialog, and the status messages queued behind it must not change that
// result. The wait among them must still reach m_hForwardWnd with its 5 and 77 intact.
TEST_F(JobAlertDialogs, TheFirstEndStandsAndALateWaitIsStillPassedOn)
{
    Hold(KOM_WAIT_CDDVD_TRAY);
    m_printer.Change([](auto& state) { state.paperPath = sim::PATH_DISC_TRAY; });
    CCdDvdTrayAlertDlg2 tray;
    tray.m_hForwardWnd = m_statusWindow.Window();
    // Declared after the dialog object, so that an early return from the test ends the call before
    // the dialog it uses is destroyed. The other tests keep the same order.
    BlockingCall call([&] { return Poll(tray); });
    const Window dialog = test::WaitForDialogWith(IDC_CDDVD_TRAY_TEXT1);
    ASSERT_TRUE(dialog);

    // The held call keeps the dialog in its end until all the messages are queued.
    sim::library::Hold(sim::Kx::CloseChannel);
    // Posted rather than sent: a sent message would wait for an answer from a thread that is being
    // held.
    dialog.Post(WM_COMMAND, IDOK);
    dialog.Post(WM_RESULT_KXSTATUS, 1);
    dialog.Post(WM_PROGRESSIF_STATUS);
    dialog.Post(WM_PROGRESSIF_WAIT, 5, 77);
    sim::library::Heal();

    EXPECT_EQ(call.Result(), IDOK);
    EXPECT_EQ(m_statusWindow.Take(), (test::Posted{WM_PROGRESSIF_WAIT, 5, 77}));
    EXPECT_EQ(m_meter.ExchangeNoticeWindow(nullptr), m_statusWindow.Window());
}

// Bad replies end the alert while it is hidden but not once it shows. When paperPath is reset, a
// good reply then ends it with IDOK.
TEST_F(JobAlertDialogs, ATrayAlertThatShowsOutlastsBadRepliesAndGoesWithTheTray)
{
    Hold(KOM_WAIT_SHEET_FEEDER_TRAY);
    Garble();
    EXPECT_EQ(Poll(CAsfTrayAlertDlg2()), IDOK);

    m_printer.Change([](auto& state) {
        state.rawStatus.reset();
        state.paperPath = sim::PATH_SHEET_FEEDER;
    });
    BlockingCall call([&] { return Poll(CAsfTrayAlertDlg2()); });
    const Window dialog = test::WaitForDialogWith(IDC_ASF_TRAY_TEXT1);
    Garble();
    // Cleared after the reply was garbled, so that reads of the earlier good reply do not count
    // towards the two awaited below.
    sim::library::ClearRecord();
    ASSERT_TRUE(WaitUntil([] { return StatusReads() >= 2; }));
    // Sent, so both results have been handled by the time the visibility is checked.
    dialog.Send(WM_RESULT_KXSTATUS, STATUS_READ_OK);
    dialog.Send(WM_RESULT_KXSTATUS, STATUS_READ_FAILED);
    EXPECT_TRUE(dialog.IsVisible());

    m_printer.Change([](auto& state) {
        state.rawStatus.reset();
        state.paperPath.reset();
    });
    EXPECT_EQ(call.Result(), IDOK);
}

TEST_F(JobAlertDialogs, RollAndPhotoPaperShowForTheirOwnFlagAndStopTheJob)
{
    // Takes references to the dialog's own flags. With only the other flag set, the alert must
    // return IDOK without showing; once its own is set too, it shows. The stop button's id both
    // finds the dialog and is clicked.
    const auto check = [&](auto& alert, std::atomic<uint32_t>& own, std::atomic<uint32_t>& other, KOM_WAIT reason,
                           int stop, DWORD deleteReason, LPCWSTR name) {
        Hold(reason);
        other = 1;
        EXPECT_EQ(Run(alert, reason), IDOK);

        own = 1;
        BlockingCall call([&] { return Run(alert, reason); });
        const Window dialog = test::WaitForDialogWith(stop);
        dialog.Screenshot(name);
        ASSERT_TRUE(dialog.Click(stop));
        EXPECT_EQ(call.Result(), IDCANCEL);
        EXPECT_EQ(DeleteReason(), deleteReason);
    };
    WithRecord<CRollPaperAlertDlg> roll;
    check(roll, roll.rollPaper, roll.photoPaper, KOM_WAIT_ROLL_PAPER, 357, 0x50000, L"alert_roll_paper");
    WithRecord<CPhotoAlertDlg> photo;
    check(photo, photo.photoPaper, photo.rollPaper, KOM_WAIT_PHOTO_PAPER, 31330, 0x90000, L"alert_photo_paper");
}

TEST_F(JobAlertDialogs, HiddenAlertsGiveUpAfterTheirNumberOfBadReplies)
{
    Hold(KOM_WAIT_ROLL_PAPER);
    // Returns the number of status reads that one run makes. It uses EXPECT_EQ because the ASSERT
    // macros cannot stand in a function that returns a value.
    const auto reads = [](const std::function<int()>& run) {
        sim::library::ClearRecord();
        EXPECT_EQ(BlockingCall(run).Result(), IDOK);
        return StatusReads();
    };
    Garble();
    EXPECT_EQ(reads([&] { return Run(CPhotoAlertDlg(), KOM_WAIT_PHOTO_PAPER); }), 1u);
    EXPECT_EQ(reads([&] { return Run(CRollPaperAlertDlg(), KOM_WAIT_ROLL_PAPER); }), 3u);
    EXPECT_GE(reads([&] { return Poll(CInkSetDlg2()); }), 4u);

    // Now the size query itself fails and no read follows it, so three attempts are three calls.
    // StatusReads would halve them to 1, hence the plain count.
    sim::library::Fail(sim::Kx::GetStatus, KXER_FAILED);
    reads([&] { return Run(CRollPaperAlertDlg(), KOM_WAIT_ROLL_PAPER); });
    EXPECT_EQ(sim::library::Calls(sim::Kx::GetStatus).size(), 3u);
}

// The same set 'Q' ends a hidden alert at once but keeps a visible one open. A visible one ends
// with IDOK when its set changes from '1' to 'Q'.
TEST_F(JobAlertDialogs, InkSetStaysOnlyWhileItShowsAndTheSetIsUnchanged)
{
    Hold(KOM_WAIT_INKSET);
    WithRecord<CInkSetDlg2> hidden;
    hidden.inkSet = 'Q';
    EXPECT_EQ(BlockingCall([&] { return Poll(hidden); }).Result(), IDOK);

    // As the status window shows it when it is told of the wait again.
    const auto shown = [&](uint8_t inkSet, const std::function<void(Window, WithRecord<CInkSetDlg2>&)>& act) {
        WithRecord<CInkSetDlg2> alert;
        alert.inkSet = inkSet;
        // With the status held back, no reply can end the alert before the test has made it
        // visible.
        sim::library::Hold(sim::Kx::GetStatus);
        BlockingCall call([&] { return Poll(alert); });
        Window dialog;
        EXPECT_TRUE(WaitUntil([&] {
            // WaitForDialogWith would not do here, as it finds only visible dialogs and this one
            // is still hidden.
            dialog = test::FindTopWindow([](Window window) { return !!window.Item(IDC_INKSET_TEXT1); });
            return !!dialog;
        }));
        // WM_NULL has no effect of its own; its answer shows that the dialog's thread is handling
        // messages, so the window is not shown too early.
        dialog.Send(WM_NULL);
        ShowWindow(dialog.Handle(), SW_SHOW);
        sim::library::Heal();
        if (act)
        {
            // The second decoding shows that the first record was returned, so the alert has met
            // its original set before the test acts.
            EXPECT_TRUE(WaitUntil([&] { return alert.decoded >= 2; }));
            act(dialog, alert);
        }
        return call.Result();
    };
    EXPECT_EQ(shown('2', nullptr), IDOK);
    EXPECT_EQ(shown('1', [](Window, auto& alert) { alert.inkSet = 'Q'; }), IDOK);
    EXPECT_EQ(shown('Q', [](Window dialog, auto&) { dialog.Screenshot(L"alert_ink_set"), dialog.Click(341); }), IDOK);
    EXPECT_EQ(shown('1', [](Window dialog, auto&) { dialog.Click(342); }), IDCANCEL);
    EXPECT_EQ(DeleteReason(), 0x40000u);
}

TEST_F(JobAlertDialogs, TextsFollowTheReasonTheLanguageAndTheStatus)
{
    Hold(KOM_WAIT_PLATEN_GAP);
    const auto expectText = [](const std::function<int()>& run, int control, LPCWSTR text) {
        // Nobody answers these dialogs. The destructor of the call ends them when the lambda
        // returns.
        const BlockingCall call(run);
        EXPECT_TRUE(test::WaitForDialogWith(control).WaitForText(control, text)) << ToAnsi(text);
    };
    expectText([&] { return Run(CPGapDlg(), KOM_WAIT_PLATEN_GAP_2); }, IDC_PLATEN_GAP_TEXT, L"to the left");
    {
        const BlockingCall call([&] { return Run(CPGapDlg(), KOM_WAIT_PLATEN_GAP); });
        const Window dialog = test::WaitForDialogWith(IDC_PLATEN_GAP_TEXT);
        EXPECT_TRUE(dialog.WaitForText(IDC_PLATEN_GAP_TEXT, L"to the right"));
        dialog.Screenshot(L"alert_platen_gap_wide");
    }

    // Set only after the platen gap texts, which are checked under the language the fixture starts
    // with.
    GetApp().m_nLanguage = 4;
    GetApp().m_nLoadingLanguage = 1;
    expectText([&] { return Run(CScrapeDlg(), KOM_WAIT_SCRAPE_REDUCTION); }, IDC_SCRAPE_TEXT, L"thick paper setting");
    expectText([&] { return CBkPrintModeDlg().DoModal(&m_meter); }, IDC_BKPRINT_TEXT, L"For a few days");

    const BlockingCall call([&] { return CBkPrintModeDlgC2().DoModal(&m_meter, STATUSNO_BLACK_PRINT_MODE); });
    const Window dialog = test::WaitForDialogWith(IDC_BKPRINT_C2_TEXT);
    EXPECT_FALSE(dialog.Item(IDC_BKPRINT_C2_PRINT).IsEnabled());
    ASSERT_TRUE(dialog.Click(IDC_BKPRINT_STOP));
    EXPECT_EQ(call.Result(), IDCANCEL);
}

TEST_F(JobAlertDialogs, ScrapeMessageIsSwitchedOffInTheDriversExistingKey)
{
    constexpr wchar_t KEY[] = L"Software\\KOLVE\\PRINTER\\Sample Inkjet 400 Series";
    const auto answer = [&](bool tick, int button) {
        const BlockingCall call([&] { return Run(CScrapeDlg(), KOM_WAIT_SCRAPE_REDUCTION); });
        const Window dialog = test::WaitForDialogWith(IDC_SCRAPE_TEXT);
        // The chain runs from left to right: tick if wanted, click, then wait for the call, so
        // that the registry is read after the dialog has finished. Result() is tested for being
        // there, not for its value.
        EXPECT_TRUE((!tick || dialog.Click(IDC_SCRAPE_NO_MESSAGE)) && dialog.Click(button) && call.Result());
        return CRegistryKey(HKEY_CURRENT_USER, KEY).GetDWORD(L"MESDLG_FLAG", 0);
    };
    Hold(KOM_WAIT_SCRAPE_REDUCTION);
    EXPECT_EQ(answer(true, IDC_SCRAPE_RESUME), 0u);
    CRegistryKey(HKEY_CURRENT_USER, KEY, OPEN_OR_CREATE_KEY).SetDWORD(L"MESDLG_FLAG", 5);
    EXPECT_EQ(answer(false, IDC_SCRAPE_RESUME), 5u);
    // The tick adds 0x200000 and keeps the 5 already stored, even when the job is stopped. Without
    // the key, the first answer above leaves the value at its default of 0.
    EXPECT_EQ(answer(true, IDC_SCRAPE_STOP), 0x200005u);
}

TEST_F(JobAlertDialogs, DoubleSidesReplacesItsTextControlForRightToLeft)
{
    // The fixture has loaded the normal resources already, so they are released before the variant
    // is chosen and both modules are loaded again.
    m_modules.Release();
    test::UseVariant(L"resources_right_to_left");
    ASSERT_TRUE(m_modules.LoadResources(GetApp().m_BaseInfo.m_csResDllName));
    m_modules.LoadBitmaps(GetApp().m_BaseInfo.m_csBmpResName);
    Hold(KOM_WAIT_DUPLEX_TURN);
    const BlockingCall call([&] { return Run(CDoubleSidesDlg(), KOM_WAIT_DUPLEX_TURN); });
    const Window dialog = test::WaitForDialogWith(IDC_DOUBLE_SIDES_RTL_TEXT);
    ASSERT_TRUE(dialog.WaitForText(IDC_DOUBLE_SIDES_RTL_TEXT, L"turn the stack over"));
    dialog.Screenshot(L"alert_double_sides_rtl");
    EXPECT_TRUE(dialog.Item(IDC_DOUBLE_SIDES_RTL_TEXT).IsVisible());
    EXPECT_FALSE(dialog.Item(IDC_DOUBLE_SIDES_TEXT).IsVisible());
    // 0x7000 joins WS_EX_RIGHT, WS_EX_RTLREADING and WS_EX_LEFTSCROLLBAR; masking first lets the
    // control have other extended styles too.
    EXPECT_EQ(GetWindowLongW(dialog.Item(IDC_DOUBLE_SIDES_RTL_TEXT).Handle(), GWL_EXSTYLE) & 0x7000, 0x7000);
}

TEST_F(JobAlertDialogs, APopUpOfASharedPrinterIsFoundByItsMutex)
{
    constexpr wchar_t SHARED[] = L"\\\\server\\Inkjet";
    // The mutex only has to exist, so it is created unowned and kept open by the handle.
    // Backslashes in the printer's name become underscores, since Windows reads a backslash in a
    // mutex name as the end of a namespace.
    const UniqueHandle mutex(CreateMutexW(nullptr, FALSE, CInitialFillDlg().GetMutexName(SHARED)));
    EXPECT_EQ(CInitialFillDlg().GetMutexName(SHARED), L"_INITIAL_FILL_MUTEX___server_Inkjet");
    EXPECT_TRUE(CInitialFillDlg::CheckInitiallFillPopup(SHARED));
    EXPECT_FALSE(CBkPrintModeDlgApop::CheckBPM_APopup(SHARED));
}

// Without a key the local interval is TIMERDEF, here 7, and the network one 30. Once the key
// exists with only a network value, that value gives 12 and the missing local one gives 10, not
// TIMERDEF.
TEST_F(JobAlertDialogs, ARegistryBasedDriversIntervalsFallBackValueByValue)
{
    const auto intervals = [] {
        const PollingIntervals read = GetRegistryPollingIntervals(L"Old Driver");
        return std::pair<int, int>(read.local, read.network);
    };
    TIMERDEF = 7;
    EXPECT_EQ(intervals(), std::pair(7, 30));
    CRegistryKey key(HKEY_LOCAL_MACHINE, GetDriverKey(L"Old Driver"), OPEN_OR_CREATE_KEY);
    key.SetString(L"NetworkMonitoringTimer", L"12");
    EXPECT_EQ(intervals(), std::pair(10, 12));
}
} // namespace
