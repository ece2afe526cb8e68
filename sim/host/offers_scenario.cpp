/*
 * Shows the promotion dialog in its two kinds and then the package pop-up of the ink-monitor
 * program, answering each one. Registry values written beforehand set up what the library is to
 * show. The library calls block while their windows are open, so each runs as a BlockingCall while
 * this thread finds the dialog, presses its buttons and waits for the return.
 */
#include "core/base/handles.h"
#include "sim/driver/driver_folder.h"
#include "sim/host/monitoring_session.h"
#include "sim/host/scenarios.h"
#include "sim/host/story.h"
#include "ui/ordering/popup_resource_ids.h"

namespace sim
{
namespace
{
constexpr SamplePrinter PRINTER = INKJET_400;

void OfferPromotion(LPCWSTR dialogKind, LPCWSTR picture, int button)
{
    // Has to be written before the call below, which is to show the dialog of this kind.
    SetModelValue(PRINTER, L"PromotionDlg", dialogKind);
    // Declared before the call, and so unloaded after it, because the dialog takes its resources
    // from this module.
    const UniqueModule resources(LoadLibraryW(DriverFile(RESOURCE_LIBRARY).c_str()));
    const test::BlockingCall call([&] { return PrKoPromoMsgDlg(resources.get(), PRINTER.name); });
    const test::Window dialog = ExpectDialog(IDC_PROMO_ACCEPT);
    Show(dialog, picture);
    Press(dialog, button);
    Expect("the call to return", [&] { return call.HasReturned(); });
}

void ShowPackage()
{
    // What the status window leaves under the printer's key before it starts the ink-monitor program.
    constexpr wchar_t INK_KEY[] = L"Software\\KOLVE\\WMX3\\WMXData\\KOLTarget\\P0000000000000000\\IC_JP\\PopupInk02";
    constexpr wchar_t MAGENTA[] = L"M";
    // The size is in bytes and counts the terminating null, as REG_SZ data should: two wide
    // characters, 4 bytes on Windows.
    RegSetKeyValueW(HKEY_CURRENT_USER, INK_KEY, L"Color", REG_SZ, MAGENTA, sizeof MAGENTA);
    SetModelValue(PRINTER, L"DunekaJpSiteNum", L"1");

    const test::BlockingCall call(
        [] { return PrPackagePopUp(PRINTER.name, PRINTER.driver, PRINTER.port, PRINTER.model, L"02", L"L"); });
    const test::Window popUp = ExpectDialog(IDC_PACKAGE_PICTURE);
    Show(popUp, L"package");
    Press(popUp, IDC_PACKAGE_PRINT);
    const test::Window question = ExpectDialog(IDC_CONFIRM_TEXT);
    Show(question, L"confirm");
    // Cancelling closes the question only. The pop-up stays open and needs its own close button
    // before the call can return.
    Press(question, IDC_CONFIRM_CANCEL);
    Press(popUp, IDC_PACKAGE_CLOSE);
    Expect("the call to return", [&] { return call.HasReturned(); });
}
} // namespace

void RunOffersScenario()
{
    // Sets the printer's registry defaults before the single values are changed on top of them.
    Require("PrSetRegDefaultValue",
            PrSetRegDefaultValue(PRINTER.name, PRINTER.driver, PRINTER.port, PRINTER.model, nullptr), WMX_MONITOR_OK);

    Tell("The driver offers its promotion");
    OfferPromotion(L"1", L"first_promotion", IDC_PROMO_DECLINE);
    Tell("Another region's driver has the second dialog");
    OfferPromotion(L"2", L"second_promotion", IDC_PROMO_ACCEPT);
    // Asked after the first dialog was declined and the second accepted, so it tells which answer
    // stands.
    Tell(PrIsAcceptPromotion(PRINTER.name) ? "    The promotion is accepted" : "    The promotion is not accepted");

    Tell("Magenta runs low, and the ink-monitor program shows its package");
    ShowPackage();
}
} // namespace sim
