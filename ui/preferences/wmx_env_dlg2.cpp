#include "ui/preferences/wmx_env_dlg2.h"

#include "core/app/app.h"
#include "core/app/monitoring_targets.h"
#include "core/app/usage_counters.h"
#include "core/config/koaudf_registry_key.h"
#include "core/config/ordering_settings.h"
#include "core/config/promotion_state.h"
#include "core/log/trace.h"
#include "ui/ordering/order_values.h"
#include "ui/preferences/resource_ids.h"

#include <algorithm>

namespace
{

bool IsSwitch(DWORD value)
{
    return value == FALSE || value == TRUE;
}

} // namespace

INT_PTR CWmxEnvDlg2::DoModal()
{
    const CTraceScope trace(L"CWmxEnvDlg2::DoModal");
    return RunTemplate(IDD_PREFERENCES_EXTENDED);
}

BOOL CWmxEnvDlg2::OnInitDialog()
{
    const CTraceScope trace(L"CWmxEnvDlg2::OnInitDialog");
    const auto orderingKey = OpenIoUrlKey(m_target.driver);
    m_bIoHide = m_bIoStatHide = !orderingKey->IsOpen();
    trace.Write(m_bIoHide ? L"IO_URL open error\n" : L"IO_URL open success\n");

    Item(IDC_BANNER_CHECK).SetWindowText(LoadText(IDS_BANNER_CHECK));
    Item(IDC_USAGE_INFO_CHECK).SetWindowText(LoadText(IDS_USAGE_INFO_CHECK));
    if (orderingKey->GetString(L"INK_OrderURL", L"", MAX_PATH * sizeof(wchar_t)).IsEmpty())
        Item(IDC_ORDER_POPUP_CHECK).Show(false);
    if (m_bIoStatHide)
        Item(IDC_USAGE_INFO_CHECK).Show(false);

    const CWndObject packagePopup = Item(IDC_PACKAGE_POPUP_CHECK);
    m_bHasPackagePopup = packagePopup.GetHwnd() != nullptr;
    if (m_bHasPackagePopup)
    {
        trace.Write(L"Fy07 package popup\n");
        packagePopup.SetWindowText(LoadText(IDS_PACKAGE_POPUP_CHECK));
        packagePopup.EnableWindow(true);
    }
    CWmxEnvDlg::OnInitDialog();
    return FALSE;
}

HelpTables CWmxEnvDlg2::GetHelpTables() const
{
    const bool second = GetModelInt(L"MonitorPreference") != 0;
    const HelpTopic popupTopic = second ? TOPIC_ORDER_POPUP_2 : TOPIC_ORDER_POPUP;
    const ControlTopic banner = {IDC_BANNER_CHECK, TOPIC_BANNER};
    const ControlTopic usageInfo = {IDC_USAGE_INFO_CHECK, second ? TOPIC_USAGE_INFO_2 : TOPIC_USAGE_INFO};

    HelpTables tables = MakeHelpTables(IDD_PREFERENCES_EXTENDED);
    tables.controls.insert(
        tables.controls.end(),
        {{IDC_ORDER_POPUP_CHECK, popupTopic}, banner, {IDC_PACKAGE_POPUP_CHECK, popupTopic}, usageInfo});
    tables.handed = tables.controls;
    std::ranges::find(tables.handed, DWORD{IDC_SIMPLE_STATUS_CHECK}, &ControlTopic::control)->topic =
        TOPIC_NOTIFICATION;

    // A click on a disabled box reaches the dialog instead.
    tables.areas.insert(tables.areas.end(), {banner, usageInfo});
    return tables;
}

void CWmxEnvDlg2::OnHelpInfo(const HELPINFO& info)
{
    CWmxEnvDlg::OnHelpInfo(info);
    CountUsage(USAGE_PREFERENCES_CONTEXT_HELP, m_target.printer);
}

void CWmxEnvDlg2::UpdateData(Direction direction)
{
    CWmxEnvDlg::UpdateData(direction);
    const std::pair<int, bool&> options[] = {
        {IDC_ORDER_POPUP_CHECK, m_bIoEnablePopup},
        {IDC_BANNER_CHECK, m_bGetBanner},
        {IDC_USAGE_INFO_CHECK, m_bAccept},
        {IDC_PACKAGE_POPUP_CHECK, m_bEnvCheck},
    };
    for (const auto& [id, value] : options)
    {
        if (Item(id).GetHwnd())
            ExchangeCheck(direction, id, value);
    }
}

