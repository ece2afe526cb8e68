// The registry values in which ordering keeps its settings and its state.
#pragma once

#include "core/base/string.h"
#include "core/config/ordering_settings.h"
#include "ui/ordering/border_lines.h"

#include <windows.h>

// Under a printer's per-user key.
constexpr wchar_t REG_VALUE_INK_ORDER_DISABLE[] = L"InkOrderDisable";
constexpr wchar_t REG_VALUE_MAINTE_ORDER_DISABLE[] = L"MainteOrderDisable";
constexpr wchar_t REG_VALUE_ALREADY_PURCHASED[] = L"SO_AlreadyPurchased";
constexpr wchar_t REG_VALUE_INK_REPLACED[] = L"SO_INKREPLACED";

// Under the driver's ordering key: what a printer without "IoEnablePopup" does.
constexpr wchar_t REG_VALUE_ENABLE_POPUP[] = L"EnablePopup";

// Only so many inks have the two values below.
constexpr int MAX_ORDERED_INKS = 9;

// For an ink counted from 0: the border line at which its next pop-up is due, and the level that it last had.
CString GetOrderLevelValueName(int ink);
CString GetLastLevelValueName(int ink);

// Replaces the lines by the driver's own, if it has some in a text that fits `maxCharacters`.
void ReadDriverBorderLines(LPCWSTR driverName, DWORD maxCharacters, BorderLines& lines);

// The driver's caption for the ordering buttons, or empty.
CString GetCustomBtnWhereToBuy(LPCWSTR driverName);

// Whether the user, or else the driver, has the automatic pop-up switched on for the application's printer.
bool IsInkOrderPopupEnabled();
