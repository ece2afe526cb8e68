#include "core/printer/spool_jobs.h"

#include "core/printer/printer_handle.h"
#include "sim/jobs/job_control.h"
#include "tests/support/driver_fixture.h"

namespace
{

using SpoolJobsTest = test::DriverTest;

TEST_F(SpoolJobsTest, TheWholeQueueOfThePrinterIsAsked)
{
    const struct
    {
        std::vector<DWORD> statuses;
        bool printing;
        bool allDeleted;
    } cases[] = {
        {{}, false, true},
        {{JOB_STATUS_PAUSED}, false, false},
        {{JOB_STATUS_DELETED, 0, JOB_STATUS_PRINTING | JOB_STATUS_SPOOLING}, true, false},
        {{JOB_STATUS_DELETED, JOB_STATUS_DELETING | JOB_STATUS_PRINTING}, true, true},
    };
    const CPrinterHandle printer(sim::INKJET_400.name);
    for (const auto& each : cases)
    {
        SCOPED_TRACE(&each - cases);
        sim::ResetJobs();
        sim::QueueJob({.printer = sim::INKJET_600.name});
        for (const DWORD status : each.statuses)
            sim::QueueJob({.spoolStatus = status});
        EXPECT_EQ(PrintingSpoolJob(sim::INKJET_400.name), each.printing);
        EXPECT_EQ(AreAllSpoolJobsDeleted(printer.Get()), each.allDeleted);
    }
    EXPECT_FALSE(PrintingSpoolJob(nullptr));
    EXPECT_FALSE(PrintingSpoolJob(L"No such printer"));
    EXPECT_FALSE(AreAllSpoolJobsDeleted(nullptr));
}

} // namespace
