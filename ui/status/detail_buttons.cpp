// The buttons of the status window that lead to a page, a help topic or another window, or fold a part of it.

#include "ui/status/detail.h"

#include "comm/direct/support_address.h"
#include "core/app/app.h"
#include "core/app/monitoring_targets.h"
#include "core/app/usage_counters.h"
#include "core/base/program_starter.h"
#include "core/base/scope_exit.h"
#include "core/base/temp_data_file.h"
#include "core/base/text_checks.h"
#include "core/base/window_functions.h"
#include "core/config/disable_wmx_func.h"
#include "core/config/ordering_settings.h"
#include "core/driver/driver_info_modules.h"
#include "core/driver/driver_paths.h"
#include "core/driver/ini_file.h"
#include "ui/framework/html_help.h"
#include "ui/framework/shell_result.h"
#include "ui/ordering/buy_ink_message.h"
#include "ui/ordering/order_values.h"
#include "ui/status/resource_ids.h"

#include <k_rn73w2.h>
#include <shellapi.h>

namespace
{
// With the terminator.
constexpr int MAX_QUEUE_PARAMETERS = 520;

FunctionSwitches GetFunctionSwitches(LPCWSTR printerName)
{
    CDisableWmxFunc functions;
    functions.LoadDisableFunc(printerName);
    return functions.Switches();
}

CString LoadSupportText(UINT usualId, UINT altId)
{
    return LoadResourceString(UsesAltSupportTexts() ? altId : usualId);
}
} // namespace

SupportLink CDetail::GetELinkURL() const
{
    const CTraceScope trace(L"CDetail::GetELinkURL");
    const SupportLink link = FindSupportLink(m_csPrinterName, GetApp().m_BaseInfo.m_csDriverName, m_csModelID);
    trace.Write(L"GetELinkURL Support Url : %s\n", link.url);
    return link;
}

void CDetail::InitSupportLink()
{
    m_SupportLink = GetELinkURL();
    const bool hasBrowser = CRegistryKey(HKEY_CLASSES_ROOT, L".HTM").IsOpen();
    const bool offered = !m_SupportLink.url.IsEmpty() && !GetFunctionSwitches(m_csPrinterName).supportLinkOff;
    m_DialogView.SetSupportButtonState(hasBrowser, offered);
}

void CDetail::UpdateInkOrderBtn()
{
    m_DialogView.ShowInkOrderButton(IsIoUrlKeyPresent(GetApp().m_BaseInfo.m_csDriverName) &&
                                    !GetFunctionSwitches(m_csPrinterName).inkOrderButtonOff);
}

void CDetail::SetWhereToBuyText()
{
    if (const CString text = GetCustomBtnWhereToBuy(GetApp().m_BaseInfo.m_csDriverName); !text.IsEmpty())
        m_DialogView.SetInkOrderButtonText(text);
}

bool CDetail::GetPageAddress(DWORD category, LPCWSTR query, CString& url) const
{
    const CString driverName = GetApp().m_BaseInfo.m_csDriverName;
    return GetSupportAddress({m_csPrinterName, driverName, m_csPortName, m_csModelID, category, query}, url) ==
           WMX_URL_OK;
}

void CDetail::OnSupportBtn()
{
    const CTraceScope trace(L"CDetail::OnSupportBtn");
    if (m_SupportLink.kind == SUPPORT_LINK_URL && (!FetchSupportUrl(trace) || !ConfirmSupportPage()))
        return;

    const HINSTANCE result = ShellExecuteW(m_hWnd, nullptr, m_SupportLink.url, nullptr, nullptr, SW_SHOWNORMAL);
    CountUsage(GetDialogType() == WMX_DLGTYPE_PROGRESS ? USAGE_PROGRESS_SUPPORT : USAGE_SUPPORT, m_csPrinterName);
    if (!IsShellError(result) || IsEnding())
        return;

    // The number tells a helpdesk which kind of link it was.
    const LPCWSTR number = m_SupportLink.kind == SUPPORT_LINK_KEY_FILE ? L" 3" : L" 4";
    MessageBoxRtl(m_hWnd, LoadResourceString(IDS_ERR_NO_BROWSER) + number,
                  LoadSupportText(IDS_SUPPORT_ERROR_CAPTION, IDS_SUPPORT_ERROR_CAPTION_ALT), MB_OK);
}

bool CDetail::FetchSupportUrl(const CTraceScope& trace)
{
    const bool found = GetPageAddress(UL_CT_ELINK, nullptr, m_SupportLink.url);
    trace.Write(L"OnSupportBtn::URL(GoKolve Export ver.2) = %s\n", m_SupportLink.url);
    return found;
}

