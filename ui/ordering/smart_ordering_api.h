#pragma once

// What the driver's smart-ordering library exports.

#include <windows.h>

#include <cstddef>

// The level of the invitation that may be shown now; 0 for none.
constexpr char SMART_IS_ALLOW_INVITATION[] = "FY08DunekaIsAllowInvitationW";
using IsAllowInvitationFn = LONG(WINAPI*)(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId, BOOL lowInk,
                                          BOOL hasRank, DWORD reserved);

// One ink. A level or condition of 255 is not known.
struct IoIcInfo
{
    BYTE nM1; // the cartridge's code byte
    BYTE nM2;
    BYTE nM4;
    BYTE nRem;
    BYTE nNotyfyColor;
    BYTE byCondition;
    WORD wReserved;
    LPCWSTR lpTCode; // what to order
    DWORD dwReserved[2];
};
static_assert(sizeof(IoIcInfo) == 20 && offsetof(IoIcInfo, lpTCode) == 8);

constexpr DWORD IO_SMRT_INFO_FORMAT = 12;

// The library reads it, and all that it points to, only during the call.
struct IoSmrtInfo
{
    LPCWSTR lpMode;
    DWORD dwFormat;
    DWORD dwInkCount;
    const IoIcInfo* pInks; // always twenty
};
static_assert(sizeof(IoSmrtInfo) == 16);

// The ink pop-up, and the older form that a library may have in its place. `status` is the printer's raw reply or
// null, and bit i of `genuine` is set when the cartridge of ink i is not genuine.
constexpr char SMART_POPUP_FY09[] = "FY09DunekaPopupW";
constexpr char SMART_POPUP_FY07[] = "FY07DunekaPopupW";
using DunekaPopupFY09Fn = int(WINAPI*)(LPCWSTR printerName, LPCWSTR bitmapLibrary, LPCWSTR resourceLibrary,
                                       const IoSmrtInfo* info, const BYTE* status, DWORD genuine);
using DunekaPopupFY07Fn = int(WINAPI*)(LPCWSTR printerName, LPCWSTR bitmapLibrary, LPCWSTR resourceLibrary,
                                       const IoSmrtInfo* info);

// The answers of the ink pop-up that have consequences.
constexpr int SMART_ANSWER_DECLINED = 17553;
constexpr int SMART_ANSWER_PURCHASED = 17554;

// The maintenance-box pop-ups.
constexpr char SMART_MAINTENANCE_POPUP_FY09[] = "FY09DunekaMaintenancePopUpW";
constexpr char SMART_MAINTENANCE_POPUP_FY11[] = "FY11DunekaMaintenancePopUpW";
using MaintenancePopUpFY09Fn = int(WINAPI*)(LPCWSTR printerName, LPCWSTR bitmapLibrary, LPCWSTR resourceLibrary);
using MaintenancePopUpFY11Fn = int(WINAPI*)(LPCWSTR printerName, LPCWSTR bitmapLibrary, LPCWSTR resourceLibrary,
                                            DWORD value);

// The older one's answer when the user wants to see it no more.
constexpr int SMART_ANSWER_NO_MORE_MAINTENANCE = 1;
