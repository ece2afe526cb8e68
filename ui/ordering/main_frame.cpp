#include "ui/ordering/main_frame.h"

#include "core/log/trace.h"
#include "ui/framework/resource_data.h"
#include "ui/framework/shell_result.h"
#include "ui/ordering/ink_monitor.h"
#include "ui/ordering/popup_resource_ids.h"

#include <shellapi.h>

namespace
{
// Empty, with the failure traced, when it cannot be had.
ByteSpan LoadInkTable(HMODULE module, const CTraceScope& trace)
{
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(IDR_INK_TABLE), RT_RCDATA);
    const ByteSpan table = LoadResourceBytes(module, resource);
    if (!table.data())
        trace.Write(resource ? L"LoadResource : failed\n" : L"FindResource : failed\n");
    return table;
}
} // namespace

CMainFrame::CMainFrame(const PopUpContext& context)
    : CMainFrameBase(IDD_PACKAGE, context, context.inkStatus == INK_MONITOR_LOW ? InkState::Low : InkState::End)
{
}

bool CMainFrame::SelectInkInfo()
{
    const CTraceScope trace(L"CMainFrame::SelectInkInfo");
    const std::optional<PackageColor> color = ReadColor(trace);
    if (!color)
        return false;
    m_wBitmapId = color->bitmapId;
    return true;
}

CMainFrame2::CMainFrame2(const PopUpContext& context, const CString& siteNumber, const CString& addressTemplate)
    : CMainFrameBase(IDD_PACKAGE2, context, StateOf(context.inkStatus)), m_csSiteNo(siteNumber),
      m_csAddressTemplate(addressTemplate)
{
}

CMainFrameBase::InkState CMainFrame2::StateOf(const CString& inkStatus)
{
    if (inkStatus == INK_MONITOR_LOW)
        return InkState::Low;
    return inkStatus == INK_MONITOR_LOW_HALF ? InkState::Low2 : InkState::End;
}

bool CMainFrame2::SelectInkInfo()
{
    const CTraceScope trace(L"CMainFrame2::SelectInkInfo");
    const std::optional<PackageColor> color = ReadColor(trace);
    if (!color)
        return false;
    trace.Write(L"iInkCartridge = %d\n", color->index);

    const std::optional<InkTableChoice> choice = SelectInkTableRow(LoadInkTable(m_hInstance, trace), color->index);
    if (!choice)
        return false;
    const InkTableRow& row = choice->row;
    trace.Write(choice->found ? L"Target info found !!\n" : L"Target info not found !!\n");
    trace.Write(L"Selected Table No = %d\n", choice->rowNumber);
    trace.Write(L"wInkNo = %d, wBmpId = %d, wStrId = %d\n", row.wInkNo, row.wBmpId, row.wStrId);

    m_wBitmapId = row.wBmpId;
    m_csInkText = LoadResourceString(row.wStrId, m_hInstance);
    return true;
}

bool CMainFrame2::SetTexts() const
{
    return CMainFrameBase::SetTexts() && Item(IDC_PACKAGE_ORDER).SetResourceText(IDS_PACKAGE_ORDER, m_hInstance);
}

void CMainFrame2::EnableButtons(bool enable) const
{
    CMainFrameBase::EnableButtons(enable);
    Item(IDC_PACKAGE_ORDER).EnableWindow(enable);
}

bool CMainFrame2::OnCommand(int id)
{
    if (id != IDC_PACKAGE_ORDER)
        return CMainFrameBase::OnCommand(id);
    OnOpenUrl();
    return true;
}

void CMainFrame2::OnOpenUrl() const
{
    const CTraceScope trace(L"CMainFrame2::OnOpenUrl");
    const CString address = FormatString(m_csAddressTemplate, m_context.modelId, m_csInkText, m_csSiteNo);
    trace.Write(L"URL = %s\n", address);
    const HINSTANCE result = ShellExecuteW(m_hWnd, L"open", address, nullptr, nullptr, SW_SHOWNORMAL);
    if (IsShellError(result))
        trace.Write(L"Open failed : Error = %d\n", result);
}
