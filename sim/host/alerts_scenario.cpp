/*
 * Plays one job through three alerts that hold it and a last one that cancels it. Each step
 * changes the simulated job or printer, waits for the matching dialog, shows it and presses a
 * button. The job and the status window live through the whole story, so the steps depend on the
 * order in which they stand.
 */
#include "sim/host/scenarios.h"
#include "sim/host/story.h"
#include "sim/jobs/job_request.h"
#include "sim/printer/printer_control.h"
#include "ui/alerts/alert_resource_ids.h"

namespace sim
{
namespace
{
// `mark` is a control that only this alert has.
void Answer(int mark, int button, LPCWSTR name)
{
    const test::Window alert = ExpectDialog(mark);
    Show(alert, name);
    Press(alert, button);
}

// For alerts whose button should let the job continue. The hold must come first, since it is what
// brings up the dialog that Answer waits for.
void HoldAndAnswer(const PrintJob& job, KOM_WAIT reason, int mark, int button, LPCWSTR name)
{
    job.Hold(reason);
    Answer(mark, button, name);
    // A deleted job also ends the wait, as otherwise a cancelled job would keep the story waiting
    // for a release.
    Expect("the job to go on", [&] { return job.Waits() == 0 || job.IsDeleted(); });
    if (job.IsDeleted())
        throw StoryDismissed();
}
} // namespace

void RunAlertsScenario()
{
    const Printer printer(INKJET_400.name);

    Tell("A two-sided job starts");
    const PrintJob job = QueueJob();
    printer.StartPrinting();
    const StatusWindow status(INKJET_400, WMX_VIEW_PROGRESS, MakeJobRequest(job));
    Expect("the job to be followed", [&] { return job.IsFollowed(); });

    Tell("It waits for the paper thickness lever");
    HoldAndAnswer(job, KOM_WAIT_PLATEN_GAP_2, IDC_PLATEN_GAP_TEXT, IDC_PLATEN_GAP_RESUME, L"platen_gap");

    Tell("It asks whether to save black ink");
    HoldAndAnswer(job, KOM_WAIT_BLACK_INK_SAVE, IDC_BKINK_SAVE_TEXT, IDC_BKINK_SAVE, L"black_ink");

    Tell("The first sides are printed");
    job.SetProgress(50);
    HoldAndAnswer(job, KOM_WAIT_DUPLEX_TURN, IDC_DOUBLE_SIDES_PICTURE, IDC_DOUBLE_SIDES_CONTINUE, L"double_sides");

    Tell("Cyan runs out");
    printer.SetInk(COLOR_CYAN, 0);
    printer.RaiseError(FAULT_COLOR_INK_OUT);
    // Uses Answer directly, because here the deletion of the job is the expected outcome, which
    // HoldAndAnswer would turn into StoryDismissed.
    Answer(IDC_BKPRINT_POPUP_TEXT, IDC_POPUP_STOP, L"out_of_color");
    Expect("the job to be cancelled", [&] { return job.IsDeleted(); });
    Tell("    The job is cancelled");

    Tell("The cartridge is replaced");
    printer.SetInk(COLOR_CYAN, 100);
    printer.BecomeIdle();
    status.ExpectEnd();
    Tell("    The pop-up closes");
}
} // namespace sim
