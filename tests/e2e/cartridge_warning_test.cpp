/*
 * Opens the warning about cartridges that are not genuine in two ways: through the export, running
 * in a blocking call, and through a print job that waits for the cartridge check. It compares the
 * look of each nation's form and then follows what an answer leads to. Confirming lets the job go
 * on, stores the date and sends the reset; cancelling deletes the job. A warning that ends without
 * an answer does neither: the job is kept, but no date or reset follows.
 */
#include "core/base/window_messages.h"
#include "sim/help/help_recorder.h"
#include "sim/windows/import_redirect.h"
#include "tests/e2e/cartridge_fixture.h"
#include "ui/alerts/alert_resource_ids.h"

#include <shellapi.h>

namespace
{
// What is expected for one nation and language. The two text counts give the position of the last
// text above the list of inks, in newer and in older resource libraries.
struct Form
{
    LPCWSTR name;
    LPCWSTR nation;
    LPCWSTR language;
    LPCWSTR message;
    int newerTexts;
    int olderTexts;
    bool help;
    bool onWhite;
};

// Nation 237 appears twice because its form also depends on the language: with 0x409 it shows the
// wording of nation 244. That nation keeps its wording even with 0x404.
constexpr Form FORMS[] = {
    {L"default", L"1", L"0x409", L"A cartridge is not a genuine KOLVE product.", 1, 3, false, false},
    {L"usa", L"244", L"0x404", L"Not all of your ink is genuine KOLVE ink.", 1, 3, false, true},
    {L"brazil", L"32", L"0x409", L"Please check your ink cartridges.", 2, 4, false, true},
    {L"china", L"45", L"0x409", L"A cartridge may be a counterfeit.", 1, 4, true, true},
    {L"taiwan", L"237", L"0x404", L"A cartridge was not made by KOLVE.", 3, 3, true, true},
    {L"taiwan_english", L"237", L"0x409", L"Not all of your ink is genuine KOLVE ink.", 1, 3, true, true},
    {L"germany", L"94", L"0x409", L"You are using ink from another source.", 1, 3, true, true},
};

class CartridgeWarningTest : public test::CartridgeTest
{
protected:
    // Through the export.
    test::Window OpenWarning()
    {
        // The call stays in m_call after this function returns, since the export ends only when
        // the warning does. Result() then gives nAnswer, not the export's own return code.
        m_call.emplace([&] {
            WMX_CSIC_RESULT result = {};
            WMX_CSIC_DETAIL detail;
            DWORD size = sizeof detail;
            EXPORTED(PrCheckGenuineCartridgeW)(m_sample.name, &result, &detail, &size);
            return result.nAnswer;
        });
        return WaitForWarning();
    }

    // textCount selects the column of the table to use. For brazil the newer count 2 looks at
    // IDC_CSIC_TEXT_FIRST + 1 and the older count 4 at IDC_CSIC_TEXT_FIRST + 3.
    void ExpectEachForm(LPCWSTR generation, int Form::*textCount)
    {
        for (const Form& form : FORMS)
        {
            SCOPED_TRACE(ToAnsi(form.name));
            LiveIn(form.nation);
            test::SetInfoValue(L"Locale", L"LanguageId", form.language);
            const test::Window warning = OpenWarning();
            warning.Screenshot(FormatString(L"cartridge_warning_%s_%s", generation, form.name));

            EXPECT_EQ(warning.Text(), L"Ink Cartridges");
            EXPECT_EQ(warning.Item(IDC_CSIC_MESSAGE).Text(), form.message);
            // The marked inks, 1 and 3, fill the list from the top without a gap, so the third
            // place stays empty.
            EXPECT_EQ(warning.Item(IDC_CSIC_INK_FIRST).Text(), L"Cyan: SI4-C");
            EXPECT_EQ(warning.Item(IDC_CSIC_INK_FIRST + 1).Text(), L"Yellow: SI4-Y");
            EXPECT_EQ(warning.Item(IDC_CSIC_INK_FIRST + 2).Text(), L"");
            // 14 is the length of "This concerns:", so any text before it is ignored.
            EXPECT_EQ(warning.Item(IDC_CSIC_TEXT_FIRST + form.*textCount - 1).Text().Right(14), L"This concerns:");
            EXPECT_EQ(warning.Item(IDC_CSIC_HELP).IsVisible(), form.help);
            // The control has to exist as well as be hidden; a missing one would not be visible
            // either.
            EXPECT_TRUE(warning.Item(IDC_CSIC_UNUSED_TEXT) && !warning.Item(IDC_CSIC_UNUSED_TEXT).IsVisible());
            EXPECT_TRUE(warning.Item(IDC_CSIC_CONTINUE).HasFocus());
            const COLORREF background = form.onWhite ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNFACE);
            EXPECT_EQ(warning.Pixel(5, 60), background);
            EXPECT_EQ(warning.Item(IDC_CSIC_MESSAGE).Pixel(1, 1), background);
            warning.Close();
            // Closing counts as cancelling and stores no date, so the next form warns again. The
            // result is also awaited here because the next round replaces m_call.
            ASSERT_EQ(Result(), IDCANCEL);
        }
    }

