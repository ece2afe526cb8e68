#include "comm/direct/support_address.h"

#include "comm/direct/get_printer_status.h"
#include "comm/status/status_info.h"
#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/app/resource_modules.h"
#include "core/config/ordering_settings.h"
#include "core/config/support_keys.h"
#include "core/driver/language_module.h"
#include "core/driver/url_redirect.h"

#include <k_rn73w2.h>

#include <cwchar>

namespace
{
static_assert(GOKOLVE_OK == WMX_URL_OK && GOKOLVE_FAILED == WMX_URL_NONE &&
              GOKOLVE_BUFFER_TOO_SMALL == WMX_URL_BUFFER_TOO_SMALL);

// A registry value with this text leaves the address to the redirect module.
constexpr wchar_t REDIRECT_MARK[] = L"GOKOLVE";
constexpr int ASK_REDIRECT_MODULE = -1;

// The pages that the ordering key serves.
struct OrderingPage
{
    UrlCategory category;
    LPCWSTR valueName;
    LPCWSTR categoryInTrace;
    LPCWSTR nameInTrace;
};

constexpr OrderingPage ORDERING_PAGES[] = {
    {UL_CT_BUYINK, L"INK_OrderURL", L"UL_CT_BUYINK", L"Order"},
    {UL_CT_SMART, L"INK_SmartURL", L"UL_CT_SMART", L"Smart"},
    {UL_CT_SINTRO, L"INK_IntroURL", L"UL_CT_SINTRO", L"Intro"},
    {UL_CT_WPERRMSG, L"INK_PadURL", L"UL_CT_WPERRMSG (UL_CT_INKPAD)", L"InkPad"},
    {UL_CT_MAIL, L"INK_MailURL", L"UL_CT_MAIL", L"InkMail"},
    {UL_CT_WPBANNER, L"INK_PadURL", L"UL_CT_WPBANNER", L"InkPad"},
};

struct RegistryAnswer
{
    int result;           // WMX_URL_OK, WMX_URL_NONE or ASK_REDIRECT_MODULE
    CString url{};        // with WMX_URL_OK
    CString additional{}; // with ASK_REDIRECT_MODULE
};

DWORD CategoryOf(const SupportAddressRequest& request)
{
    return LOBYTE(request.category);
}

int SizeOf(const CString& url)
{
    return (url.GetLength() + 1) * sizeof(wchar_t);
}

LPCWSTR NullIfEmpty(const CString& text)
{
    return text.IsEmpty() ? nullptr : text.GetString();
}

CString ReadSupportUrl(const CTraceScope& trace, const SupportAddressRequest& request)
{
    trace.Write(L"Category : UL_CT_ELINK\n");
    const SupportUrl found = FindSupportUrl(request.printer, request.driver, request.model);
    if (found.source)
        trace.Write(L"Support Url (from %s) : %s\n", found.source, found.url);
    return found.url;
}

CString ReadOrderingUrl(const CTraceScope& trace, const SupportAddressRequest& request, const OrderingPage& page)
{
    trace.Write(L"Category : %s\n", page.categoryInTrace);
    const CMultiLangCtrl language(request.printer, request.driver, request.model);
    if (language.IsInitialized())
    {
        const CString url = language.GetUrl(GetIoUrlKeyPath(request.driver), page.valueName);
        trace.Write(L"%s Url (from wrapper) : %s\n", page.nameInTrace, url);
        if (!url.IsEmpty())
            return url;
    }

    const auto read = page.category == UL_CT_SINTRO ? GetSmrtDunekaIntroURL : GetNewInkOrderURL;
    const CString url = read(page.valueName, request.driver, PARAM_TYPE_DRIVERNAME);
    trace.Write(L"%s Url (from reg) : %s\n", page.nameInTrace, url);
    return url;
}

// The query that reports the ink levels; empty when the printer does not tell them. Nothing when the resource library,
// which has the query's templates, does not load.
std::optional<CString> ReadInkState(const CTraceScope& trace, LPCWSTR printerName, bool withHeader)
{
    CResourceModules modules;
    if (!modules.LoadResources(GetApp().m_BaseInfo.m_csResDllName))
        return std::nullopt;

    trace.Write(L"get printer status\n");
    CGetPrinterStatus reader;
    Bytes reply;
    if (reader.ProcMain(printerName, reply) <= 0)
        return CString();

    const std::unique_ptr<CPrinterStatus> status =
        CStatusInfo().CreateStatusObject(reader.GetChannel(), reply, STATUSNO_NONE, reader.IsNetworkChannel());
    const CStatusBuff* record = status ? status->GetStatusBuff() : nullptr;
    const CString query = record ? status->GetInkStatusURL(*record, withHeader) : CString();
    trace.Write(L"release printer status\n");
    return query;
}

CString WithoutLeadingAmpersand(const CString& query)
{
    return query.View().starts_with(L'&') ? query.Mid(1) : query;
}

// "&s=" and the shop's site number, for a model whose addresses carry it.
CString SiteNumberParameter(const SupportAddressRequest& request)
{
    if (GetCompileSw().siteNumberInUrl != SWITCH_ON)
        return {};
    const CString site = GetSiteNum(request.printer, request.model, GetApp().m_BaseInfo.m_csProfileName);
    return site.IsEmpty() ? site : L"&" + site;
}

// What the redirect module is to add to an ordering or mail address.
CString MakeRedirectQuery(const SupportAddressRequest& request, const CString& inkState)
{
    const CString additional = request.additional;
    if (inkState.IsEmpty())
        return additional;

    CString query = WithoutLeadingAmpersand(inkState);
    if (CategoryOf(request) != UL_CT_BUYINK)
        return query;
    if (!additional.IsEmpty())
        query += L"&" + WithoutLeadingAmpersand(additional);
    return query + SiteNumberParameter(request);
}

RegistryAnswer AddInkState(const CTraceScope& trace, const SupportAddressRequest& request, const CString& url)
{
    const bool redirected = url == REDIRECT_MARK;
    const std::optional<CString> inkState = ReadInkState(trace, request.printer, !redirected);
    if (!inkState)
        return {WMX_URL_NONE};
    if (redirected)
        return {.result = ASK_REDIRECT_MODULE, .additional = MakeRedirectQuery(request, *inkState)};

    CString address = url + *inkState;
    if (CategoryOf(request) == UL_CT_BUYINK && !IsNullOrEmpty(request.additional))
        address += L"&" + CString(request.additional) + SiteNumberParameter(request);
    return {WMX_URL_OK, address};
}

RegistryAnswer AskRegistry(const CTraceScope& trace, const SupportAddressRequest& request)
{
    const DWORD category = CategoryOf(request);
    CString url = REDIRECT_MARK;
    if (category == UL_CT_ELINK)
        url = ReadSupportUrl(trace, request);
    else if (const auto page = std::ranges::find(ORDERING_PAGES, category, &OrderingPage::category);
             page != std::end(ORDERING_PAGES))
        url = ReadOrderingUrl(trace, request, *page);

    if (url.IsEmpty())
        return {WMX_URL_NONE};
    if (category == UL_CT_BUYINK || category == UL_CT_MAIL)
        return AddInkState(trace, request, url);
    if (url == REDIRECT_MARK)
        return {.result = ASK_REDIRECT_MODULE, .additional = request.additional};
    return {WMX_URL_OK, url};
}

// An address of more than `capacity` bytes gives WMX_URL_BUFFER_TOO_SMALL, and is handed back all the same.
RegistryAnswer GetGoKolveUrlFromRegistry(const SupportAddressRequest& request, int capacity = INT_MAX)
{
    const CTraceScope trace(L"GetGoKolveUrlFromRegistry");
    RegistryAnswer answer = AskRegistry(trace, request);
    if (answer.result == WMX_URL_NONE)
        return answer;

    if (answer.result == ASK_REDIRECT_MODULE)
        trace.Write(L"GoKolveUrl(Registry) : %s\n", answer.url);
    else
    {
        if (SizeOf(answer.url) > capacity)
            answer.result = WMX_URL_BUFFER_TOO_SMALL;
        trace.Write(L"GoKolveUrl : %s\n", answer.url);
        trace.Write(L"nSize : %d\n", SizeOf(answer.url));
    }
    trace.Write(L"nRes : %d\n", answer.result);
    return answer;
}

bool UsePrinter(const SupportAddressRequest& request)
{
    CK_SPxxxxApp& app = GetApp();
    CBaseInfo& base = app.m_BaseInfo;
    if (base.SetPrinterInformation(request.printer, request.driver, request.port, request.model) == BASEINFO_INVALID)
        return false;
    CreatePrinterDependInfoManager();
    // The values are the process's, so they are those of its own printer even when the request is about another.
    app.ReadProfileValue(base.m_csModelID, base.m_csProfileName);
    return true;
}
} // namespace

