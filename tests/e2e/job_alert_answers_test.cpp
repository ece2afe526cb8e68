/*
 * One table-driven test walks a single status window through every row of ANSWERS. For each row it
 * prepares the printer, prints a job that waits for the row's reason, answers the dialog if one is
 * due, and compares the commands sent to the printer and to the job. The rows share the window and
 * the printer, so each one clears the record, resets the state it depends on and finishes its job.
 * The usage counters collected over the whole run are checked at the end.
 */
#include "sim/driver/modules/usage_file.h"
#include "tests/e2e/job_alerts_fixture.h"
#include "ui/alerts/csic_resource_ids.h"

namespace
{
using namespace std::string_literals;
using test::JobAlerts;
using test::WaitUntil;
using test::Window;
using Words = std::vector<DWORD>;

// The id is raised before each job, so the first row prints 0x1235.
constexpr DWORD JOB_ID = 0x1234;
// The two bytes 34 12 are the job id, low byte first. The test overwrites the low one for each
// row.
const std::string JOB_RESET = "rj\x0C\0\0\1\x34\x12\0\0OFFICE"s;
const std::string REPLACEMENT_RESET = "ex\6\0\0\0\0\0\x19\0"s;

// Neither value is a control's id: 0 says that the job passes unasked, and -1 that the dialog is
// closed instead of clicked.
constexpr int NO_DIALOG = 0;
constexpr int CLOSE_BOX = -1;

struct Answer
{
    const char* name;
    // Each reason is one bit, the value that the job's waits hold while the dialog is open.
    DWORD reason;
    int dialog; // a control that only the expected dialog has
    int button;
    DWORD command;      // that the job gets; without one it is released
    DWORD deleteReason; // when the command deletes it
    std::string sent;
};

const Answer ANSWERS[] = {
    {"cartridges_genuine", 0x1, NO_DIALOG, 0, 0, 0, REPLACEMENT_RESET},
    {"cartridges_continue", 0x1, IDC_CSIC_CONTINUE, IDC_CSIC_CONTINUE, 0, 0, REPLACEMENT_RESET},
    {"cartridges_stop", 0x1, IDC_CSIC_CONTINUE, IDCANCEL, 3, 0x10000, JOB_RESET},
    {"double_sides_continue", 0x4, 391, 309},
    {"double_sides_stop", 0x4, 391, 308, 3, 0xFFFF0000},
    {"ink_set_passes", 0x8, NO_DIALOG},
    {"roll_paper_passes", 0x10, NO_DIALOG},
    {"photo_paper_passes", 0x200, NO_DIALOG},
    {"black_ink_save", 0x20, 31215, 31216, 10},
    {"black_ink_continue", 0x20, 31215, 31217, 11},
    {"black_ink_no_message", 0x20, 31215, 31218, 12},
    {"black_ink_close", 0x20, 31215, CLOSE_BOX, 11},
    {"platen_gap_resume", 0x800, 31304, 31300},
    {"platen_gap_stop", 0x800, 31304, 31301, 3, 0x70000},
    {"scrape_resume", 0x100, 31315, 31310},
    {"scrape_stop", 0x100, 31315, 31311, 3, 0x80000},
    {"disc_tray_in_place", 0x4000, NO_DIALOG},
    {"disc_tray_continue", 0x4000, 31344, IDOK},
    {"disc_tray_stop", 0x4000, 31344, IDCANCEL, 3, 0x400000},
    {"sheet_feeder_in_place", 0x8000, NO_DIALOG},
    {"sheet_feeder_continue", 0x8000, 31354, IDOK},
    {"sheet_feeder_stop", 0x8000, 31354, IDCANCEL, 3, 0x400000},
    {"black_offer_print", 0x80000, 31375, 31382},
    {"black_offer_stop", 0x80000, 31375, 31370, 3, 0x10000, JOB_RESET},
    {"black_only_stop", 0x100000, 31371, 31370, 3, 0x10000, JOB_RESET},
    {"black_only_close", 0x100000, 31371, CLOSE_BOX, 3, 0x10000, JOB_RESET},
};

// One window answers them all, so each row also shows that the one before has left it in order.
TEST_F(JobAlerts, EachReasonGetsItsDialogAndEachButtonItsAnswer)
{
    test::SetProfileValue(L"SampleDriver", L"CachedSerial", L"AB12");
    ASSERT_TRUE(OpenReady());
    DWORD id = JOB_ID;
    for (const Answer& answer : ANSWERS)
    {
        SCOPED_TRACE(answer.name);
        // This makes Sent() return the commands of the current row alone.
        sim::library::ClearRecord();
        m_printer.Change([&](auto& state) {
            // Without a dialog the printer waits for the other tray.
            const bool disc = (answer.reason == KOM_WAIT_CDDVD_TRAY) == (answer.dialog != NO_DIALOG);
            // For the disc tray reason a dialog means the disc path, and no dialog means the sheet
            // feeder. The sheet feeder reason goes the opposite way. In sheet_feeder_in_place both
            // comparisons are false, false equals false, and the path is the disc tray.
            state.paperPath = disc ? sim::PATH_DISC_TRAY : sim::PATH_SHEET_FEEDER;
            state.cartridgeFlags = 0;
            state.logoResult = 0;
        });
        // This must follow the change above, which has just cleared the cartridge state. The row
        // with the same reason but no dialog keeps it clear.
        if (answer.dialog == IDC_CSIC_CONTINUE)
            InstallThirdPartyCartridge();

        const sim::PrintJob job = Print(answer.reason, ++id);
        if (answer.dialog != NO_DIALOG)
        {
            const Window dialog = test::WaitForDialogWith(answer.dialog);
            ASSERT_TRUE(dialog);
            dialog.Screenshot(L"alert_" + CString(answer.name));
            EXPECT_EQ(job.Waits(), answer.reason);
            if (answer.button == CLOSE_BOX)
                dialog.Close();
            else
                ASSERT_TRUE(dialog.Click(answer.button));
            ASSERT_TRUE(dialog.WaitUntilGone());
        }

        std::vector<std::string> expected;
        if (!answer.sent.empty())
            expected.push_back(answer.sent);
        // Byte 6 is the low byte of the id. The 26 rows end at 0x124E, so the high byte stays
        // 0x12.
        if (answer.sent == JOB_RESET)
            expected[0][6] = static_cast<char>(id);
        ASSERT_TRUE(IsSettled(job));
        // The wait accepts more commands than expected, and the comparison after it then fails on
        // any extra one.
        EXPECT_TRUE(WaitUntil([&] { return Sent().size() >= expected.size(); }));
        EXPECT_EQ(Sent(), expected);
        EXPECT_EQ(job.Commands(), answer.command ? Words{answer.command} : Words{});
        EXPECT_EQ(job.State().deleteReason, answer.deleteReason);
        job.Finish();
    }

    m_window.Send(WM_ENDSESSION, TRUE);
    ASSERT_TRUE(Result());
    const auto usage = sim::ReadUsageFile(m_sample.model, sim::DETAIL_USAGE_FILE);
    ASSERT_TRUE(usage);
    // Counters 32 to 43 hold the sums over all rows, so a row added to the table may change these
    // numbers.
    EXPECT_EQ(Words(&usage->counters[32], &usage->counters[44]), (Words{3, 3, 1, 1, 1, 1, 0, 0, 0, 2, 1, 1}));
}
} // namespace