bool CDetail::ConfirmSupportPage() const
{
    if (ReadIniInt(m_csModelID, L"SupportDialog", FALSE, m_csProfileName) != TRUE)
        return true;
    const int answer = MessageBoxRtl(m_hWnd, LoadSupportText(IDS_SUPPORT_CONFIRM, IDS_SUPPORT_CONFIRM_ALT),
                                     LoadSupportText(IDS_SUPPORT_CONFIRM_CAPTION, IDS_SUPPORT_CONFIRM_CAPTION_ALT),
                                     MB_YESNO | MB_ICONQUESTION);
    return answer == IDYES && !IsEnding();
}

void CDetail::OnInkOrderBtn(bool fromProgress)
{
    const CTraceScope trace(L"CDetail::OnInkOrderBtn");
    CString url;
    const bool found = GetPageAddress(UL_CT_BUYINK, fromProgress ? L"CLK=3" : L"CLK=1", url);
    trace.Write(L"URL(GoKolve) = %s\n", url);
    if (!found)
        return trace.Write(L"Failed to get URL from GoKolve\n");

    // Every press counts, whatever the answer. The window writes its counters when it ends, which it may do
    // during the question.
    CountUsage(GetDialogType() == WMX_DLGTYPE_PROGRESS ? USAGE_PROGRESS_INK_ORDER : USAGE_INK_ORDER, m_csPrinterName);
    m_bInkOrderBusy = true;
    const ScopeExit done([this] { m_bInkOrderBusy = false; });
    const int answer = PrBuyInkMsgDlgSub(m_hWnd, GetResourceModule(), m_csPrinterName);
    if (answer == IDOK && !IsEnding())
        ShellExecuteW(nullptr, L"open", url, nullptr, nullptr, SW_SHOWNORMAL);
}

void CDetail::OnHelpBtn()
{
    const int topic = m_DialogView.GetTipNumber();
    if (topic < 0)
        return;
    const CKodmModule driver(GetApp().m_BaseInfo.m_csDriverName, m_csModelID, m_csPrinterName, m_csPortName);
    const CString file = driver.GetHelpFilePath(m_csProfileName);
    if (IsChmFile(file))
        m_hHelpWnd = CallHtmlHelp(GetDesktopWindow(), file, HH_HELP_CONTEXT, topic);
    else
        WinHelpW(GetDesktopWindow(), file, HELP_CONTEXT, topic);
}

void CDetail::OnServiceCallBtn() const
{
    const CRegistryKey key(HKEY_CURRENT_USER, WMX_DATA_KEY);
    const CString message = key.GetString(GetTargetName(), L"", MAX_PATH * sizeof(wchar_t));
    if (!message.IsEmpty())
        MessageBoxRtl(m_hWnd, message, L"Service Call Error!", MB_ICONINFORMATION);
}

void CDetail::OnTipBtn()
{
    m_DialogView.SetDisplayTips(!m_DialogView.GetDisplayTips());
    KeepAboveScreenBottom();
}

void CDetail::OnInkTankViewCtrlBtn()
{
    m_DialogView.ToggleInkTankViewState();
    m_DialogView.ChangeDialogType(GetDialogType());
}

void CDetail::OnQueueBtn() const
{
    const CString& driverName = GetApp().m_BaseInfo.m_csDriverName;
    const CString parameters = FormatString(L"/P%d \"%s\"\n/D%d \"%s\"\n/M%d \"%s\"\n/HWND \"%d\"\n/SPL",
                                            m_csPrinterName.GetLength(), m_csPrinterName, driverName.GetLength(),
                                            driverName, m_csModelID.GetLength(), m_csModelID, HandleToLong(m_hWnd));
    const CString runner = GetRunnerExePath(driverName, m_csModelID, m_csPrinterName);
    CTempDataFile file;
    if (!runner.IsEmpty() && parameters.GetLength() < MAX_QUEUE_PARAMETERS &&
        !HoldsQuote({m_csPrinterName, driverName, m_csModelID}) && file.WriteText(parameters))
        file.StartProgram(runner);

    if (GetDialogType() == WMX_DLGTYPE_PROGRESS)
        CountUsage(USAGE_PROGRESS_PRINT_QUEUE, m_csPrinterName);
    else
        CountUsage(GetDialogType() == WMX_DLGTYPE_SIMPLE ? USAGE_SIMPLE_PRINT_QUEUE : USAGE_PRINT_QUEUE,
                   m_csPrinterName);
}
