#include "ui/status/dialog_condition.h"

#include <optional>

namespace
{
constexpr std::optional<DialogType> ANY_FORM;
constexpr DialogType CLOSE = WMX_DLGTYPE_NONE;
constexpr bool NORMAL = false;
constexpr bool IN_ERROR = true;

enum Need : unsigned
{
    AUTO_OPENED = 0x1,
    SAME_STATUS = 0x2,
    HELP_OPEN = 0x4,
    INK_ORDER_BUSY = 0x8,
};

struct Rule
{
    std::optional<DialogType> type;
    bool error;
    JobActivity jobs;
    unsigned needs;
    DialogType result;
};

using enum JobActivity;

// The first rule that fits holds.
constexpr Rule RULES[] = {
    // A window that came for a job steps back while the job waits its turn.
    {WMX_DLGTYPE_SIMPLE, NORMAL, Waiting, AUTO_OPENED, WMX_DLGTYPE_HIDEPROGRESS},
    {WMX_DLGTYPE_SIMPLEPOPUP, NORMAL, Waiting, AUTO_OPENED, WMX_DLGTYPE_HIDEPROGRESS},
    {WMX_DLGTYPE_POPUP, NORMAL, Waiting, AUTO_OPENED, WMX_DLGTYPE_HIDEPROGRESS},
    {WMX_DLGTYPE_DETAIL, NORMAL, Waiting, AUTO_OPENED, WMX_DLGTYPE_HIDEPROGRESS},
    {WMX_DLGTYPE_PROGRESS, NORMAL, Waiting, AUTO_OPENED, WMX_DLGTYPE_HIDEPROGRESS},
    {WMX_DLGTYPE_HIDEPROGRESS, NORMAL, Waiting, 0, WMX_DLGTYPE_HIDEPROGRESS},
    {ANY_FORM, NORMAL, Waiting, 0, WMX_DLGTYPE_DETAIL},

    // It comes back only for a new error.
    {WMX_DLGTYPE_HIDEPROGRESS, IN_ERROR, Waiting, SAME_STATUS, WMX_DLGTYPE_HIDEPROGRESS},
    {WMX_DLGTYPE_HIDEPROGRESS, IN_ERROR, Waiting, 0, WMX_DLGTYPE_POPUP},
    {WMX_DLGTYPE_SIMPLEPOPUP, IN_ERROR, Waiting, 0, WMX_DLGTYPE_POPUP},
    {WMX_DLGTYPE_POPUP, IN_ERROR, Waiting, 0, WMX_DLGTYPE_POPUP},
    {ANY_FORM, IN_ERROR, Waiting, 0, WMX_DLGTYPE_DETAIL},

    // While a job prints, what the user opened stays as it is, and every error pops up.
    {WMX_DLGTYPE_SIMPLEPOPUP, NORMAL, Printing, AUTO_OPENED, WMX_DLGTYPE_HIDEPROGRESS},
    {WMX_DLGTYPE_POPUP, NORMAL, Printing, AUTO_OPENED, WMX_DLGTYPE_HIDEPROGRESS},
    {WMX_DLGTYPE_SIMPLE, NORMAL, Printing, 0, WMX_DLGTYPE_SIMPLE},
    {WMX_DLGTYPE_DETAIL, NORMAL, Printing, 0, WMX_DLGTYPE_DETAIL},
    {WMX_DLGTYPE_SIMPLEPOPUP, NORMAL, Printing, 0, WMX_DLGTYPE_SIMPLEPOPUP},
    {WMX_DLGTYPE_POPUP, NORMAL, Printing, 0, WMX_DLGTYPE_POPUP},
    {ANY_FORM, NORMAL, Printing, 0, WMX_DLGTYPE_HIDEPROGRESS},
    {ANY_FORM, IN_ERROR, Printing, 0, WMX_DLGTYPE_POPUP},

    // With its job and its error gone it closes, unless that would take the order page or the help along.
    {ANY_FORM, NORMAL, None, AUTO_OPENED | INK_ORDER_BUSY, WMX_DLGTYPE_HIDEPROGRESS},
    {ANY_FORM, NORMAL, None, AUTO_OPENED | HELP_OPEN, WMX_DLGTYPE_HIDEPROGRESS},
    {ANY_FORM, NORMAL, None, AUTO_OPENED, CLOSE},
};

bool Fits(const Rule& rule, const DialogCondition& condition)
{
    const unsigned facts = (condition.autoOpened ? AUTO_OPENED : 0u) | (condition.sameStatus ? SAME_STATUS : 0u) |
                           (condition.helpOpen ? HELP_OPEN : 0u) | (condition.inkOrderBusy ? INK_ORDER_BUSY : 0u);
    return rule.type.value_or(condition.type) == condition.type && rule.error == condition.error &&
           rule.jobs == condition.jobs && (rule.needs & facts) == rule.needs;
}
} // namespace

DialogType ChooseDialogType(const DialogCondition& condition)
{
    if (condition.type == WMX_DLGTYPE_ZMODE)
        return WMX_DLGTYPE_ZMODE;
    for (const Rule& rule : RULES)
    {
        if (Fits(rule, condition))
            return rule.result;
    }
    // No job, and either an error or a window that the user opened.
    return WMX_DLGTYPE_DETAIL;
}
