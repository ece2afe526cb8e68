#pragma once

#include "ui/alerts/csic_resource_ids.h"

#include <windows.h>

// What sets one of the seven cartridge warnings apart. csic_resource_ids.h explains the groups of strings.
struct CsicWarningForm
{
    // Whether the resource library has either template.
    bool Exists() const;
    // The newer template when the form uses it and the resource library has it.
    UINT ChooseTemplate() const;

    LPCWSTR name; // for the trace

    UINT olderTemplate;
    UINT olderMessage;
    int olderTextCount = 3;

    UINT newerTemplate;
    UINT newerMessage = 0;  // 0: the newer template is never used
    UINT newerLeadText = 0; // 0: none; else in the first text field
    UINT newerText = 0;     // names the inks, in the field after the lead text

    UINT look;
    UINT help;
    UINT styles;
    UINT styleStep = CSIC_STYLE_STEP;

    POINT iconPosition = {20, 10};
    UINT icon = IDI_CSIC_WARNING; // 0: the system's information icon
    UINT modelIcon = IDI_CSIC_WARNING_MODEL;

    bool offersHowToBuy = false;
    bool countsStop = true; // in the usage log
};

extern const CsicWarningForm CCsicFY06WrDlg;
extern const CsicWarningForm CCsicFY06WrDlg2;
extern const CsicWarningForm CCsicFY06WrDlg3;
extern const CsicWarningForm CCsicFY06WrDlg4;
extern const CsicWarningForm CCsicFY06WrDlg5;
extern const CsicWarningForm CCsicFY06WrDlg6;
extern const CsicWarningForm CCsicFY12WrDlg6;
