#include "core/driver/profile_lines.h"

#include <algorithm>
#include <cwchar>

namespace
{

constexpr int PRIMARY_LANGUAGE_BITS = 10;
constexpr uint16_t PRIMARY_LANGUAGE_MASK = (1 << PRIMARY_LANGUAGE_BITS) - 1;
constexpr uint16_t PRIMARY_ENGLISH = 9;

constexpr std::wstring_view ITEM_PREFIX = L"ITEM";
constexpr size_t ITEM_DIGITS = 3;

// Removes the text up to and including the separator, and returns it without the separator.
std::wstring_view TakeField(std::wstring_view& text, wchar_t separator)
{
    const std::wstring_view field = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

uint16_t ParseHexDigits(std::wstring_view text)
{
    constexpr std::wstring_view DIGITS = L"0123456789abcdef0123456789ABCDEF";
    constexpr size_t RADIX = 16;

    uint16_t value = 0;
    for (const wchar_t character : text)
    {
        if (const size_t position = DIGITS.find(character); position != DIGITS.npos)
            value = static_cast<uint16_t>(value * RADIX + position % RADIX);
    }
    return value;
}

long ParseDecimal(std::wstring_view text)
{
    return std::wcstol(std::wstring(text).c_str(), nullptr, 10);
}

} // namespace

LanguageEntry ParseLanguageEntry(std::wstring_view line)
{
    LanguageEntry entry;
    entry.section = TakeField(line, L'=');
    entry.primary = ParseHexDigits(TakeField(line, L','));
    entry.sublanguage = ParseHexDigits(TakeField(line, L','));
    return entry;
}

const LanguageEntry& PickLanguageEntry(std::span<const LanguageEntry> entries, uint16_t languageId)
{
    const uint16_t primary = languageId & PRIMARY_LANGUAGE_MASK;
    const uint16_t sublanguage = languageId >> PRIMARY_LANGUAGE_BITS;

    auto found = std::ranges::find_if(entries, [&](const LanguageEntry& entry) {
        return entry.primary == primary && entry.sublanguage == sublanguage;
    });
    if (found == entries.end())
        found = std::ranges::find(entries, primary, &LanguageEntry::primary);
    if (found == entries.end())
        found = std::ranges::find(entries, PRIMARY_ENGLISH, &LanguageEntry::primary);
    return found == entries.end() ? entries.front() : *found;
}

std::optional<NotifyDefault> ParseNotifyDefault(std::wstring_view line)
{
    for (size_t start = line.find(ITEM_PREFIX); start != line.npos; start = line.find(ITEM_PREFIX, start + 1))
    {
        const std::wstring_view rest = line.substr(start + ITEM_PREFIX.size());
        if (rest.find_first_not_of(L"0123456789") == ITEM_DIGITS && rest[ITEM_DIGITS] == L'=')
        {
            return NotifyDefault{static_cast<int>(ParseDecimal(rest)),
                                 static_cast<uint32_t>(ParseDecimal(rest.substr(ITEM_DIGITS + 1)))};
        }
    }
    return std::nullopt;
}