    // The job is queued with its wait already set, so the status window finds it waiting when it
    // opens.
    sim::PrintJob OpenForWaitingJob(DWORD waits = KOM_WAIT_CARTRIDGE_CHECK)
    {
        const sim::PrintJob job = sim::QueueJob({.waits = waits});
        EXPECT_TRUE(Open(WMX_VIEW_PROGRESS, sim::MakeJobRequest(job)));
        return job;
    }
};

TEST_F(CartridgeWarningTest, EachNationGetsItsForm)
{
    ExpectEachForm(L"newer", &Form::newerTexts);
}

TEST_F(CartridgeWarningTest, OlderResourceLibrariesHaveTheLongerForms)
{
    test::UseVariant(L"old_warnings");
    ExpectEachForm(L"older", &Form::olderTexts);
}

TEST_F(CartridgeWarningTest, HelpAndTheShopLeaveTheWarningOpen)
{
    static std::wstring s_opened;
    const auto open = [](HWND, LPCWSTR, LPCWSTR file, LPCWSTR, LPCWSTR, int) WINAPI {
        s_opened = file;
        // ShellExecuteW reports failure with values up to 32, so this null says that the shop did
        // not open. The warning has to stay all the same.
        return HINSTANCE();
    };
    const sim::ImportRedirect shell(m_dll.Module(), "ShellExecuteW", static_cast<decltype(&ShellExecuteW)>(open));
    const sim::HelpRecorder help;
    LiveIn(L"45");

    const test::Window warning = OpenWarning();
    EXPECT_TRUE(warning.Click(IDC_CSIC_HOW_TO_BUY));
    EXPECT_TRUE(warning.Click(IDC_CSIC_HELP));
    // This click can succeed only if the shop and help buttons have left the warning open.
    EXPECT_TRUE(warning.Click(IDC_CSIC_CONTINUE));
    EXPECT_EQ(Result(), IDOK);
    EXPECT_EQ(s_opened, L"https://shop.example/genuine-ink");
    // An ASSERT, as the next line reads the first element.
    ASSERT_EQ(help.Calls().size(), 1u);
    EXPECT_EQ(CString(help.Calls()[0].file).CompareNoCase(sim::DriverFile(L"SAMPLE_HELP.CHM").c_str()), 0);
}

TEST_F(CartridgeWarningTest, HelpIsOfferedOnlyWhenItsFileIsThere)
{
    LiveIn(L"122");
    test::SetProfileValue(L"English", L"VifCsicHelp", nullptr);
    // The round with the file comes first, because the file is not put back once removed.
    for (const bool exists : {true, false})
    {
        if (!exists)
            test::RemoveDriverFile(L"SAMPLE_HELP.CHM");
        const test::Window warning = OpenWarning();
        EXPECT_EQ(warning.Item(IDC_CSIC_HELP).IsVisible(), exists);
        warning.Close();
        ASSERT_EQ(Result(), IDCANCEL);
    }
}

TEST_F(CartridgeWarningTest, AConfirmedJobGoesOnWithTheReset)
{
    const sim::PrintJob job = OpenForWaitingJob();
    ASSERT_TRUE(WaitForWarning().Click(IDC_CSIC_CONTINUE));
    // Release and reset are awaited together, so the test does not depend on which comes first.
    EXPECT_TRUE(test::WaitUntil([&] { return job.Waits() == 0 && Resets() == 1; }));
    EXPECT_EQ(LastWarning(), TODAY);

    // The status window is told of the job's end again.
    job.Finish();
    EXPECT_TRUE(Result());
    EXPECT_EQ(Usage(USAGE_CARTRIDGE_WARNING_OK), 1u);
}

