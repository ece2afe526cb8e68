// A model's settings for the cartridge dialogs.
#pragma once

#include "core/base/string.h"

#include <windows.h>

// Whether the cartridge information dialog is offered. It is unless the profile says otherwise.
bool IsCsicInfoDlgEnabled(LPCWSTR section, LPCWSTR profileFile);

// The path of the cartridge warnings' help file, or empty.
CString GetVifCsicHelp(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId, LPCWSTR profileFile);