bool CWmxEnvDlg2::GetFromReg()
{
    const CTraceScope trace(L"CWmxEnvDlg2::GetFromReg");
    CWmxEnvDlg::GetFromReg();
    CRegistryKey key = OpenTargetKey();
    if (!key.IsOpen())
        return false;

    if (!m_bIoHide)
        ReadOrderPopup(key);

    GetApp().ReadProfileValue(m_target.model, m_target.dataFile);
    const bool firstPromotion = IsPromotionDlgEnabled(m_target.model, m_target.dataFile) == PROMOTION_DLG_FIRST;
    ReadBanner(key, firstPromotion, trace);
    if (!m_bIoStatHide)
        ReadConsent(firstPromotion, trace);
    if (firstPromotion)
        MakeFirstStart(trace);
    Item(IDC_BANNER_CHECK).EnableWindow(m_bIoPromoChkEnable);
    Item(IDC_USAGE_INFO_CHECK).EnableWindow(m_bIoStatChkEnable);

    if (m_bHasPackagePopup)
    {
        const auto flag = CheckIniFlagIC_JP(m_target.driver);
        m_bEnvCheck = !flag || flag->envCheck == TRUE;
    }
    UpdateData(TO_CONTROLS);
    return true;
}

void CWmxEnvDlg2::ReadOrderPopup(CRegistryKey& key)
{
    DWORD value = key.QueryDWORD(REG_VALUE_IO_ENABLE_POPUP);
    if (value == CRegistryKey::NO_VALUE)
    {
        value = OpenIoUrlKey(m_target.driver)->GetDWORD(REG_VALUE_ENABLE_POPUP, FALSE);
        key.SetDWORD(REG_VALUE_IO_ENABLE_POPUP, value);
    }
    m_bIoEnablePopup = value == TRUE;
}

void CWmxEnvDlg2::ReadBanner(const CRegistryKey& key, bool firstPromotion, const CTraceScope& trace)
{
    trace.Write(L"FALSE == m_bIoPromoHide\n");
    const DWORD value = key.QueryDWORD(REG_VALUE_GET_BANNER);
    m_bIoPromoChkEnable = IsSwitch(value);
    m_bGetBanner = value == TRUE;
    trace.Write(m_bIoPromoChkEnable ? L"SO_GetBanner value is ok\n" : L"SO_GetBanner not found or illegal value\n");
    if (m_bIoPromoChkEnable || !firstPromotion || !IsPromotionUndecided())
        return;

    if (CRegistryKey printerKey = OpenPrinterKey(trace, TARGET_KEY_NOT_FOUND_TRACE); printerKey.IsOpen())
        StartWithBanner(printerKey);
}

void CWmxEnvDlg2::ReadConsent(bool firstPromotion, const CTraceScope& trace)
{
    trace.Write(L"FALSE == m_bIoStatHide\n");
    const DWORD value = CKOAUDFRegistryKey(HKEY_LOCAL_MACHINE, USAGE_INFORMATION_KEY)
                            .GetDWORD(REG_VALUE_USAGE_CONSENT, CRegistryKey::NO_VALUE);
    trace.Write(L"dwRetAccept = %d\n", value);
    m_bIoStatChkEnable = IsSwitch(value);
    m_bAccept = value == TRUE;
    if (m_bIoStatChkEnable || !firstPromotion || !IsPromotionUndecided())
        return;

    OpenPrinterKey(trace, TARGET_KEY_NOT_FOUND_TRACE).SetDWORD(REG_VALUE_FIRST_TIME_START, TRUE);
    WriteConsent(false);
    m_bIoStatChkEnable = true;
}

