/*
 * Runs two promotion dialogs on top of CPromoDlgBase. Each constructor describes its dialog to the
 * base, and each SetTexts fills the controls from text resources. The first dialog adds two styled
 * headings and two links, which are attached to their controls before the texts are set. A click
 * on a link arrives in OnCommand and opens either the web address or the printer preferences;
 * other commands go on to the base.
 */
#include "ui/ordering/ko_promo_dlg.h"

#include "core/base/window_functions.h"
#include "core/config/promo_window.h"
#include "core/driver/driver_paths.h"
#include "ui/framework/gdi.h"
#include "ui/ordering/popup_resource_ids.h"

#include <cstdlib>
#include <shellapi.h>

namespace
{
constexpr COLORREF LINK_COLOR = RGB(0, 0, 255);

// The control's own id becomes the link's command id, which is what OnCommand tells the two links
// apart by.
void AttachLink(CLinkLabel& link, HWND dialog, int id)
{
    link.Attach(GetDlgItem(dialog, id));
    link.SetCommandId(id);
    // The width laid out in the dialog template becomes the limit. It has to be read here, before
    // ShowLink gives the link its text and with it a new size.
    link.SetMaxSize(Width(link.GetRectInParent()));
}

// The font comes first, because a link takes the size of its text.
void ShowLink(CLinkLabel& link, LPCWSTR text)
{
    link.SetTextColor(LINK_COLOR);
    link.SetUnderline(true);
    link.ApplyFont();
    link.SetWindowText(text);
}
} // namespace

// `startPreference` must be callable, since OpenPreferences calls it without a test.
CKoPromoDlg::CKoPromoDlg(HMODULE module, HWND parent, StartPreferenceFn startPreference)
    : CPromoDlgBase({.name = L"CKoPromoDlg",
                     .templateId = IDD_PROMO,
                     .titleId = IDS_PROMO_DIALOG_TITLE,
                     .property = PROMO_DIALOG_PROPERTY,
                     .countsDecline = true},
                    module, parent),
      m_pfnStartPreference(startPreference)
{
}

// The names are stored before Run, because a click on the preferences link needs them while the
// dialog is open.
int CKoPromoDlg::DoModal(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR portName, LPCWSTR modelId, PromoMode mode)
{
    m_csDriverName = driverName;
    m_csPortName = portName;
    m_csModelID = modelId;
    return Run(printerName, mode);
}

void CKoPromoDlg::OnAttach(HWND window)
{
    m_Heading1.SetHwnd(GetDlgItem(window, IDC_PROMO_TEXT1));
    m_Heading2.SetHwnd(GetDlgItem(window, IDC_PROMO_TEXT3));
    AttachLink(m_WebLink, window, IDC_PROMO_WEB_LINK);
    AttachLink(m_PreferencesLink, window, IDC_PROMO_PREFERENCES_LINK);
}

void CKoPromoDlg::SetTexts()
{
    ApplyHeadingFont(m_Heading1);
    ApplyHeadingFont(m_Heading2);
    SetControlTexts({
        {IDC_PROMO_TEXT1, IDS_PROMO_TEXT1},
        {IDC_PROMO_TEXT2, IDS_PROMO_TEXT2},
        {IDC_PROMO_TEXT3, IDS_PROMO_TEXT3},
        {IDC_PROMO_TEXT4, IDS_PROMO_TEXT4},
        {IDC_PROMO_NOTE, IDS_PROMO_NOTE},
        {IDC_PROMO_ACCEPT, IDS_PROMO_ACCEPT},
    });
    // The address is both the visible text of the link and the target that OpenLinkAddress opens,
    // so it is kept after loading.
    m_csLinkAddress = LoadText(IDS_PROMO_WEB_ADDRESS);
    ShowLink(m_WebLink, m_csLinkAddress);
    ShowLink(m_PreferencesLink, LoadText(IDS_PROMO_PREFERENCES_LINK));
}

// Size and weight come from text resources, so each language can have its own. An empty text
// leaves that property as it is; "14" gives 14 points. ApplyFont comes last so that it covers
// both.
void CKoPromoDlg::ApplyHeadingFont(CControlStyle& heading) const
{
    if (const CString points = LoadText(IDS_PROMO_HEADING_POINTS); !points.IsEmpty())
        heading.SetPointSize(_wtoi(points));
    if (const CString weight = LoadText(IDS_PROMO_HEADING_WEIGHT); !weight.IsEmpty())
        heading.SetWeight(_wtoi(weight));
    heading.ApplyFont();
}

// True tells that the command was dealt with here. Ids other than the two links must reach the
// base, which handles the rest of the dialog.
bool CKoPromoDlg::OnCommand(int id)
{
    switch (id)
    {
    case IDC_PROMO_WEB_LINK:
        OpenLinkAddress();
        return true;
    case IDC_PROMO_PREFERENCES_LINK:
        OpenPreferences();
        return true;
    default:
        return CPromoDlgBase::OnCommand(id);
    }
}

void CKoPromoDlg::OpenLinkAddress() const
{
    // SEE_MASK_DOENVSUBST has environment variables in the address expanded. Members not named
    // here are zero, so the request has no owner window.
    SHELLEXECUTEINFOW request = {.cbSize = sizeof request,
                                 .fMask = SEE_MASK_DOENVSUBST,
                                 .lpVerb = L"open",
                                 .lpFile = m_csLinkAddress,
                                 .nShow = SW_SHOW};
    if (!ShellExecuteExW(&request))
        MessageBoxRtl(m_hWnd, L"Can not open brawser.", nullptr, MB_OK);
}

void CKoPromoDlg::OpenPreferences() const
{
    // Both paths are worked out anew at each click from the names that DoModal was given.
    m_pfnStartPreference(m_csPrinterName, m_csDriverName, m_csPortName, m_csModelID,
                         GetProfilePath(m_csDriverName, m_csModelID, m_csPrinterName),
                         GetResPath(m_csDriverName, m_csModelID, m_csPrinterName));
}

// Needs no attaching or command handling of its own, having no links. With countsDecline false it
// differs from the first dialog in how the base is told to treat a refusal.
CKoPromoDlg2::CKoPromoDlg2(HMODULE module, HWND parent)
    : CPromoDlgBase({.name = L"CKoPromoDlg2",
                     .templateId = IDD_PROMO2,
                     .titleId = IDS_PROMO_DIALOG2_TITLE,
                     .property = PROMO_DIALOG2_PROPERTY,
                     .countsDecline = false},
                    module, parent)
{
}

void CKoPromoDlg2::SetTexts()
{
    // Reuses control ids of the first dialog with texts of its own, and also sets the decline and
    // do-not-show controls, which the first dialog's list leaves out.
    SetControlTexts({
        {IDC_PROMO_TEXT1, IDS_PROMO2_TEXT1},
        {IDC_PROMO_TEXT2, IDS_PROMO2_TEXT2},
        {IDC_PROMO_TEXT3, IDS_PROMO2_TEXT3},
        {IDC_PROMO_TEXT4, IDS_PROMO2_TEXT4},
        {IDC_PROMO_ACCEPT, IDS_PROMO2_ACCEPT},
        {IDC_PROMO_DECLINE, IDS_PROMO2_DECLINE},
        {IDC_PROMO_DO_NOT_SHOW, IDS_PROMO2_DO_NOT_SHOW},
    });
}
