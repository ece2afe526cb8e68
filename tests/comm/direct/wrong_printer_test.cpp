#include "comm/direct/wrong_printer.h"

#include "sim/windows/import_redirect.h"
#include "tests/support/print_string.h"

#include <gtest/gtest.h>

#include <map>
#include <winspool.h>

namespace
{

BOOL WINAPI EnumOfficePrinters(DWORD, LPWSTR, DWORD, BYTE* buffer, DWORD size, DWORD* needed, DWORD* count)
{
    static WCHAR printers[][2][8] = {
        {L"MINE", L"Ours"}, {L"Laser", L"Theirs"}, {L"Off", L"Ours"}, {L"Hall", L"OURS"}, {L"Attic", L"Ours"}};
    *count = std::size(printers);
    *needed = *count * sizeof(PRINTER_INFO_2W);
    if (size < *needed)
        return FALSE;
    auto* info = reinterpret_cast<PRINTER_INFO_2W*>(buffer);
    for (auto& [name, driver] : printers)
        *info++ = {.pPrinterName = name, .pDriverName = driver};
    return TRUE;
}

TEST(WrongPrinter, FirstOtherPrinterOfTheDriverThatAnswersIsChosen)
{
    const sim::ImportRedirect printers(nullptr, "EnumPrintersW", &EnumOfficePrinters);
    std::map<std::string, long> results = {{"MINE", 1}, {"Laser", 1}, {"Off", -51}, {"Hall", 40}, {"Attic", 0}};
    std::string asked;
    const auto query = [&](LPCSTR name) {
        asked += name + std::string(";");
        return results.at(name);
    };
    EXPECT_EQ(SelectWrongPrinter(L"Mine", L"Ours", query), L"Hall");
    EXPECT_EQ(asked, "Off;Hall;");

    results["Hall"] = 0;
    EXPECT_EQ(SelectWrongPrinter(L"Mine", L"Ours", query), L"");
}

} // namespace
