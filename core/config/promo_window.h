#pragma once

#include "core/base/string.h"

#include <windows.h>

// An open promotion dialog carries one of these properties, so that any process can find it.
inline constexpr wchar_t PROMO_DIALOG_PROPERTY[] = L"KOSO_PROMODLG_REZ";
inline constexpr wchar_t PROMO_DIALOG2_PROPERTY[] = L"KOSO_PROMODLG_WW";

// It is told from those of other printers by this title.
CString FormatPromoTitle(const CString& title, LPCWSTR printer);

// Brings the printer's open promotion dialog to the front, if there is one. The ids are those of the two dialogs'
// titles in the string module.
void ActivatePromoDlg(UINT titleId, UINT title2Id, LPCWSTR printer);
