#pragma once

#include "core/base/bytes.h"

#include <optional>
#include <string>
#include <string_view>

// The lines and fields of an install-definition file. Drivers' files are written for the quirks kept here: a ";"
// begins a comment even between quotes, and bytes are widened with their sign instead of by a code page.

enum DatValueType
{
    DAT_STRING = 1, // REG_SZ
    DAT_DWORD = 4,  // REG_DWORD
};

// The words that stand for a folder in a string value.
inline constexpr std::wstring_view DRIVER_DIR_MACRO = L"DRIVERDIR";
inline constexpr std::wstring_view SYSTEM_DIR_MACRO = L"SYSTEMDIR";

class CDatTextFile
{
public:
    explicit CDatTextFile(Bytes content) : m_buffer{std::move(content)} {}

    // Moves to just after the section's header, looking from the top of the file.
    bool FindIniSection(std::wstring_view section);

    // The value of the section's next line with this key; nothing at the end of the section.
    std::optional<std::wstring> GetNextSectionLine(std::wstring_view key);

    // The field of a value, with its quotes and blanks, and doubled quotes made single. Empty past the last field.
    static std::wstring GetCsvField(std::wstring_view value, size_t index);

    // Takes the first field off a value, as GetCsvField gives it.
    static std::wstring TakeCsvField(std::wstring_view& value);

    // What lies between the quotes; empty when the text is not quoted.
    static std::wstring_view StripQuotes(std::wstring_view text);

    static DatValueType GetEntryValueType(std::wstring_view value);

    // The format's ideas of white space and of letter case, both of which know only ASCII.
    static std::wstring_view Trim(std::wstring_view text);
    static std::wstring ToUpper(std::wstring_view text);
    static bool EqualNoCase(std::wstring_view left, std::wstring_view right);

private:
    struct CDatFileBuffer
    {
        Bytes content;
        size_t position = 0;
    };

    // The next line that is not empty once trimmed.
    std::optional<std::wstring> ReadLine();

    CDatFileBuffer m_buffer;
};
