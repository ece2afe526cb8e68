/*
 * Plays a user of the six-ink printer who buys ink, runs low on magenta and fills a maintenance
 * box. Each step changes the printer or presses a button, then looks in the recorder's log for the
 * program that was started as a result, and prints what it was given. The shop must be installed
 * first, since the registry entry and the copied recorder are what make these starts possible and
 * visible.
 */
#include "core/base/registry_key.h"
#include "sim/driver/driver_folder.h"
#include "sim/host/scenarios.h"
#include "sim/host/story.h"
#include "sim/printer/printer_control.h"
#include "sim/programs/recorder_log.h"
#include "ui/status/resource_ids.h"

#include <cstdio>
#include <sstream>

namespace sim
{
namespace
{
// The recorder stands in for the shop's page and for the ordering program, so the story tells what they were given.
void InstallShop(const SamplePrinter& printer)
{
    // The key belongs to the driver and not to the printer: for INKJET_600 it ends in "Sample
    // Inkjet 600 Series IO_URL".
    CRegistryKey key(HKEY_LOCAL_MACHINE, FormatString(L"Software\\KOLVE\\%s IO_URL", printer.driver),
                     OPEN_OR_CREATE_KEY);
    key.SetString(L"INK_OrderURL", L"https://shop.example/ink");
    key.SetDWORD(L"EnablePopup", TRUE);
    // The recorder takes the ordering program's file name, so starting that program logs a run.
    // FALSE lets the copy replace one left by an earlier story.
    CopyFileW(BuildPath(L"bin\\recorder.exe").c_str(), DriverFile(ORDERING_PROGRAM).c_str(), FALSE);
    InstallRecorderAsBrowser();
}

// Waits for the run whose arguments or parameter file hold the text.
RecordedRun ExpectRun(const char* what, LPCWSTR text)
{
    RecordedRun found;
    // Reads the whole log again on each try, because the program starts some time after its cause.
    // If several runs match, the last one is kept.
    Expect(what, [&] {
        for (const RecordedRun& run : ReadRecordedRuns())
        {
            if ((run.commandLine + run.paramFile).find(text) != std::wstring::npos)
                found = run;
        }
        // An empty program name means that no run has matched yet.
        return !found.program.empty();
    });
    return found;
}

void ShowOrderingProgram(LPCWSTR option)
{
    // Going through c_str() cuts the text at its first null character, so nothing after it is
    // printed.
    std::wistringstream file(ExpectRun("the ordering program", option).paramFile.c_str());
    Tell("    The ordering program is started with");
    for (std::wstring line; std::getline(file, line);)
        std::printf("        %ls\n", line.c_str());
}
} // namespace

void RunOrderingScenario()
{
    constexpr uint8_t LOW_LEVEL = 8;
    constexpr uint8_t FULL_LEVEL = 100;
    const Printer printer(INKJET_600.name);
    InstallShop(INKJET_600);

    Tell("The user opens the status window of a printer whose driver has a shop");
    const StatusWindow status(INKJET_600);
    status.Show(L"Ready to print", L"ready");

    Press(status.Window(), IDC_INKORDER_BTN);
    const test::Window question = ExpectDialog(test::IDC_MESSAGE_BOX_TEXT);
    Show(question, L"buy_ink");
    Press(question, IDOK);
    std::printf("    The browser opens %ls\n", ExpectRun("the browser", L"https:").Arguments().c_str());

    Tell("Magenta falls below a border line");
    printer.SetInk(COLOR_MAGENTA, LOW_LEVEL);
    // Waiting for the program first makes sure that it was started while the ink was still low.
    ShowOrderingProgram(L"/ASMRT");
    status.Show(L"Ink is running low", L"ink_low");
    printer.SetInk(COLOR_MAGENTA, FULL_LEVEL);

    Tell("It is replaced, and the first maintenance box fills up");
    // The box and its tank change in one step, ahead of the error that announces them.
    printer.Change([](PrinterState& state) {
        state.boxes[0].state = 1;
        state.tanks[0] = 0;
    });
    printer.RaiseError(FAULT_BOX1);
    ShowOrderingProgram(L"/WA");
    status.Show(L"maintenance box is full", L"box_full");

    Tell("The box is replaced");
    // Both values are put back before the printer becomes idle, so the window can return to its
    // ready text.
    printer.Change([](PrinterState& state) {
        state.boxes[0].state = 0;
        state.tanks[0] = FULL_LEVEL;
    });
    printer.BecomeIdle();
    status.Show(L"Ready to print", L"replaced");
    Press(status.Window(), IDOK);
    status.ExpectEnd();
}
} // namespace sim
