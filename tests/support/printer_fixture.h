#pragma once

#include "core/app/app.h"
#include "sim/printer/printer_control.h"
#include "tests/support/driver_fixture.h"
#include "tests/support/fresh_process.h"

namespace test
{

// For tests that link the layers and talk to the four-ink sample printer. The base information and the device ID are
// set once per process, so their files say FRESH_PROCESS_PER_CASE.
class PrinterTest : public DriverTest
{
protected:
    PrinterTest()
    {
        const sim::SamplePrinter& sample = sim::INKJET_400;
        GetApp().m_BaseInfo.SetPrinterInformation(sample.name, sample.driver, sample.port, sample.model);
    }

    const sim::Printer printer{sim::INKJET_400.name};
};

} // namespace test
