#pragma once

#include "ui/preferences/preference_target.h"

// These are results of PrStartPreference too.
enum class PreferenceResult
{
    Stored = 0,
    Cancelled = 1, // also when the printer's preferences are open already
    NoResources = -1,
    Failed = -3,
};

// Runs the preferences dialog that suits the driver, on this thread. Once the settings are stored, the tray icon and
// its start-up entry follow them.
PreferenceResult StatusMonitorSetting(const PreferenceTarget& target);
