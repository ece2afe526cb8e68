#pragma once

#include "core/printer/printer_handle.h"
#include "sim/jobs/job_control.h"
#include "sim/windows/shared_printer.h"
#include "tests/support/driver_fixture.h"

namespace test
{

using JobFunction = sim::JobCall::Function;
using Words = std::vector<DWORD>;

inline constexpr wchar_t EMF_DATA[] = L"NT EMF 1.008";

// The four-ink printer, which can also be reached as a server's.
class JobTest : public DriverTest
{
protected:
    static void SetDespooling(DWORD setting)
    {
        WCHAR name[] = L"EMFDespoolingSetting";
        const CPrinterHandle printer(sim::INKJET_400.name);
        ASSERT_EQ(SetPrinterDataW(printer.Get(), name, REG_DWORD, reinterpret_cast<BYTE*>(&setting), sizeof setting),
                  DWORD{ERROR_SUCCESS});
    }

    const std::wstring m_sharedName = sim::SharedName(sim::INKJET_400.name);

private:
    sim::SharedPrinters m_sharedPrinters;
};

} // namespace test
