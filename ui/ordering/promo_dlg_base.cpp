#include "ui/ordering/promo_dlg_base.h"

#include "core/app/app.h"
#include "core/app/usage_counters.h"
#include "core/base/window_functions.h"
#include "core/config/promo_window.h"
#include "ui/ordering/popup_resource_ids.h"

namespace
{
constexpr UINT KEEP_PLACE = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER;

// Lets the dialog that was told the outcome act on it first.
constexpr DWORD ENDING_PAUSE_MS = 10;
} // namespace

CPromoDlgBase::CPromoDlgBase(const Kind& kind, HMODULE module, HWND parent)
    : CModalDialog(kind.templateId, parent, module), m_kind(kind)
{
}

int CPromoDlgBase::Run(LPCWSTR printerName, PromoMode mode)
{
    const CTraceScope trace(FormatString(L"%s::DoModal", m_kind.name));
    m_csPrinterName = printerName;
    m_csTitle = FormatPromoTitle(LoadText(m_kind.titleId), printerName);
    m_bEnding = false;

    m_hServerWnd = FindWindowByProp(m_kind.property, m_csTitle);
    if (m_hServerWnd)
    {
        CWndObject(m_hServerWnd).BringToForeground();
        if (mode == PROMO_GIVE_WAY)
        {
            trace.Write(L"It's close then duplicate : hFind=0x%08X\n", m_hServerWnd);
            return IDCANCEL;
        }
        trace.Write(L"It's duplicate control : m_hServerWnd=0x%08X\n", m_hServerWnd);
    }
    return CModalDialog::DoModal();
}

INT_PTR CPromoDlgBase::DialogProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_INITDIALOG:
        OnInitDialog();
        return FALSE;
    case WM_WINDOWPOSCHANGING:
        OnWindowPosChanging(*reinterpret_cast<WINDOWPOS*>(lParam));
        return FALSE;
    case WM_COMMAND:
        return OnCommand(LOWORD(wParam));
    case WM_CLOSE:
        EndDialog(IDCANCEL);
        return TRUE;
    case WM_PROMO_SYNC_SERVER:
        OnSyncServer(reinterpret_cast<HWND>(lParam));
        return TRUE;
    case WM_PROMO_SYNC_CLIENT:
        m_bMsgChk = lParam != 0;
        m_hSyncWnd = nullptr;
        EndDialog(LOWORD(wParam));
        return TRUE;
    default:
        return FALSE;
    }
}

void CPromoDlgBase::OnInitDialog()
{
    const CTraceScope trace(FormatString(L"%s::OnInitDialog", m_kind.name));
    CloseOlderDialog(trace);
    m_bMsgChk = false;
    SetWindowText(m_csTitle);
    SetTexts();

    SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, KEEP_PLACE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    BringToForeground();
    WrapSetProp(m_hWnd, m_kind.property);
}

void CPromoDlgBase::CloseOlderDialog(const CTraceScope& trace)
{
    if (!m_hServerWnd)
        return;
    trace.Write(L"[POST] WM_PROMO_SYNC_SERVER : m_hWnd=0x%08X\n", m_hWnd);
    trace.Write(L"[POST] WM_PROMO_SYNC_SERVER : m_hServerWnd=0x%08X\n", m_hServerWnd);
    if (PostMessageW(std::exchange(m_hServerWnd, nullptr), WM_CLOSE, 0, 0))
        trace.Write(L"[POST] WM_CLOSE");
}

// Hidden while an older dialog still has its place and once it is ending; in between nothing can hide it.
void CPromoDlgBase::OnWindowPosChanging(WINDOWPOS& position) const
{
    position.flags &= ~(SWP_SHOWWINDOW | SWP_HIDEWINDOW);
    position.flags |= m_hServerWnd || m_bEnding ? SWP_HIDEWINDOW : SWP_SHOWWINDOW;
}

bool CPromoDlgBase::OnCommand(int id)
{
    if (id != IDC_PROMO_ACCEPT && id != IDC_PROMO_DECLINE)
        return false;
    OnAnswer(id);
    return true;
}

void CPromoDlgBase::OnAnswer(int button)
{
    m_bMsgChk = Item(IDC_PROMO_DO_NOT_SHOW).IsChecked();
    const CString& printer = GetApp().m_BaseInfo.m_csPrinterName;
    if (button == IDC_PROMO_ACCEPT)
        CountUsage(USAGE_PROMOTION_ACCEPTED, printer);
    else if (m_kind.countsDecline)
        CountUsage(USAGE_PROMOTION_DECLINED, printer);
    EndDialog(button);
}

void CPromoDlgBase::OnSyncServer(HWND client)
{
    SetForegroundWindow(m_hWnd);
    SetForegroundWindow(GetLastActivePopup(m_hWnd));
    if (IsWindow(client))
        m_hSyncWnd = client;
}

void CPromoDlgBase::EndDialog(int code)
{
    if (HasEnded() || !m_hWnd)
        return;
    const CTraceScope trace(FormatString(L"%s::EndDialog", m_kind.name));
    RemovePropW(m_hWnd, m_kind.property);
    ReportOutcome(code, trace);
    trace.Write(L"[PUSHED] nResult=0x%08X\n", code);

    m_bEnding = true;
    SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, KEEP_PLACE | SWP_HIDEWINDOW);
    Sleep(ENDING_PAUSE_MS);
    CModalDialog::EndDialog(code);
}

void CPromoDlgBase::ReportOutcome(int code, const CTraceScope& trace)
{
    if (!m_hSyncWnd)
        return;
    trace.Write(L"[POST] WM_PROMO_SYNC_CLIENT : m_hWnd=0x%08X\n", m_hWnd);
    trace.Write(L"[POST] WM_PROMO_SYNC_CLIENT : m_hSyncWnd=0x%08X\n", m_hSyncWnd);
    trace.Write(L"[POST] WM_PROMO_SYNC_CLIENT : wParam=0x%08X\n", LOWORD(code));
    trace.Write(L"[POST] WM_PROMO_SYNC_CLIENT : lParam=%d\n", m_bMsgChk);
    PostMessageW(std::exchange(m_hSyncWnd, nullptr), WM_PROMO_SYNC_CLIENT, LOWORD(code), m_bMsgChk);
}

CString CPromoDlgBase::LoadText(UINT id) const
{
    return LoadResourceString(id, m_hInstance);
}

void CPromoDlgBase::SetControlTexts(std::initializer_list<ControlText> texts) const
{
    for (const auto& [controlId, stringId] : texts)
        Item(controlId).SetResourceText(stringId, m_hInstance);
}
