#pragma once

#include "comm/cartridges/csic_status_check.h"
#include "ui/alerts/csic_check_window.h"
#include "ui/alerts/csic_warning_rules.h"
#include "ui/framework/dialog.h"

#include <optional>
#include <vector>

class CCsicWarningDlg;
class CProgressMeter;
struct CsicWarningForm;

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

    CCsicWarningFlow(const Traits& traits, HWND parent);

    // Takes today's date. False for an empty printer name.
    bool Initialize(const CString& printerName, const CString& profileFile);

    // Reads the model's "MKIWT" switch and the status. False when the printer gave no usable one.
    bool ReadStatus(const CTraceScope& trace, CsicStatusCheck& status);
    // Nothing when no warning is due.
    std::optional<CsicCheckPlan> Plan(const CTraceScope& trace, const CsicStatusCheck& status);
    // The planned inks whose cartridges are not genuine. Nothing when their chips had to be read, and that failed.
    std::optional<uint32_t> FindFlaggedInks(const CTraceScope& trace, const CsicStatusCheck& status,
                                            const CsicCheckPlan& plan) const;
    // Runs the warning dialog of the user's nation and gives its result. A confirmed warning's date is stored.
    int Warn(const CTraceScope& trace, uint32_t flaggedInks, HWND forwardWindow, CProgressMeter* meter);

    // Closes the trace of a run in which the printer chose the inks and their chips were read.
    void TraceChipsDone(const CTraceScope& trace, const CsicStatusCheck& status, const CsicCheckPlan& plan) const;

    // The first code stands. Without a window it does nothing.
    void Finish(int code) { EndDialog(code); }

    CCsicCheck::WindowLoop m_pCheckWindow = RunInCheckWindow;
    CCsicWarningDlg* m_CsicModalBox = nullptr; // the warning dialog while it runs

private:
    CsicWrType GetWrType(int geoId) const;
    int ReadFY12Switch() const;
    // In the order in which they are tried.
    std::vector<const CsicWarningForm*> ChooseForms(const CTraceScope& trace) const;
    const CsicWarningForm& ChooseSixthForm(const CTraceScope& trace) const;
    void SaveLastCheck() const;

    const Traits m_traits;
    CString m_csPrinterName;
    CString m_csProfileFile;
    bool m_bMKIWT = false;
    CsicDate m_today;
    CsicWrType m_wrType;
};
