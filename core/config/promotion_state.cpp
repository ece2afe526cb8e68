#include "core/config/promotion_state.h"

#include "core/app/monitoring_targets.h"
#include "core/config/koaudf_registry_key.h"
#include "core/config/ordering_settings.h"
#include "core/log/trace.h"

void WriteConsent(bool consent)
{
    // A user may be allowed to write to the key, and yet not to do all with it.
    CKOAUDFRegistryKey key;
    if (!key.Open(HKEY_LOCAL_MACHINE, USAGE_INFORMATION_KEY, KEY_WRITE))
        key.Create(HKEY_LOCAL_MACHINE, USAGE_INFORMATION_KEY, nullptr, KEY_ALL_ACCESS);
    key.SetDWORD(REG_VALUE_USAGE_CONSENT, consent);
}

bool CPromotionState::Open(LPCWSTR printerName, const CTraceScope& trace)
{
    const CString path = FindTargetKey(printerName);
    if (path.IsEmpty())
    {
        trace.Write(TARGET_KEY_NOT_FOUND_TRACE);
        return false;
    }
    return m_key.Open(HKEY_CURRENT_USER, path, KEY_ALL_ACCESS);
}

DWORD CPromotionState::GetBanner() const
{
    return m_key.QueryDWORD(REG_VALUE_GET_BANNER);
}

DWORD CPromotionState::GetShowPromotionDlg() const
{
    return m_key.QueryDWORD(REG_VALUE_SHOW_PROMOTION_DLG);
}

void CPromotionState::SetShowPromotionDlg()
{
    m_key.SetDWORD(REG_VALUE_SHOW_PROMOTION_DLG, TRUE);
}

bool CPromotionState::IsAccepted() const
{
    return GetBanner() == TRUE && GetShowPromotionDlg() <= TRUE;
}

bool CPromotionState::IsFirstTime() const
{
    return m_key.QueryDWORD(REG_VALUE_FIRST_TIME_START) == CRegistryKey::NO_VALUE;
}

void CPromotionState::MarkFirstTime(const CTraceScope& trace)
{
    if (!IsFirstTime())
        return;
    m_key.SetDWORD(REG_VALUE_GET_BANNER, TRUE);
    m_key.SetDWORD(REG_VALUE_FIRST_TIME_START, TRUE);

    CKOAUDFRegistryKey consent;
    if (consent.Open(HKEY_LOCAL_MACHINE, USAGE_INFORMATION_KEY))
        trace.Write(L"UsageInformation IsOpen TRUE : KOAUDF Close\n");
    else if (consent.Create(HKEY_LOCAL_MACHINE, USAGE_INFORMATION_KEY, nullptr, KEY_ALL_ACCESS))
        consent.SetDWORD(REG_VALUE_USAGE_CONSENT, FALSE);
}

void CPromotionState::RecordAccept()
{
    m_key.SetDWORD(REG_VALUE_GET_BANNER, TRUE);
    SetShowPromotionDlg();
    WriteConsent(true);
}

void CPromotionState::RecordDecline(bool doNotAskAgain)
{
    m_key.SetDWORD(REG_VALUE_GET_BANNER, FALSE);
    if (doNotAskAgain)
        SetShowPromotionDlg();
    WriteConsent(false);
}
