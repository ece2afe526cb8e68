#pragma once

#include <array>
#include <cstdint>

// The four ink levels, in percent and falling, at which an ordering pop-up is due.
using BorderLines = std::array<uint32_t, 4>;
constexpr BorderLines DEFAULT_BORDER_LINES = {20, 10, 5, 0};

// What the ordering program calls the pop-up at each line, whatever level the line stands at.
constexpr std::array<const wchar_t*, 4> BORDER_LINE_MODES = {L"AUTO20", L"AUTO10", L"AUTO05", L"AUTO00"};

// Reads decimal numbers between commas. Anything else counts as 0, and the last number stands in for missing ones.
BorderLines ParseBorderLines(const wchar_t* text);

// The lowest line that the level has fallen below; the last line counts only when the level is on it. Else 0.
uint32_t FindCrossedLine(const BorderLines& lines, uint32_t level);

// The highest line that the level has yet to fall below, or the last one.
uint32_t FindNextLine(const BorderLines& lines, uint32_t level);

// The mode of the last line that equals the band; empty when none does.
const wchar_t* FindLineMode(const BorderLines& lines, uint32_t band);
