#pragma once

#include "comm/cartridges/csic_status_check.h"
#include "ui/alerts/csic_warning_rules.h"
#include "ui/framework/dialog.h"

#include <optional>

class CCsicWarningDlg;
class CProgressMeter;

// What the two wait dialogs of the cartridge check share, that of a waiting job and that of the exports. Both stay
// hidden: at WM_INITDIALOG they read the printer, decide, and run a warning dialog when one is due.
class CCsicWarningFlow : public CModelessDialog
{
protected:
    // How the two differ.
    struct Traits
    {
        LPCWSTR className; // for the trace
        bool allowMissingRc;
        bool hasFY12Form;
    };

    struct Finding
    {
        // The cartridges that are not genuine; nothing when no warning is due, or they could not be found out.
        std::optional<uint32_t> flaggedInks;
        // The extended check failed for a model that does not go by nation.
        bool extendedCheckFailed = false;
    };

    CCsicWarningFlow(const Traits& traits, HWND parent);

    // Takes today's date. False for an empty printer name.
    bool Initialize(const CString& printerName, const CString& profileFile);

    // False when the printer gave no usable status.
    bool ReadStatus(const CTraceScope& trace, CsicStatusCheck& status);
    Finding FindFlaggedInks(const CTraceScope& trace, const CsicStatusCheck& status);

    // Runs the warning dialog of the user's nation and gives its result. A confirmed warning's date is stored.
    int Warn(const CTraceScope& trace, uint32_t flaggedInks, HWND forwardWindow, CProgressMeter* meter);

    CCsicCheck::WindowLoop m_pCheckWindow;
    CCsicWarningDlg* m_CsicModalBox = nullptr; // the warning dialog while it runs

private:
    CsicWrType GetWrType(int geoId) const;
    bool CheckWrTiming(CsicTimeType timeType, uint32_t rcCode) const;
    bool UsesFY12Form() const;
    std::optional<uint32_t> ReadChips(const CTraceScope& trace, bool namedInksOnly) const;
    Finding FindAmongNamedInks(const CTraceScope& trace, const CsicStatusCheck& status, uint32_t rcCode) const;
    Finding FindAmongAllInks(const CTraceScope& trace, const CsicStatusCheck& status) const;

    const Traits m_traits;
    CString m_csPrinterName;
    CString m_csProfileFile;
    bool m_bMkiwt = false; // the model warns as the user's nation asks
    CsicDate m_today;
    CsicWrType m_wrType;
};
