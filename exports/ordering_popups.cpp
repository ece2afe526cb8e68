/*
 * Turns the ordering calls of drivers and status windows into calls of the pop-up code, and keeps
 * failures from crossing the library's boundary. The ink-shop questions go through GuardExport
 * directly and give back the user's answer. The smart, maintenance, package and same-driver calls
 * go through RunPopUpExport, which adds the trace, ends the registry routing when the body is
 * left, and gives back one fixed result. Their callers therefore learn why nothing was shown from
 * the trace log alone.
 */
#include <k_rn73w2.h>

#include "core/base/scope_exit.h"
#include "core/config/calling_program.h"
#include "core/driver/usage_info_library.h"
#include "core/log/trace.h"
#include "exports/boundary.h"
#include "ui/ordering/buy_ink_message.h"
#include "ui/ordering/maintenance_popup.h"
#include "ui/ordering/package_popup.h"
#include "ui/ordering/smart_popup.h"

// The structure is passed by value, so its size is part of the calling contract: six pointers of 4
// bytes make 24, which holds only in a 32-bit build.
static_assert(sizeof(IoParamInfo2) == 24);

namespace
{
// Storing the base information switches the registry routing on; every pop-up export leaves it off.
template <typename Body>
int RunPopUpExport(LPCWSTR name, Body body)
{
    GuardExport([&] {
        const CTraceScope trace(name);
        // Declared after the trace, so it is destroyed first: the routing is closed while the
        // trace is still alive, also when the body throws.
        const ScopeExit endRouting(KOAUDFRegistry::Close);
        body(trace);
    });
    // Reached after a failed body as well, because the guard's outcome is not looked at.
    return WMX_POPUP_DONE;
}

std::wstring_view ViewOf(LPCWSTR text)
{
    // A string view must not be built from a null pointer, so a missing text becomes an empty one.
    return text ? text : L"";
}
} // namespace

int WMXAPI PrBuyInkMsgDlg(HINSTANCE hInst, LPCWSTR PrinterName)
{
    // IDOK is the fallback: if the question fails, the caller goes on as if the user had agreed.
    return GuardExport(IDOK, [&] {
        const CTraceScope trace(L"PrBuyInkMsgDlg");
        return PrBuyInkMsgDlgSub(nullptr, hInst, PrinterName);
    });
}

int WMXAPI PrBuyInkMsgDlg2(HWND hParent, HINSTANCE hInst, LPCWSTR PrinterName)
{
    return GuardExport(IDOK, [&] {
        const CTraceScope trace(L"PrBuyInkMsgDlg2");
        return PrBuyInkMsgDlgSub(hParent, hInst, PrinterName);
    });
}

int WMXAPI PrBuyInkMsgDlgEx(HINSTANCE hInst, LPCWSTR PrinterName, int iOption)
{
    return GuardExport(IDOK, [&] {
        const CTraceScope trace(L"PrBuyInkMsgDlgEx");
        // Any option other than WMX_BUY_INK_MOBILE counts as false here and is not rejected.
        return PrBuyInkMsgDlgSubEx(nullptr, hInst, PrinterName, iOption == WMX_BUY_INK_MOBILE);
    });
}

int WMXAPI PrBuyInkMsgDlg2Ex(HWND hParent, HINSTANCE hInst, LPCWSTR PrinterName, int iOption)
{
    return GuardExport(IDOK, [&] {
        const CTraceScope trace(L"PrBuyInkMsgDlg2Ex");
        return PrBuyInkMsgDlgSubEx(hParent, hInst, PrinterName, iOption == WMX_BUY_INK_MOBILE);
    });
}

int WMXAPI PrSmrtDunekaPopUp(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID,
                             IoParamInfo2 Info)
{
    return RunPopUpExport(L"PrSmrtDunekaPopUp", [&](const CTraceScope& trace) {
        // The views copy nothing, so the caller's strings have to stay valid until the pop-up has
        // returned. The initialisers must keep the order in which OrderInkTexts declares its
        // members.
        const OrderInkTexts inks = {.remaining = ViewOf(Info.lpDunxRem),
                                    .notifyColors = ViewOf(Info.lpDunxColor),
                                    .codes = ViewOf(Info.lpDunxM1),
                                    .conditions = ViewOf(Info.lpDunxCondition),
                                    .cartridgeCodes = ViewOf(Info.lpDunxTcode)};
        // Unlike the ink texts, the mode is handed on as it came, so it can still be null here.
        ShowSmartPopUp({PrinterName, DriverName, PortName, ModelID}, Info.lpMode, inks, trace);
        trace.Write(L"PrSmrtDunekaPopUp() Exit\n");
    });
}

int WMXAPI PrMaintenancePopUp(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID)
{
    return RunPopUpExport(L"PrMaintenancePopUp", [&](const CTraceScope& trace) {
        ShowMaintenancePopUp({PrinterName, DriverName, PortName, ModelID}, trace);
        trace.Write(L"PrMaintenancePopUp() Exit\n");
    });
}

int WMXAPI PrMaintenancePopUpFY11(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID,
                                  DWORD dwValue)
{
    return RunPopUpExport(L"PrMaintenancePopUpFY11", [&](const CTraceScope& trace) {
        ShowMaintenancePopUpFY11({PrinterName, DriverName, PortName, ModelID}, dwValue, trace);
        trace.Write(L"PrMaintenancePopUpFY11() Exit\n");
    });
}

int WMXAPI PrPackagePopUp(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID, LPCWSTR InkNumber,
                          LPCWSTR InkStatus)
{
    return RunPopUpExport(L"PrPackagePopUp\n", [&](const CTraceScope&) {
        // Switched on by hand, because the names go straight on as arguments. RunPopUpExport
        // closes it again.
        KOAUDFRegistry::Initialize(KOAUDF_BY_DRIVER, DriverName);
        CallPackagePopUp(PrinterName, DriverName, PortName, ModelID, InkNumber, InkStatus);
    });
}

int WMXAPI PrDunxSameDrvs(LPCWSTR DriverName, LPCWSTR ModelID, LPCWSTR Mode)
{
    return RunPopUpExport(L"PrDunxSameDrvs\n", [&](const CTraceScope&) {
        KOAUDFRegistry::Initialize(KOAUDF_BY_DRIVER, DriverName);
        ExecuteInkOrderWithSameDrivers(DriverName, ModelID, Mode);
    });
}

int WMXAPI PrDunekaPopUp()
{
    return WMX_POPUP_DONE;
}
