// Another of the driver's programs that asks for the four-ink printer's status window: start_view.exe TYPE [JOB]
// Its exit code is the result of PrStartView.

#include "sim/driver/start_view.h"

#include "sim/jobs/job_request.h"

#include <cstdlib>

int wmain(int count, wchar_t* arguments[])
{
    const int type = count > 1 ? _wtoi(arguments[1]) : WMX_VIEW_DETAIL;
    const Bytes request = count > 2 ? sim::MakeJobRequest(sim::PrintJob(_wtoi(arguments[2]))) : Bytes();
    return sim::StartView(PrStartView, sim::INKJET_400, type, request);
}
