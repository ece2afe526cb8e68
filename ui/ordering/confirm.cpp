#include "ui/ordering/confirm.h"

#include "core/log/trace.h"
#include "ui/ordering/popup_resource_ids.h"

CConfirm::CConfirm(HMODULE module, HWND parent) : CModalDialog(IDD_CONFIRM, parent, module) {}

int CConfirm::DoModal()
{
    const CTraceScope trace(L"CConfirm::DoModal");
    const int result = CModalDialog::DoModal();
    trace.Write(L"nRet = %d\n", result);
    return result;
}

INT_PTR CConfirm::DialogProc(UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
    {
        OnInitDialog();
        return TRUE;
    }
    const int id = LOWORD(wParam);
    if (message != WM_COMMAND || (id != IDC_CONFIRM_PRINT && id != IDC_CONFIRM_CANCEL))
        return FALSE;
    EndDialog(id == IDC_CONFIRM_PRINT ? IDOK : IDCANCEL);
    return TRUE;
}

void CConfirm::OnInitDialog()
{
    if (SetResourceText(IDS_PACKAGE_TITLE, m_hInstance) &&
        Item(IDC_CONFIRM_TEXT).SetResourceText(IDS_CONFIRM_TEXT, m_hInstance) &&
        Item(IDC_CONFIRM_CANCEL).SetResourceText(IDS_CONFIRM_CANCEL, m_hInstance) &&
        Item(IDC_CONFIRM_PRINT).SetResourceText(IDS_CONFIRM_PRINT, m_hInstance))
        ShowWindow(SW_SHOWNORMAL);
    else
        EndDialog(IDCANCEL);
}
