#include "ui/alerts/scrape_dlg.h"

#include "core/app/app.h"
#include "core/base/registry_key.h"
#include "ui/alerts/alert_resource_ids.h"

namespace
{
// The driver's own record of the messages that the user no longer wants.
constexpr wchar_t DRIVER_SETTINGS_KEY[] = L"Software\\KOLVE\\PRINTER\\";
constexpr wchar_t MESSAGE_FLAGS[] = L"MESDLG_FLAG";
constexpr DWORD NO_SCRAPE_MESSAGE = 0x200000;

void SwitchMessageOff()
{
    const CString path = DRIVER_SETTINGS_KEY + GetApp().m_BaseInfo.m_csDriverName;
    CRegistryKey key(HKEY_CURRENT_USER, path, OPEN_EXISTING_KEY, KEY_ALL_ACCESS);
    key.SetDWORD(MESSAGE_FLAGS, key.GetDWORD(MESSAGE_FLAGS, 0) | NO_SCRAPE_MESSAGE);
}
} // namespace

CScrapeDlg::CScrapeDlg()
    : CStatusAlertDlg({IDD_SCRAPE, IDC_SCRAPE_RESUME, IDC_SCRAPE_STOP, KOM_DELREASON_SCRAPE_REDUCTION})
{
}

void CScrapeDlg::OnInitDialog()
{
    CStatusAlertDlg::OnInitDialog();
    const UINT text = GetApp().m_nLanguage == CK_SPxxxxApp::LANGUAGE_WITH_OWN_TEXTS ? IDS_SCRAPE_ALT : IDS_SCRAPE;
    Item(IDC_SCRAPE_TEXT).SetWindowText(LoadResourceString(text));
    Item(IDC_SCRAPE_NO_MESSAGE).SetWindowText(LoadResourceString(IDS_SCRAPE_NO_MESSAGE));
    BringForward();
}

void CScrapeDlg::EndDialog(int code)
{
    if (!HasEnded() && Item(IDC_SCRAPE_NO_MESSAGE).IsChecked())
        SwitchMessageOff();
    CStatusAlertDlg::EndDialog(code);
}
