#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The two kinds of line in the profile file that are more than a key and a value.

// A line of the section "Language", such as "Deu=07,01".
struct LanguageEntry
{
    std::wstring section;
    uint16_t primary = 0;
    uint16_t sublanguage = 0;
};

// The numbers are hexadecimal; other characters in them are skipped, and a missing one is 0.
LanguageEntry ParseLanguageEntry(std::wstring_view line);

// The entry for exactly this language, else the first of its primary language, else the first English one, else the
// first. `entries` must not be empty.
const LanguageEntry& PickLanguageEntry(std::span<const LanguageEntry> entries, uint16_t languageId);

// A line of a model's section such as "ITEM012=1".
struct NotifyDefault
{
    int item = 0;
    uint32_t value = 0;
};

// Nothing for any other line.
std::optional<NotifyDefault> ParseNotifyDefault(std::wstring_view line);