TEST_F(CartridgeWarningTest, AStoppedJobIsCancelled)
{
    const sim::PrintJob job = OpenForWaitingJob();
    ASSERT_TRUE(WaitForWarning().Click(IDCANCEL));
    EXPECT_TRUE(test::WaitUntil([&] { return job.IsDeleted(); }));
    // The status window ends by itself after the cancelled job is gone; the test does not finish
    // the job.
    EXPECT_TRUE(Result());
    EXPECT_EQ(LastWarning(), L"");
    EXPECT_EQ(Resets(), 0u);
    EXPECT_EQ(Usage(USAGE_CARTRIDGE_WARNING_CANCEL), 1u);
}

TEST_F(CartridgeWarningTest, ADoubtfulCheckLetsTheJobPassAndACleanOneSendsTheReset)
{
    // Without a verdict in the status, the chips have to be read, so the failed reply below
    // matters.
    m_printer.Change([](auto& state) { state.logoResult.reset(); });
    m_printer.Answer("ii", "", 1);
    const sim::PrintJob job = OpenForWaitingJob();
    ASSERT_TRUE(test::WaitUntil([&] { return job.Waits() == 0; }));
    // The first check gives up after one failed reply and lets the job pass without a reset.
    EXPECT_EQ(m_printer.Commands("ii").size(), 1u);

    job.Hold(KOM_WAIT_CARTRIDGE_CHECK);
    EXPECT_TRUE(test::WaitUntil([&] { return job.Waits() == 0 && Resets() != 0; }));
    // One request from the failed check and four from the complete one, one per ink.
    EXPECT_EQ(m_printer.Commands("ii").size(), 5u);
    EXPECT_EQ(Resets(), 1u);
    EXPECT_EQ(LastWarning(), L"");
}

TEST_F(CartridgeWarningTest, ARepeatedWaitBringsAHiddenWarningBackAndANewOneEndsItUnconfirmed)
{
    const sim::PrintJob job = OpenForWaitingJob();
    const test::Window warning = WaitForWarning();
    ASSERT_TRUE(warning);
    // The value is not taken from the queued job; the messages below work with it all the same.
    constexpr LPARAM ANY_JOB = 1;

    ShowWindow(warning.Handle(), SW_HIDE);
    // Sent to the status window, the repeated wait shows the hidden warning again instead of
    // opening another.
    m_window.Post(WM_PROGRESSIF_WAIT, 0, ANY_JOB);
    EXPECT_TRUE(test::WaitUntil([&] { return warning.IsVisible(); }));

    // The same message sent to the warning itself ends it. The job is released, not deleted, but
    // this does not count as a confirmation.
    warning.Post(WM_PROGRESSIF_WAIT, 0, ANY_JOB);
    EXPECT_TRUE(warning.WaitUntilGone());
    EXPECT_TRUE(test::WaitUntil([&] { return job.Waits() == 0; }));
    EXPECT_FALSE(job.IsDeleted());
    EXPECT_EQ(LastWarning(), L"");
    EXPECT_EQ(Resets(), 0u);
}

TEST_F(CartridgeWarningTest, TheWarningGoesUnconfirmedWithItsJobOrWithTheStatusWindow)
{
    // The first round ends the job, the second ends the session with WM_ENDSESSION. In neither may
    // the closing of the warning be taken for an answer, so the job is not deleted and nothing is
    // recorded.
    for (const bool jobEnds : {true, false})
    {
        const sim::PrintJob job = OpenForWaitingJob();
        const test::Window warning = WaitForWarning();
        ASSERT_TRUE(warning);
        if (jobEnds)
            job.Finish();
        else
            m_window.Post(WM_ENDSESSION, TRUE);

        EXPECT_TRUE(warning.WaitUntilGone());
        ASSERT_TRUE(Result());
        EXPECT_FALSE(job.IsDeleted());
        EXPECT_EQ(LastWarning(), L"");
        EXPECT_EQ(Resets(), 0u);
    }
}

