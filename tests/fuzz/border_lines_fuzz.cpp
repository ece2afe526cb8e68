/*
 * Parses arbitrary bytes, widened to characters, as border lines; the line found must be in the
 * list, so an empty list fails too.
 */
#include "ui/ordering/border_lines.h"

#include <algorithm>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const BorderLines lines = ParseBorderLines(std::wstring(data, data + size).c_str());
    if (std::ranges::count(lines, FindNextLine(lines, size)) == 0)
        std::abort();
    return 0;
}
