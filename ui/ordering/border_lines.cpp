#include "ui/ordering/border_lines.h"

#include <cwchar>

BorderLines ParseBorderLines(const wchar_t* text)
{
    BorderLines lines;
    for (uint32_t& line : lines)
    {
        line = static_cast<uint32_t>(std::wcstol(text, nullptr, 10));
        if (const wchar_t* comma = std::wcschr(text, L','))
            text = comma + 1;
    }
    return lines;
}

uint32_t FindCrossedLine(const BorderLines& lines, uint32_t level)
{
    if (lines.back() == level)
        return level;
    uint32_t crossed = 0;
    for (size_t i = 0; i + 1 < lines.size(); ++i)
    {
        if (lines[i] > level)
            crossed = lines[i];
    }
    return crossed;
}

uint32_t FindNextLine(const BorderLines& lines, uint32_t level)
{
    uint32_t next = lines.front();
    for (size_t i = 0; i + 1 < lines.size(); ++i)
    {
        if (lines[i] > level)
            next = lines[i + 1];
    }
    return next;
}

const wchar_t* FindLineMode(const BorderLines& lines, uint32_t band)
{
    const wchar_t* mode = L"";
    for (size_t i = 0; i < lines.size(); ++i)
    {
        if (lines[i] == band)
            mode = BORDER_LINE_MODES[i];
    }
    return mode;
}
