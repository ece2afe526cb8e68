#pragma once

// What the driver's smart-ordering library exports.

#include <windows.h>

// The level of the invitation that may be shown now; 0 for none.
constexpr char SMART_IS_ALLOW_INVITATION[] = "FY08DunekaIsAllowInvitationW";
using IsAllowInvitationFn = LONG(WINAPI*)(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId, BOOL lowInk,
                                          BOOL hasRank, DWORD reserved);
