/*
 * Holds the data of the warning forms and picks the dialog template with which each one opens. The
 * forms are constant tables of resource ids, and a field left out takes its default from the
 * struct, so the warnings differ in data and not in code. Which templates exist is asked of the
 * resource library at run time, so the same tables serve libraries with either template or both.
 */
#include "ui/alerts/csic_warning_forms.h"

#include "core/app/app.h"

namespace
{
constexpr POINT ICON_IN_CORNER = {10, 10};

// FindResourceW only looks the template up and loads nothing, so there is nothing to release.
bool HasTemplate(UINT id)
{
    return FindResourceW(GetResourceModule(), MAKEINTRESOURCEW(id), RT_DIALOG) != nullptr;
}

// The form comes in by value, so the source stays unchanged and the result is an object with its
// own address.
constexpr CsicWarningForm Renamed(CsicWarningForm form, LPCWSTR name)
{
    form.name = name;
    return form;
}
} // namespace

bool CsicWarningForm::Exists() const
{
    return HasTemplate(newerTemplate) || HasTemplate(olderTemplate);
}

// The older template is returned without a check that it exists. If it is missing, the dialog
// cannot open and CCsicWarningFlow::Warn goes on to the next form.
UINT CsicWarningForm::ChooseTemplate() const
{
    return newerMessage != 0 && HasTemplate(newerTemplate) ? newerTemplate : olderTemplate;
}

// The extern declaration in the header gives this constant external linkage; a constexpr object
// without one would be visible only here.
constexpr CsicWarningForm CCsicFY06WrDlg = {
    .name = L"CCsicFY06WrDlg",
    .olderTemplate = IDD_CSIC_WARNING,
    .olderMessage = IDS_CSIC_WARNING,
    .newerTemplate = IDD_CSIC_WARNING_FY11,
    .newerMessage = IDS_CSIC_WARNING_FY11,
    .newerText = IDS_CSIC_WARNING_FY11_TEXT,
    .look = IDS_CSIC_WARNING_LOOK,
    .help = IDS_CSIC_WARNING_HELP,
    .styles = IDS_CSIC_WARNING_STYLES,
    .iconPosition = ICON_IN_CORNER,
};

constexpr CsicWarningForm CCsicFY06WrDlg2 = {
    .name = L"CCsicFY06WrDlg2",
    .olderTemplate = IDD_CSIC_WARNING2,
    .olderMessage = IDS_CSIC_WARNING2,
    .newerTemplate = IDD_CSIC_WARNING2_FY11,
    .newerMessage = IDS_CSIC_WARNING2_FY11,
    .newerText = IDS_CSIC_WARNING2_FY11_TEXT,
    .look = IDS_CSIC_WARNING2_LOOK,
    .help = IDS_CSIC_WARNING2_HELP,
    .styles = IDS_CSIC_WARNING2_STYLES,
};

// The one form with a lead text, which takes the first text field and moves the text that names
// the inks to the second.
constexpr CsicWarningForm CCsicFY06WrDlg3 = {
    .name = L"CCsicFY06WrDlg3",
    .olderTemplate = IDD_CSIC_WARNING3,
    .olderMessage = IDS_CSIC_WARNING3,
    .olderTextCount = 4,
    .newerTemplate = IDD_CSIC_WARNING3_FY11,
    .newerMessage = IDS_CSIC_WARNING3_FY11,
    .newerLeadText = IDS_CSIC_WARNING3_FY11_LEAD,
    .newerText = IDS_CSIC_WARNING3_FY11_TEXT,
    .look = IDS_CSIC_WARNING3_LOOK,
    .help = IDS_CSIC_WARNING3_HELP,
    .styles = IDS_CSIC_WARNING3_STYLES,
};

constexpr CsicWarningForm CCsicFY06WrDlg4 = {
    .name = L"CCsicFY06WrDlg4",
    .olderTemplate = IDD_CSIC_WARNING4,
    .olderMessage = IDS_CSIC_WARNING4,
    .olderTextCount = 4,
    .newerTemplate = IDD_CSIC_WARNING4_FY11,
    .newerMessage = IDS_CSIC_WARNING4_FY11,
    .newerText = IDS_CSIC_WARNING4_FY11_TEXT,
    .look = IDS_CSIC_WARNING4_LOOK,
    .help = IDS_CSIC_WARNING4_HELP,
    .styles = IDS_CSIC_WARNING4_STYLES,
    .offersHowToBuy = true,
};

// newerMessage stays 0, so ChooseTemplate keeps to the older template even where the library has
// the newer one.
constexpr CsicWarningForm CCsicFY06WrDlg5 = {
    .name = L"CCsicFY06WrDlg5",
    .olderTemplate = IDD_CSIC_WARNING5,
    .olderMessage = IDS_CSIC_WARNING5,
    .newerTemplate = IDD_CSIC_WARNING5_FY11,
    .look = IDS_CSIC_WARNING5_LOOK,
    .help = IDS_CSIC_WARNING5_HELP,
    .styles = IDS_CSIC_WARNING5_STYLES,
    .icon = IDI_CSIC_WARNING5,
    .modelIcon = IDI_CSIC_WARNING5_MODEL,
    .countsStop = false,
};

// The icon of 0 replaces the default and selects the system's information icon. The style strings
// also have a step of their own.
constexpr CsicWarningForm CCsicFY06WrDlg6 = {
    .name = L"CCsicFY06WrDlg6",
    .olderTemplate = IDD_CSIC_WARNING6,
    .olderMessage = IDS_CSIC_WARNING6,
    .newerTemplate = IDD_CSIC_WARNING6_FY11,
    .newerMessage = IDS_CSIC_WARNING6_FY11,
    .newerText = IDS_CSIC_WARNING6_FY11_TEXT,
    .look = IDS_CSIC_WARNING6_LOOK,
    .help = IDS_CSIC_WARNING6_HELP,
    .styles = IDS_CSIC_WARNING6_STYLES,
    .styleStep = CSIC_WARNING6_STYLE_STEP,
    .iconPosition = ICON_IN_CORNER,
    .icon = 0,
};

// Must stay a separate object: CCsicWarningFlow::Warn recognises this form by its address.
constexpr CsicWarningForm CCsicFY12WrDlg6 = Renamed(CCsicFY06WrDlg6, L"CCsicFY12WrDlg6");
