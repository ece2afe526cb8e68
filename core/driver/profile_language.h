#pragma once

#include "core/base/string.h"

#include <windows.h>

#include <optional>

// The language sections of the profile file, which its section "Language" lists.

// The section for the user's language, else the one for US English, else the first; a section counts only when its
// resource library is there. Empty when no section counts; nothing when the file has no language table.
std::optional<CString> SelectLanguageSection(LPCWSTR profileFile, LANGID language = GetUserDefaultLangID());

// A text of the selected section; empty when there is none.
CString GetLanguageProfileString(LPCWSTR key, LPCWSTR profileFile);
CString GetLanguageProfileStringChecked(LPCWSTR key, LPCWSTR profileFile);

constexpr int NO_LANGUAGE_SECTION = -1;

// A number of the selected section; NO_LANGUAGE_SECTION when the file has no language table.
int GetLanguageProfileInt(LPCWSTR key, int defaultValue, LPCWSTR profileFile);
