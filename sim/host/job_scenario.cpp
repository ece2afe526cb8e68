/*
 * Follows one job from start to end with a paper jam between, and checks that the status window
 * appears, hides and closes accordingly. Each change to the printer is followed by a wait for the
 * window's reaction, so the next change cannot overtake it.
 */
#include "sim/host/scenarios.h"
#include "sim/host/story.h"
#include "sim/jobs/job_request.h"
#include "sim/printer/printer_control.h"

namespace sim
{
void RunJobScenario()
{
    const Printer printer(INKJET_600.name);

    Tell("A job starts, and the status window follows it unseen");
    const PrintJob job = QueueJob({.printer = INKJET_600.name});
    printer.StartPrinting();
    const StatusWindow status(INKJET_600, WMX_VIEW_PROGRESS, MakeJobRequest(job));
    Expect("the job to be followed", [&] { return job.IsFollowed(); });

    Tell("The paper jams");
    printer.RaiseError(FAULT_PAPER_JAM);
    status.Show(L"Paper jam", L"paper_jam");

    Tell("The jam is cleared");
    // Printing again is what clears the jam for the window.
    printer.StartPrinting();
    Expect("the window to hide", [&] { return !status.Window().IsVisible(); });
    Tell("    The window hides");

    Tell("The job ends");
    job.Finish();
    printer.BecomeIdle();
    status.ExpectEnd();
    Tell("    The window closes");
}
} // namespace sim
