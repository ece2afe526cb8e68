#pragma once

#include "ui/preferences/wmx_env_dlg.h"

// The preferences of a printer whose driver offers ordering. Four more options: the ink-order pop-up, the promotion
// banner, the consent to collect usage information, and the package pop-up.
class CWmxEnvDlg2 : public CWmxEnvDlg
{
public:
    using CWmxEnvDlg::CWmxEnvDlg;

    INT_PTR DoModal() override;

private:
    BOOL OnInitDialog() override;
    void OnHelpInfo(const HELPINFO& info) override;
    HelpTables GetHelpTables() const override;
    bool GetFromReg() override;
    bool SetToReg() override;
    void UpdateData(Direction direction) override;

    void ReadOrderPopup(CRegistryKey& key);
    void ReadBanner(const CRegistryKey& key, bool firstPromotion, const CTraceScope& trace);
    void ReadConsent(bool firstPromotion, const CTraceScope& trace);
    void MakeFirstStart(const CTraceScope& trace);
    bool IsPromotionUndecided() const;
    CRegistryKey OpenPrinterKey(const CTraceScope& trace, LPCWSTR notFoundLine) const;
    void StartWithBanner(CRegistryKey& printerKey);
    void StoreBanner(CRegistryKey& key) const;

    // Both are set when the driver has no ordering key.
    bool m_bIoHide = false;
    bool m_bIoStatHide = false;

    // An option is enabled, and stored, once it has a valid value.
    bool m_bIoPromoChkEnable = false;
    bool m_bIoStatChkEnable = false;

    bool m_bHasPackagePopup = false;
    bool m_bIoEnablePopup = false;
    bool m_bGetBanner = false;
    bool m_bAccept = false;
    bool m_bEnvCheck = true;
};
