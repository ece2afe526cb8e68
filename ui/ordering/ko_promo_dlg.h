#pragma once

#include "ui/framework/link_label.h"
#include "ui/ordering/promo_dlg_base.h"

// The first promotion dialog: two headed paragraphs, a link to the web and one to the monitoring preferences.
class CKoPromoDlg : public CPromoDlgBase
{
public:
    // The export that opens the preferences, which this layer cannot name.
    using StartPreferenceFn = int (*)(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR portName, LPCWSTR modelId,
                                      LPCWSTR profileFile, LPCWSTR resourceLibrary);

    CKoPromoDlg(HMODULE module, HWND parent, StartPreferenceFn startPreference);

    int DoModal(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR portName, LPCWSTR modelId, PromoMode mode);

private:
    void OnAttach(HWND window) override;
    void SetTexts() override;
    bool OnCommand(int id) override;

    void ApplyHeadingFont(CControlStyle& heading) const;
    void OpenLinkAddress() const;
    void OpenPreferences() const;

    const StartPreferenceFn m_pfnStartPreference;
    CControlStyle m_Heading1;
    CControlStyle m_Heading2;
    CLinkLabel m_WebLink;
    CLinkLabel m_PreferencesLink;
    CString m_csDriverName;
    CString m_csPortName;
    CString m_csModelID;
    CString m_csLinkAddress;
};

// The second promotion dialog: four texts and a "do not show again" box.
class CKoPromoDlg2 : public CPromoDlgBase
{
public:
    CKoPromoDlg2(HMODULE module, HWND parent);

    int DoModal(LPCWSTR printerName, PromoMode mode) { return Run(printerName, mode); }

private:
    void SetTexts() override;
};
