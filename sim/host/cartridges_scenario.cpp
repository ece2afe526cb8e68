/*
 * Replaces two cartridges of the six-ink printer, answers the warning that the check before
 * printing raises, and then opens the cartridge information from the status window. The printer
 * state set at the start serves both parts. The check blocks while its warning is open, so it runs
 * as a BlockingCall while this thread presses the button.
 */
#include "sim/host/monitoring_session.h"
#include "sim/host/scenarios.h"
#include "sim/host/story.h"
#include "sim/printer/printer_control.h"
#include "ui/alerts/csic_resource_ids.h"
#include "ui/status/resource_ids.h"

#include <cstdio>

namespace sim
{
namespace
{
// Control ids run row by row, so this is the start id, plus the ids of the rows before light
// magenta, plus the brand's place within a row.
constexpr int LAST_BRAND = IDC_INK_INFO_ROWS + COLOR_LIGHT_MAGENTA * INK_INFO_IDS_PER_ROW + INK_INFO_BRAND;

void CheckBeforePrinting()
{
    WMX_CSIC_RESULT result;
    WMX_CSIC_DETAIL detail;
    DWORD size = sizeof detail;
    // Writes into the three locals above by reference, so they have to be declared before it and
    // outlive it.
    const test::BlockingCall check([&] { return PrCheckGenuineCartridge2W(INKJET_600.name, &result, &detail, &size); });

    const test::Window warning = ExpectDialog(IDC_CSIC_CONTINUE);
    Show(warning, L"warning");
    Press(warning, IDC_CSIC_CONTINUE);
    // The result and the detail may be read only after the call has returned.
    Expect("the check to end", [&] { return check.HasReturned(); });
    Require("PrCheckGenuineCartridge2W", *check.Result(), WMX_CSIC_OK);

    for (int ink = 0; ink < detail.nInkCount; ++ink)
        std::printf("    Cartridge %d is %s\n", ink + 1, detail.pInks[ink].bLogoError ? "not genuine" : "genuine");
}

void ShowCartridgeInformation()
{
    const StatusWindow status(INKJET_600);
    status.Show(L"Ready", L"status");
    Press(status.Window(), IDC_CSICINFO_BTN);

    const test::Window information = ExpectDialog(IDC_INK_INFO_ROWS);
    // A window that has been closed ends the wait too, since its brand text would never arrive.
    Expect("the last chip to be read", [&] { return !information || !information.Item(LAST_BRAND).Text().IsEmpty(); });
    Show(information, L"information");
    Press(information, IDCANCEL);
}
} // namespace

void RunCartridgesScenario()
{
    Tell("Cyan is replaced by another maker's cartridge, and light magenta by a refilled one");
    Printer(INKJET_600.name).Change([](PrinterState& state) {
        state.inks[COLOR_CYAN].logo = "RAINBOW INK";
        state.inks[COLOR_LIGHT_MAGENTA].logo = "REFILL";
        state.logoResult = ThirdPartyBit(COLOR_CYAN) | RefilledBit(COLOR_LIGHT_MAGENTA);
        state.cartridgeFlags = 0; // the printer asks for all of them to be checked
    });

    Tell("The driver checks the cartridges before it prints");
    CheckBeforePrinting();

    Tell("The user looks at what their chips hold");
    ShowCartridgeInformation();
}
} // namespace sim
