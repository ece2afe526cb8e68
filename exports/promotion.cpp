/*
 * Decides whether a printer's promotion is offered, shows the dialog that its profile chooses, and
 * answers questions about the stored decision. The offers pass a chain of tests (model, off
 * switch, dialog kind, earlier decision) before CPromotionState is opened or a dialog appears,
 * though the order differs between PrKoPromoMsgDlgSub and PrFirstPromoDlg. CPromotionState holds
 * the per-printer record that the dialogs write and the query exports read. Registry routing is
 * switched on by driver name just around the steps that need it.
 */
#include <k_rn73w2.h>

#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/app/resource_modules.h"
#include "core/config/disable_wmx_func.h"
#include "core/config/ordering_settings.h"
#include "core/config/promotion_state.h"
#include "core/driver/driver_paths.h"
#include "core/driver/printer_identity.h"
#include "core/driver/url_redirect.h"
#include "core/driver/usage_info_library.h"
#include "core/log/trace.h"
#include "exports/boundary.h"
#include "ui/ordering/ko_promo_dlg.h"
#include "ui/ordering/popup_resource_ids.h"

namespace
{
// A printer that the caller gave by name alone.
struct PromotedPrinter
{
    CString name;
    CString driver;
    CString port;
    CString model;
    int dialogKind; // a PROMOTION_DLG_ value
};

// Empty, with the failure traced, for a printer that has none.
CString FindModel(LPCWSTR printerName, const CTraceScope& trace)
{
    const CString model = CGoKolveUrl(printerName).GetModelID();
    trace.Write(L"ModelID = %s\n", model);
    if (model.IsEmpty())
        trace.Write(L"parameter error\n");
    return model;
}

// Besides collecting names this loads the model's profile values into the application object, so
// calling it changes process-wide state.
PromotedPrinter DescribePrinter(LPCWSTR printerName, const CString& model, const CTraceScope& trace)
{
    // A printer whose driver and port cannot be read goes on with two empty names; just a missing
    // model stops the callers.
    const auto [driver, port] = GetPrinterDriverAndPort(printerName).value_or(PrinterDriverAndPort{});
    trace.Write(L"Driver = %s\n", driver);
    trace.Write(L"Port = %s\n", port);
    const CString profile = GetProfilePath(driver, model, printerName);
    trace.Write(L"DatPath = %s\n", profile);
    // Comes before IsPromotionDlgEnabled, the same order that PrFirstPromoDlg keeps.
    GetApp().ReadProfileValue(model, profile);
    return {printerName, driver, port, model, IsPromotionDlgEnabled(model, profile)};
}

// For callers that have a name and no use for a model by itself; an empty result means that no
// model was found.
std::optional<PromotedPrinter> FindPrinter(LPCWSTR printerName, const CTraceScope& trace)
{
    const CString model = FindModel(printerName, trace);
    if (model.IsEmpty())
        return std::nullopt;
    return DescribePrinter(printerName, model, trace);
}

bool IsPromotionSwitchedOff(LPCWSTR printerName)
{
    CDisableWmxFunc switches;
    // Switches that cannot be loaded count as not switched off, so the promotion stays possible.
    return switches.LoadDisableFunc(printerName) && switches.Switches().promotionOff;
}

// These two run a dialog, record the answer, and tell whether the user accepted.
bool AskWithFirstDialog(CPromotionState& state, HINSTANCE module, const PromotedPrinter& printer)
{
    // PrStartPreference is handed over as a function pointer, so its signature is tied to what
    // this dialog expects. The dialog gets no owner window.
    CKoPromoDlg dialog(module, nullptr, PrStartPreference);
    // Every answer but acceptance is treated alike and records nothing, unlike in the second
    // dialog.
    if (dialog.DoModal(printer.name, printer.driver, printer.port, printer.model, PROMO_GIVE_WAY) != IDC_PROMO_ACCEPT)
        return false;
    state.RecordAccept();
    return true;
}

bool AskWithSecondDialog(CPromotionState& state, HINSTANCE module, HWND parent, LPCWSTR printerName, PromoMode mode)
{
    CKoPromoDlg2 dialog(module, parent);
    // Three outcomes are told apart: acceptance is recorded, an explicit refusal is recorded
    // together with the check box, and any other way of closing leaves the record as it was, so
    // the question stays open.
    const int answer = dialog.DoModal(printerName, mode);
    if (answer == IDC_PROMO_ACCEPT)
        state.RecordAccept();
    else if (answer == IDC_PROMO_DECLINE)
        state.RecordDecline(dialog.m_bMsgChk);
    return answer == IDC_PROMO_ACCEPT;
}

bool Ask(CPromotionState& state, HWND parent, HINSTANCE module, const PromotedPrinter& printer,
         const CTraceScope& trace)
{
    // Lives until the function returns, so the dialog and the recording of its answer both run
    // with the routing on.
    const CScopedKOAUDFRouting routing(KOAUDF_BY_DRIVER, printer.driver);
    switch (printer.dialogKind)
    {
    case PROMOTION_DLG_FIRST:
        // Marked before the dialog runs, so the mark does not depend on the answer.
        state.MarkFirstTime(trace);
        return AskWithFirstDialog(state, module, printer);
    case PROMOTION_DLG_SECOND:
        // An open second dialog is replaced here, whereas OfferFirstPromotion gives way to it.
        return AskWithSecondDialog(state, module, parent, printer.name, PROMO_REPLACE);
    default:
        // A kind without a dialog counts as not accepted.
        return false;
    }
}

// Shared by both message-dialog exports. Each test that fails ends with IDCANCEL; IDOK needs an
// acceptance, either stored earlier or given now.
int PrKoPromoMsgDlgSub(HWND parent, HINSTANCE module, LPCWSTR printerName)
{
    const CTraceScope trace(L"PrKoPromoMsgDlgSub");
    trace.Write(L"lpszPrinterName = %s\n", printerName);
    if (!printerName)
        return IDCANCEL;
    // Looked up before the module is tested, so the trace shows the model even when the module is
    // missing. DescribePrinter then reuses it and need not ask twice.
    const CString model = FindModel(printerName, trace);
    if (model.IsEmpty())
        return IDCANCEL;
    if (!module)
    {
        trace.Write(L"parameter error\n");
        return IDCANCEL;
    }
    if (IsPromotionSwitchedOff(printerName))
        return IDCANCEL;

    const PromotedPrinter printer = DescribePrinter(printerName, model, trace);
    if (printer.dialogKind == PROMOTION_DLG_NONE)
        return IDCANCEL;
    // A decision made earlier is the answer, without a dialog: Accepted gives IDOK and Declined
    // gives IDCANCEL.
    if (const PromotionSetting setting = GetPromotionSetting(printerName); setting != PromotionSetting::Undecided)
        return setting == PromotionSetting::Accepted ? IDOK : IDCANCEL;

    CPromotionState state;
    // A printer without a record that can be opened gets no dialog, as its answer could not be
    // kept.
    if (!state.Open(printerName, trace))
        return IDCANCEL;
    const bool accepted = Ask(state, parent, module, printer, trace);
    // Written after the dialog has closed, whatever the answer was.
    GetApp().m_PreferenceUsageLog.WriteWmxLogFile();
    return accepted ? IDOK : IDCANCEL;
}

// False when the driver's resource library does not load.
bool OfferFirstPromotion(CPromotionState& state, LPCWSTR printerName, LPCWSTR driverName, int dialogKind,
                         const CTraceScope& trace)
{
    // Owns the loaded library for the whole function, because the second dialog takes its template
    // and texts from it while it runs.
    CResourceModules modules;
    if (!modules.LoadResources(GetApp().m_BaseInfo.m_csResDllName))
        return false;

    const CScopedKOAUDFRouting routing(KOAUDF_BY_DRIVER, driverName);
    // For the first kind no dialog is shown here; the mark is all that is set. The second dialog's
    // answer is recorded by the helper and not passed on.
    if (dialogKind == PROMOTION_DLG_FIRST)
        state.MarkFirstTime(trace);
    else if (dialogKind == PROMOTION_DLG_SECOND)
        AskWithSecondDialog(state, modules.Resources(), nullptr, printerName, PROMO_GIVE_WAY);
    return true;
}
} // namespace

