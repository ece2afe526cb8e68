// A model's settings for the cartridge dialogs.
#pragma once

#include "core/base/string.h"

#include <windows.h>

// The profile's "CsicKind": where the cartridges' codes come from, and whether genuine ink is always recommended.
constexpr int CSIC_KIND_CODES_FROM_DRIVER = 0;
constexpr int CSIC_KIND_CODES_FROM_PRINTER = 1;
constexpr int CSIC_KIND_RECOMMENDING = 2;
constexpr int CSIC_KIND_RECOMMENDING2 = 3;

// Whether the model is recent enough for its status alone to say which cartridges are genuine. The chips of an older
// one are read when its status has no logo result.
bool JudgesCartridgesItself();

// Whether the cartridge information dialog is offered. It is unless the profile says otherwise.
bool IsCsicInfoDlgEnabled(LPCWSTR section, LPCWSTR profileFile);

// The path of the cartridge warnings' help file, or empty.
CString GetVifCsicHelp(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId, LPCWSTR profileFile);
