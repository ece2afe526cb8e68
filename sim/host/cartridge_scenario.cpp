/*
 * Runs the cartridge check twice on the six-ink printer, first with its initial cartridges and
 * then with two that are not genuine, and prints the verdict for each ink and for the job. The
 * check runs on the calling thread, so the story stands still until a warning has been answered by
 * hand.
 */
#include "sim/host/monitoring_session.h"
#include "sim/host/scenarios.h"
#include "sim/printer/printer_control.h"

#include <cstdio>
#include <k_rn73w2.h>

namespace sim
{
namespace
{
void Check(const char* event)
{
    std::printf("%s\n", event);
    WMX_CSIC_RESULT result;
    WMX_CSIC_DETAIL detail;
    // The call is told how much room the detail has.
    DWORD size = sizeof detail;
    Require("PrCheckGenuineCartridge2W", PrCheckGenuineCartridge2W(INKJET_600.name, &result, &detail, &size),
            WMX_CSIC_OK);

    for (int ink = 0; ink < detail.nInkCount; ++ink)
        std::printf("  cartridge %2d  %s\n", detail.pInks[ink].byInkCode,
                    detail.pInks[ink].bLogoError ? "not genuine" : "genuine");
    std::printf("  The driver %s.\n\n", result.nAnswer == IDOK ? "may print" : "is to stop");
}
} // namespace

void RunCartridgeScenario()
{
    const Printer printer(INKJET_600.name);

    // A printer asks for the check once a cartridge has been replaced.
    printer.Change([](PrinterState& state) { state.cartridgeFlags = 0; });
    Check("The printer has its first cartridges.");

    // The two bits are combined, so a single check covers both cartridges.
    printer.Change(
        [](PrinterState& state) { state.logoResult = ThirdPartyBit(COLOR_CYAN) | RefilledBit(COLOR_LIGHT_MAGENTA); });
    Check("Cyan comes from another maker, and light magenta has been refilled. Please answer the warning.");
}
} // namespace sim
