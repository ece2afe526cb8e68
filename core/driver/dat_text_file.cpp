#include "core/driver/dat_text_file.h"

#include <algorithm>

namespace
{

constexpr auto NONE = std::wstring_view::npos;
constexpr wchar_t QUOTE = L'"';
constexpr std::wstring_view WHITE_SPACE = L" \t\n\v\f\r";

// A zero byte ends a line's text as it would end any C string.
constexpr std::string_view TEXT_ENDS(";\0", 2);

wchar_t WidenWithSign(char byte)
{
    return static_cast<uint16_t>(static_cast<int8_t>(byte));
}

wchar_t UpperOf(wchar_t character)
{
    return character >= L'a' && character <= L'z' ? character - L'a' + L'A' : character;
}

std::wstring CollapseDoubledQuotes(std::wstring_view field)
{
    std::wstring result;
    for (size_t i = 0; i < field.size(); ++i)
    {
        result += field[i];
        if (field.substr(i).starts_with(L"\"\""))
            ++i;
    }
    return result;
}

} // namespace

bool CDatTextFile::FindIniSection(std::wstring_view section)
{
    m_buffer.position = 0;
    if (section.empty())
        return false;

    const std::wstring header = L'[' + std::wstring(section) + L']';
    while (const auto line = ReadLine())
    {
        if (EqualNoCase(*line, header))
            return true;
    }
    return false;
}

std::optional<std::wstring> CDatTextFile::GetNextSectionLine(std::wstring_view key)
{
    while (const auto text = ReadLine())
    {
        const std::wstring_view line = *text;
        if (key.empty() || (line.starts_with(L'[') && line.ends_with(L']')))
            break;

        const size_t equals = line.find(L'=');
        if (equals == NONE || !EqualNoCase(Trim(line.substr(0, equals)), key))
            continue;
        if (const std::wstring_view value = Trim(line.substr(equals + 1)); !value.empty())
            return std::wstring(value);
    }
    return std::nullopt;
}

std::wstring CDatTextFile::GetCsvField(std::wstring_view value, size_t index)
{
    for (; index > 0; --index)
        TakeCsvField(value);
    return TakeCsvField(value);
}

std::wstring CDatTextFile::TakeCsvField(std::wstring_view& value)
{
    const size_t closingQuote = value.starts_with(QUOTE) ? value.find(QUOTE, 1) : 0;
    const size_t comma = value.find(L',', closingQuote);
    const std::wstring_view field = value.substr(0, closingQuote == NONE ? 0 : comma);
    value.remove_prefix(comma == NONE ? value.size() : comma + 1);
    return CollapseDoubledQuotes(field);
}

std::wstring_view CDatTextFile::StripQuotes(std::wstring_view text)
{
    const bool quoted = text.size() >= 2 && text.starts_with(QUOTE) && text.ends_with(QUOTE);
    return quoted ? text.substr(1, text.size() - 2) : std::wstring_view();
}

DatValueType CDatTextFile::GetEntryValueType(std::wstring_view value)
{
    const std::wstring upper = ToUpper(Trim(value));
    const bool namesFolder = upper.find(DRIVER_DIR_MACRO) != NONE || upper.find(SYSTEM_DIR_MACRO) != NONE;
    return namesFolder || (upper.starts_with(QUOTE) && upper.ends_with(QUOTE)) ? DAT_STRING : DAT_DWORD;
}

std::wstring_view CDatTextFile::Trim(std::wstring_view text)
{
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    return first == NONE ? std::wstring_view() : text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::wstring CDatTextFile::ToUpper(std::wstring_view text)
{
    std::wstring upper(text);
    std::ranges::transform(upper, upper.begin(), UpperOf);
    return upper;
}

bool CDatTextFile::EqualNoCase(std::wstring_view left, std::wstring_view right)
{
    return std::ranges::equal(left, right, {}, UpperOf, UpperOf);
}

std::optional<std::wstring> CDatTextFile::ReadLine()
{
    const std::string_view content = AsText(m_buffer.content);
    while (m_buffer.position < content.size())
    {
        std::string_view bytes = content.substr(m_buffer.position);
        bytes = bytes.substr(0, bytes.find('\n'));
        m_buffer.position += bytes.size() + 1;
        bytes = bytes.substr(0, bytes.find_first_of(TEXT_ENDS));

        std::wstring line(bytes.size(), L'\0');
        std::ranges::transform(bytes, line.begin(), WidenWithSign);
        if (const std::wstring_view text = Trim(line); !text.empty())
            return std::wstring(text);
    }
    return std::nullopt;
}