TEST_F(CartridgeWarningTest, TheCheckComesBeforeTheTrayWhichOnlyAConfirmationLetsThrough)
{
    m_printer.Change([](auto& state) { state.paperPath = sim::PATH_DISC_TRAY; });
    // Looks once and returns at once, unlike WaitForDialogWith, so it can show that the tray alert
    // is not open yet.
    const auto trayAlert = [] {
        return test::FindTopWindow([](test::Window window) { return !!window.Item(IDC_CDDVD_TRAY_TEXT1); });
    };
    const sim::PrintJob confirmed = OpenForWaitingJob(KOM_WAIT_CARTRIDGE_CHECK | KOM_WAIT_CDDVD_TRAY);
    const test::Window warning = WaitForWarning();
    ASSERT_TRUE(warning);
    EXPECT_FALSE(trayAlert());
    ASSERT_TRUE(warning.Click(IDC_CSIC_CONTINUE));
    const test::Window tray = test::WaitForDialogWith(IDC_CDDVD_TRAY_TEXT1);
    ASSERT_TRUE(tray);
    // Confirming clears just the cartridge flag, so the job is still held for the tray.
    EXPECT_EQ(confirmed.Waits(), DWORD{KOM_WAIT_CDDVD_TRAY});
    EXPECT_TRUE(test::WaitUntil([&] { return Resets() == 1; }));
    ASSERT_TRUE(tray.Click(IDOK));
    EXPECT_TRUE(test::WaitUntil([&] { return confirmed.Waits() == 0; }));
    confirmed.Finish();
    ASSERT_TRUE(Result());

    const sim::PrintJob stopped = OpenForWaitingJob(KOM_WAIT_CARTRIDGE_CHECK | KOM_WAIT_CDDVD_TRAY);
    ASSERT_TRUE(WaitForWarning().Click(IDCANCEL));
    EXPECT_TRUE(test::WaitUntil([&] { return stopped.IsDeleted(); }));
    ASSERT_TRUE(Result());
    // No new wait value was written: the job was deleted without first being released from either
    // wait.
    EXPECT_EQ(stopped.Written(KOM_JOBINFO_WAIT), std::vector<DWORD>{});
    // Still the one reset of the confirmed job, as the count runs through the whole test. The tray
    // alert count below likewise stays at 1.
    EXPECT_EQ(Resets(), 1u);
    EXPECT_EQ(Usage(USAGE_DISC_TRAY_ALERT), 1u);
}

// The sixth form has a newer twin, which looks the same but says so in the trace.
TEST_F(CartridgeWarningTest, OnlyAJobsCheckHeedsTheSwitchToTheNewerSixthForm)
{
    // Comes first because it loads the library anew.
    TraceFromNowOn();
    LiveIn(GERMANY);
    test::SetProfileValue(m_sample.model, L"CsicType5DlgFY12andAfter", L"1");
    const sim::PrintJob job = OpenForWaitingJob();
    ASSERT_TRUE(WaitForWarning().Click(IDC_CSIC_CONTINUE));
    EXPECT_TRUE(test::WaitUntil([&] { return job.Waits() == 0; }));
    // Keeps where the last line of the job's check was found, so that the later searches do not
    // match its lines again.
    const size_t jobsCheck =
        ExpectTraceLines({L"CCsicWaitDialog::GetWrType()", L"( ZINTAR_DAT_TYPE5DLG_FY12_ENABLE == dwRet[1] )\r\n",
                          L"g_dwCsicWrTypeGrp2[ii][CSICWRIDX_DISP] 5\r\n", L"CSICDISPTYPE_6 == m_dwDispType\r\n",
                          L"ZINTAR_DAT_TYPE5DLG_FY12_ENABLE == dwRet\r\n", L"DoModal()Start \r\n",
                          L"DoModal()End iRet=1\r\n", L"Warning result : iRet = IDOK\n"});
    job.Finish();
    ASSERT_TRUE(Result());

    // Two months later the exports warn again, with the older twin.
    DebugKey(HKEY_LOCAL_MACHINE).SetString(L"DebugSysTimeStr", L"2013,7,9");
    // The confirmed job stored 9 May as the last warning. With the date moved to 9 July the check
    // warns again.
    OpenWarning().Close();
    ASSERT_EQ(Result(), IDCANCEL);
    const size_t exportsCheck =
        ExpectTraceLines({L"CPembloWaitDlg::DoModal", L"CSICDISPTYPE_6 == m_dwDispType\r\n"}, jobsCheck);
    ExpectTraceLines({L"Warning result : iRet = IDCANCEL\n"}, exportsCheck);
    // The profile switch is still 1, but the newer twin's "DoModal()Start" is missing after the
    // export's check, so the export used the older one.
    EXPECT_EQ(TraceText().find(L"DoModal()Start", exportsCheck), std::wstring::npos);
}
} // namespace