int CopySupportAddress(const SupportAddressRequest& request, LPWSTR buffer, int& size)
{
    const CTraceScope trace(L"PrGetGoKolveUrl");
    if (!UsePrinter(request))
        return WMX_URL_FAILED;

    const RegistryAnswer answer = GetGoKolveUrlFromRegistry(request, buffer ? size : 0);
    if (answer.result != ASK_REDIRECT_MODULE)
    {
        if (answer.result != WMX_URL_NONE)
            size = SizeOf(answer.url);
        if (answer.result == WMX_URL_OK)
            wcscpy(buffer, answer.url);
        return answer.result;
    }

    trace.Write(L"Additional = %s\n", answer.additional);
    const GoKolveResult result =
        CGoKolveUrl(request.printer).GetGoKolveUrl(buffer, NullIfEmpty(answer.additional), CategoryOf(request), size);
    trace.Write(L"GoKolveUrl : %s\n", result == GOKOLVE_OK ? buffer : L"");
    trace.Write(L"nRes : %d\n", result);
    return result;
}

int GetSupportAddress(const SupportAddressRequest& request, CString& url, int* size)
{
    const CTraceScope trace(L"PrGetGoKolveUrl2");
    url.Empty();
    if (!UsePrinter(request))
        return WMX_URL_FAILED;

    const RegistryAnswer answer = GetGoKolveUrlFromRegistry(request);
    int result = answer.result;
    url = answer.url;
    if (result == ASK_REDIRECT_MODULE)
    {
        trace.Write(L"Additional = %s\n", answer.additional);
        trace.Write(L"GoKolveUrl = %s\n", url);
        int moduleSize = 0;
        result = CGoKolveUrl(request.printer)
                     .GetGoKolveUrl2(url, NullIfEmpty(answer.additional), CategoryOf(request), moduleSize);
        trace.Write(L"GoKolveUrl2 : %s\n", url);
        trace.Write(L"nRes : %d\n", result);
    }
    if (size && result == WMX_URL_OK)
        *size = SizeOf(url);
    return result;
}
