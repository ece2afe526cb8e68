#pragma once

#include "core/base/registry_key.h"

class CTraceScope;

// Under a printer's per-user key: the first-time marking has run.
constexpr wchar_t REG_VALUE_FIRST_TIME_START[] = L"First_time_start";

// The machine-wide consent to the usage-information service. Use a CKOAUDFRegistryKey for it.
constexpr wchar_t USAGE_INFORMATION_KEY[] = L"SOFTWARE\\KOLVE\\UsageInformation";
constexpr wchar_t REG_VALUE_USAGE_CONSENT[] = L"Accept";

// Stores the consent, and makes its key when there is none.
void WriteConsent(bool consent);

// What the user has said to the promotion for one printer. The operations that also write the consent go through the
// registry routing, which the caller switches on. A failed write is not reported.
class CPromotionState
{
public:
    // False when the printer has no per-user key, which is traced, or the key does not open.
    bool Open(LPCWSTR printerName, const CTraceScope& trace);

    // 1 while the promotion is wanted, 0 after a decline; CRegistryKey::NO_VALUE before.
    DWORD GetBanner() const;
    // 1 once the user is not to be asked again; CRegistryKey::NO_VALUE before.
    DWORD GetShowPromotionDlg() const;
    void SetShowPromotionDlg();

    bool IsAccepted() const;
    bool IsFirstTime() const;

    // Only the first time: switches the banner on, and notes "no consent" on a machine that has no consent key yet.
    void MarkFirstTime(const CTraceScope& trace);
    void RecordAccept();
    void RecordDecline(bool doNotAskAgain);

private:
    CRegistryKey m_key;
};
