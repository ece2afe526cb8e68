#pragma once

// The driver's utility library, whose windows help the user out of a printer error.

#include <windows.h>

constexpr char UTILITY_IS_SUPPORT_TYPE[] = "UtIsSupportTypeW";
constexpr char UTILITY_INK_REPLACEMENT[] = "UtInkReplacementW";
constexpr char UTILITY_INK_REPLACEMENT_WINDOW[] = "WndInkReplacementW";
constexpr char UTILITY_SETUP[] = "UtSetupfromWmxW";
constexpr char UTILITY_PAPER_JAM_WINDOW[] = "WndMethodPaperJamW";
constexpr char UTILITY_RESCUE_WINDOW[] = "WndMethodRescueFatalW";
constexpr char UTILITY_TANK_WINDOW[] = "WndMaintenanceTankReplacementW";

enum UtilityKind : int
{
    UTILITY_KIND_INK_REPLACEMENT = 0,
    UTILITY_KIND_MAINTENANCE_TANK = 3,
    UTILITY_KIND_PAPER_JAM = 4,
};

// Not 0 when the library offers that kind of help for the printer.
using UtIsSupportTypeFn = WORD(WINAPI*)(LPCWSTR printerName, LPCWSTR driverName, UtilityKind kind);

// All the others run their window to its end. Only the ink replacement window is told the status's trouble kind.
using UtilityFn = void(WINAPI*)(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR portName, LPCWSTR model);
using InkReplacementWindowFn = void(WINAPI*)(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR portName, LPCWSTR model,
                                             WORD kind);
