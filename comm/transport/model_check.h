#pragma once

#include <windows.h>

constexpr int MODEL_ID_SAME = 1;
constexpr int MODEL_ID_NOT_CONFIRMED = -1; // another model, or no way to ask

// Compares the model in the printer's device ID with the expected one, without regard to case.
// Returns one of the results above, or the communication library's negative error.
int CheckModelID(LPCWSTR printerName, LPCWSTR expectedModel);