int WMXAPI PrKoPromoMsgDlg(HINSTANCE hInst, LPCWSTR PrinterName)
{
    return GuardExport(IDCANCEL, [&] {
        const CTraceScope trace(L"PrKoPromoMsgDlg");
        trace.Write(L"hInst = %#x, lpszPrinterName = %s\n", hInst, PrinterName);
        return PrKoPromoMsgDlgSub(nullptr, hInst, PrinterName);
    });
}

int WMXAPI PrKoPromoMsgDlg2(HWND hParent, HINSTANCE hInst, LPCWSTR PrinterName)
{
    return GuardExport(IDCANCEL, [&] {
        const CTraceScope trace(L"PrKoPromoMsgDlg2");
        trace.Write(L"hParent = %#x, hInst = %#x, lpszPrinterName = %s\n", hParent, hInst, PrinterName);
        return PrKoPromoMsgDlgSub(hParent, hInst, PrinterName);
    });
}

int WMXAPI PrFirstPromoDlg(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID)
{
    return GuardExport(WMX_PROMO_UNAVAILABLE, [&] {
        const CTraceScope trace(L"PrFirstPromoDlg");
        trace.Write(L"lpszPrinterName = %s\n", PrinterName);
        CBaseInfo& base = GetApp().m_BaseInfo;
        // Must come first: the profile name, the model and the resource library used further down
        // are all read from this object.
        if (base.SetPrinterInformation(PrinterName, DriverName, PortName, ModelID) == BASEINFO_INVALID)
            return WMX_PROMO_UNAVAILABLE;
        CreatePrinterDependInfoManager();
        GetApp().ReadProfileValue(ModelID, base.m_csProfileName);

        CPromotionState state;
        if (!state.Open(PrinterName, trace))
            return WMX_PROMO_UNAVAILABLE;
        const int dialogKind = IsPromotionDlgEnabled(base.m_csModelID, base.m_csProfileName);
        if (dialogKind == PROMOTION_DLG_NONE || IsPromotionSwitchedOff(PrinterName))
            return WMX_PROMO_UNAVAILABLE;

        // Acceptance is tested before refusal, so an accepted printer gives WMX_PROMO_DONE even if
        // its stored show value is TRUE. Otherwise a show value of 1 stops the offer, while 0, 2
        // or no value lets it go on.
        const PromotionSetting setting = GetPromotionSetting(PrinterName);
        if (setting == PromotionSetting::Accepted)
            return WMX_PROMO_DONE;
        if (setting == PromotionSetting::Declined || state.GetShowPromotionDlg() == TRUE)
            return WMX_PROMO_DECLINED;

        if (!OfferFirstPromotion(state, PrinterName, DriverName, dialogKind, trace))
            return WMX_PROMO_UNAVAILABLE;
        GetApp().m_PreferenceUsageLog.WriteWmxLogFile();
        return WMX_PROMO_DONE;
    });
}