// The first time that any of the printer's windows opens, the banner is on and the consent not given.
void CWmxEnvDlg2::MakeFirstStart(const CTraceScope& trace)
{
    CRegistryKey printerKey = OpenPrinterKey(trace, L"ERROR : GetTargetPrnKey Not Found2!!\n");
    if (!printerKey.IsOpen() || printerKey.QueryDWORD(REG_VALUE_FIRST_TIME_START) != CRegistryKey::NO_VALUE)
        return;

    trace.Write(L"REZ Fast Monitoring!\n");
    StartWithBanner(printerKey);
    const CKOAUDFRegistryKey consent(HKEY_LOCAL_MACHINE, USAGE_INFORMATION_KEY);
    m_bAccept = consent.GetDWORD(REG_VALUE_USAGE_CONSENT, FALSE) == TRUE;
    if (!consent.IsOpen())
        WriteConsent(false);
    m_bIoStatChkEnable = true;
}

bool CWmxEnvDlg2::IsPromotionUndecided() const
{
    return GetPromotionSetting(m_target.printer) == PromotionSetting::Undecided;
}

// The promotion's values belong to a printer that is known by name, never to a port.
CRegistryKey CWmxEnvDlg2::OpenPrinterKey(const CTraceScope& trace, LPCWSTR notFoundLine) const
{
    const CString path = FindTargetKey(m_target.printer);
    if (!path.IsEmpty())
        return {HKEY_CURRENT_USER, path, OPEN_EXISTING_KEY, KEY_ALL_ACCESS};
    trace.Write(notFoundLine);
    return {};
}

void CWmxEnvDlg2::StartWithBanner(CRegistryKey& printerKey)
{
    printerKey.SetDWORD(REG_VALUE_FIRST_TIME_START, TRUE);
    printerKey.SetDWORD(REG_VALUE_GET_BANNER, TRUE);
    m_bIoPromoChkEnable = m_bGetBanner = true;
}

bool CWmxEnvDlg2::SetToReg()
{
    const CTraceScope trace(L"CWmxEnvDlg2::SetToReg");
    CRegistryKey key = OpenTargetKey();
    if (!key.IsOpen() || !CWmxEnvDlg::SetToReg())
        return false;

    if (!m_bIoHide)
    {
        key.SetDWORD(REG_VALUE_IO_ENABLE_POPUP, m_bIoEnablePopup);
        RecordUsageSetting(USAGE_ORDER_POPUP_ENABLED, m_bIoEnablePopup, m_target.printer);
    }
    if (m_bIoPromoChkEnable)
    {
        trace.Write(L"FALSE != m_bIoPromoChkEnable\n");
        StoreBanner(key);
    }
    if (m_bIoStatChkEnable)
    {
        trace.Write(L"FALSE != m_bIoStatChkEnable\n");
        WriteConsent(m_bAccept);
        RecordUsageSetting(USAGE_INFORMATION_CONSENT, m_bAccept, m_target.printer);
    }
    if (m_bHasPackagePopup)
    {
        // A driver without the package pop-up has no such key, and nothing to store.
        CRegistryKey(HKEY_CURRENT_USER, FormatString(IC_JP_USER_KEY_FORMAT, m_csTargetKey), OPEN_EXISTING_KEY,
                     KEY_ALL_ACCESS)
            .SetDWORD(REG_VALUE_ENV_CHECK, m_bEnvCheck);
    }
    return true;
}

void CWmxEnvDlg2::StoreBanner(CRegistryKey& key) const
{
    key.SetDWORD(REG_VALUE_GET_BANNER, m_bGetBanner);
    RecordUsageSetting(USAGE_PROMOTION_BANNER, m_bGetBanner, m_target.printer);

    const DWORD showDialog = key.QueryDWORD(REG_VALUE_SHOW_PROMOTION_DLG);
    if (showDialog == TRUE)
        return;
    // A value would tell that the first promotion dialog has been answered.
    const bool awaitsFirstDialog = showDialog == CRegistryKey::NO_VALUE &&
                                   IsPromotionDlgEnabled(m_target.model, m_target.dataFile) == PROMOTION_DLG_FIRST;
    if (!m_bGetBanner)
        key.DeleteValue(REG_VALUE_SHOW_PROMOTION_DLG);
    else if (!awaitsFirstDialog)
        key.SetDWORD(REG_VALUE_SHOW_PROMOTION_DLG, FALSE);
}
