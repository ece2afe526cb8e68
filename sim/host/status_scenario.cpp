/*
 * Leads one status window through the states of a printer: ready, printing, low on cyan, out of
 * paper, off and ready again. After each change to the simulated printer, Show waits for the
 * matching headline, so the story cannot overtake the window.
 */
#include "sim/host/scenarios.h"
#include "sim/host/story.h"
#include "sim/printer/printer_control.h"

namespace sim
{
void RunStatusScenario()
{
    constexpr uint8_t LOW_LEVEL = 8;
    constexpr uint8_t FULL_LEVEL = 100;
    const Printer printer(INKJET_400.name);

    Tell("The user opens the status window");
    const StatusWindow status(INKJET_400);
    status.Show(L"Ready to print", L"ready");

    Tell("The printer starts to print");
    printer.StartPrinting();
    status.Show(L"Printing", L"printing");

    Tell("Cyan runs low");
    printer.SetInk(COLOR_CYAN, LOW_LEVEL);
    status.Show(L"Ink is running low", L"ink_low");

    Tell("The paper runs out");
    printer.RaiseError(FAULT_PAPER_OUT);
    status.Show(L"Out of paper", L"paper_out");

    Tell("The printer is turned off");
    printer.Set(Condition::Off);
    status.Show(L"does not answer", L"printer_off");

    Tell("It comes back with paper and a new cartridge");
    // The repairs are made while the printer is still off, so the first state it reports again is
    // already the good one.
    printer.SetInk(COLOR_CYAN, FULL_LEVEL);
    printer.BecomeIdle();
    printer.Set(Condition::Ready);
    status.Show(L"Ready to print", L"back_again");

    Press(status.Window(), IDOK);
    status.ExpectEnd();
}
} // namespace sim
