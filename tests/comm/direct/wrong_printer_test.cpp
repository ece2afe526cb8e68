#include "comm/direct/wrong_printer.h"

#include "sim/printer/printer_control.h"
#include "sim/windows/import_redirect.h"
#include "sim/windows/shared_printer.h"
#include "tests/support/driver_fixture.h"

#include <winspool.h>

namespace
{
using WrongPrinter = test::DriverTest;

// The sample printers stand for printers of one driver here.
BOOL WINAPI EnumOfficePrinters(DWORD, LPWSTR, DWORD, BYTE* buffer, DWORD size, DWORD* needed, DWORD* count)
{
    static WCHAR printers[][2][32] = {{L"\\\\MINE\\Sample Inkjet 600", L"Ours"},
                                      {L"\\\\THEIRS\\Sample Inkjet 600", L"Theirs"},
                                      {L"Sample Inkjet 400", L"Ours"},
                                      {L"Sample Inkjet 600", L"OURS"}};
    *count = std::size(printers);
    *needed = *count * sizeof(PRINTER_INFO_2W);
    if (size < *needed)
        return FALSE;
    auto* info = reinterpret_cast<PRINTER_INFO_2W*>(buffer);
    for (auto& [name, driver] : printers)
        *info++ = {.pPrinterName = name, .pDriverName = driver};
    return TRUE;
}

TEST_F(WrongPrinter, FirstOtherPrinterOfTheDriverThatAnswersIsChosen)
{
    const sim::ImportRedirect printers(nullptr, "EnumPrintersW", &EnumOfficePrinters);
    const sim::SharedPrinters shares;
    const auto select = [] { return SelectWrongPrinter(L"\\\\mine\\Sample Inkjet 600", L"Ours"); };
    EXPECT_EQ(select(), L"Sample Inkjet 400");

    sim::Printer(sim::INKJET_400.name).Set(sim::Condition::Off);
    EXPECT_EQ(select(), L"Sample Inkjet 600");

    sim::Printer(sim::INKJET_600.name).Set(sim::Condition::Silent);
    EXPECT_EQ(select(), L"");
}
} // namespace
