#include "core/printer/ds_printer_name.h"

#include "core/printer/printer_handle.h"
#include "tests/support/driver_fixture.h"

namespace test
{
namespace
{
using DsPrinterNameTest = DriverTest;

TEST_F(DsPrinterNameTest, JoinsTheServerAndThePublishedName)
{
    const CPrinterHandle printer(sim::INKJET_400.name);
    EXPECT_EQ(GetDsPrinterName(printer.Get(), L"\\\\CSR|server\\{42}"), L"");

    wchar_t published[] = L"Front Desk";
    ASSERT_EQ(SetPrinterDataExW(printer.Get(), L"DsSpooler", L"printerName", REG_SZ, reinterpret_cast<BYTE*>(published),
                                sizeof published),
              0u);
    EXPECT_EQ(GetDsPrinterName(printer.Get(), L"\\\\CSR|server\\{42}"), L"\\\\server\\Front Desk");
    for (const LPCWSTR name : {L"\\\\csr|server\\x", L"\\\\CSR|server", L"\\\\CSR|\\x", L"\\\\server\\x"})
        EXPECT_EQ(GetDsPrinterName(printer.Get(), name), L"");
}
} // namespace
} // namespace test