BOOL WMXAPI PrIsRetryPromotion(LPCWSTR PrinterName)
{
    return GuardExport(false, [&] {
        const CTraceScope trace(L"PrIsRetryPromotion");
        trace.Write(L"lpszPrinterName = %s\n", PrinterName);
        if (!PrinterName)
            return false;
        const std::optional<PromotedPrinter> printer = FindPrinter(PrinterName, trace);
        CPromotionState state;
        if (!printer || !state.Open(PrinterName, trace))
            return false;

        // A retry needs a banner value stored as 0 and a show value that exists. With the second
        // dialog any stored show value is then enough; with the first it must exceed 1, so 1 gives
        // FALSE and 2 gives TRUE.
        const DWORD showDialog = state.GetShowPromotionDlg();
        if (state.GetBanner() != FALSE || showDialog == CRegistryKey::NO_VALUE)
            return false;
        return printer->dialogKind != PROMOTION_DLG_FIRST || showDialog > TRUE;
    });
}

BOOL WMXAPI PrIsAcceptPromotion(LPCWSTR PrinterName)
{
    return GuardExport(false, [&] {
        const CTraceScope trace(L"PrIsAcceptPromotion");
        trace.Write(L"lpszPrinterName = %s\n", PrinterName);
        CPromotionState state;
        // The order matters: a null name ends the test before Open, and the answer is read only
        // from an opened record.
        return PrinterName && state.Open(PrinterName, trace) && state.IsAccepted();
    });
}

BOOL WMXAPI PrIsAcceptPromotion2(LPCWSTR PrinterName, int iKind)
{
    return GuardExport(false, [&] {
        const CTraceScope trace(L"PrIsAcceptPromotion2");
        trace.Write(L"lpszPrinterName = %s\n", PrinterName);
        trace.Write(L"iKind = %d\n", iKind);
        CPromotionState state;
        if (!PrinterName || !state.Open(PrinterName, trace))
            return false;
        const std::optional<PromotedPrinter> printer = FindPrinter(PrinterName, trace);
        if (!printer)
            return false;
        // Models without the first dialog get the plain stored answer; what follows is for the
        // first dialog, where the result is TRUE on every path.
        if (printer->dialogKind != PROMOTION_DLG_FIRST)
            return state.IsAccepted();
        // Leaves before anything is written, so asking for the banner's sake does not disturb a
        // banner that is on.
        if (iKind == WMX_PROMO_KIND_BANNER && state.GetBanner() == TRUE)
            return true;

        state.SetShowPromotionDlg();
        if (state.IsFirstTime())
        {
            // The routing is needed for the mark alone, so it is switched on just when the mark
            // has not been set yet.
            const CScopedKOAUDFRouting routing(KOAUDF_BY_DRIVER, printer->driver);
            state.MarkFirstTime(trace);
        }
        return true;
    });
}

BOOL WMXAPI PrResetPromotionCondition(LPCWSTR PrinterName)
{
    return GuardExport(false, [&] {
        const CTraceScope trace(L"PrResetPromotionCondition");
        trace.Write(L"lpszPrinterName = %s\n", PrinterName);
        CPromotionState state;
        // Both values must be absent. A record that cannot be opened gives FALSE too, so FALSE
        // does not prove that something is stored.
        return PrinterName && state.Open(PrinterName, trace) && state.GetBanner() == CRegistryKey::NO_VALUE &&
               state.GetShowPromotionDlg() == CRegistryKey::NO_VALUE;
    });
}
