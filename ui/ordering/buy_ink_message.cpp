#include "ui/ordering/buy_ink_message.h"

#include "core/app/app.h"
#include "core/base/window_functions.h"
#include "core/driver/driver_paths.h"
#include "core/driver/ini_file.h"
#include "core/driver/printer_identity.h"
#include "core/driver/url_redirect.h"
#include "core/log/trace.h"
#include "ui/ordering/popup_resource_ids.h"

namespace
{
constexpr UINT QUESTION_STYLE = MB_OKCANCEL | MB_ICONINFORMATION;

struct ModelProfile
{
    CString section;
    CString file;
};

// Nothing when no question is to be asked.
std::optional<ModelProfile> FindProfileThatAsks(HWND parent, HINSTANCE module, LPCWSTR printerName,
                                                const CTraceScope& trace)
{
    trace.Write(L"hParent = %#x, hInst = %#x, lpszPrinterName = %s\n", parent, module, printerName);
    const CString model = printerName ? CGoKolveUrl(printerName).GetModelID() : CString();
    trace.Write(L"ModelID = %s\n", model);
    if (!module || model.IsEmpty())
    {
        trace.Write(L"parameter error\n");
        return std::nullopt;
    }

    CString file = GetApp().m_BaseInfo.m_csProfileName;
    if (file.IsEmpty())
    {
        const CString driver = GetPrinterDriverName(printerName);
        trace.Write(L"Driver = %s\n", driver);
        file = GetProfilePath(driver, model, printerName);
    }
    trace.Write(L"DatPath = %s\n", file);
    if (ReadIniInt(model, L"BuyInkMsgDlg", TRUE, file) != TRUE)
        return std::nullopt;
    return ModelProfile{model, file};
}
} // namespace

int PrBuyInkMsgDlgSub(HWND parent, HINSTANCE module, LPCWSTR printerName)
{
    const CTraceScope trace(L"PrBuyInkMsgDlgSub");
    const std::optional<ModelProfile> profile = FindProfileThatAsks(parent, module, printerName, trace);
    if (!profile)
        return IDOK;

    const int language = GetApp().GetRegionalProfileInt(profile->section, L"Language", profile->file);
    const CString message = LoadResourceString(
        language == CK_SPxxxxApp::LANGUAGE_WITH_OWN_TEXTS ? IDS_BUY_INK_LANGUAGE_4 : IDS_BUY_INK, module);
    trace.Write(L"BuyInkMsg = %s\n", message);
    CString title;
    if (!title.LoadString(IDS_BUY_INK_TITLE, module))
        title = L"Online Ink Purchase Utility";

    const int answer = MessageBoxRtl(parent, message, title, QUESTION_STYLE);
    trace.Write(L"Buy Kolve ink : %d\n", answer);
    return answer;
}

int PrBuyInkMsgDlgSubEx(HWND parent, HINSTANCE module, LPCWSTR printerName, bool withTitle)
{
    const CTraceScope trace(L"PrBuyInkMsgDlgSubEx");
    if (!FindProfileThatAsks(parent, module, printerName, trace))
        return IDOK;

    const CString message = LoadResourceString(IDS_BUY_INK_EX, module);
    CString title;
    if (withTitle)
    {
        trace.Write(L"SendMobilePhoeMsg = %s\n", message);
        title.LoadString(IDS_BUY_INK_MOBILE_TITLE, module);
    }

    const int answer = MessageBoxRtl(parent, message, title, QUESTION_STYLE);
    trace.Write(L"Buy Kolve ink Ex : %d\n", answer);
    return answer;
}
