#pragma once

#include "ui/status/dialog_type.h"

enum class JobActivity
{
    None,
    Waiting, // the progress meter lists jobs, but none of them is printing yet
    Printing,
};

// All that decides which form the status window takes next.
struct DialogCondition
{
    DialogType type = WMX_DLGTYPE_NONE; // the present form
    bool error = false;                 // the user's settings pop the window up for the status
    JobActivity jobs = JobActivity::None;
    bool autoOpened = false; // for a job or an error, not by the user
    bool sameStatus = false; // as at the check before
    bool helpOpen = false;
    bool inkOrderBusy = false;
};

// WMX_DLGTYPE_NONE closes the window.
DialogType ChooseDialogType(const DialogCondition& condition);
