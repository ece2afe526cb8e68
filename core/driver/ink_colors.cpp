/*
 * Turns colour indexes into bits and bit sets into names through one table.
 */
#include "core/driver/ink_colors.h"

#include "core/driver/resource_ids.h"

#include <iterator>

namespace
{
// By colour index, which is also the order of the names.
constexpr uint32_t COLOR_BITS[] = {0x0001, 0x0002, 0x0004, 0x0008, 0x0010, 0x0020,     0x0040, 0x0080,
                                   0x0100, 0x0200, 0x0400, 0x0800, 0x1000, 0x80000000, 0x2000, 0x4000};
} // namespace

uint32_t ColorIndexToCode(int colorIndex)
{
    // The codes do not rise with the index: 12 gives 0x1000, 13 gives 0x80000000 and 14 gives
    // 0x2000.
    return colorIndex >= 0 && colorIndex < std::ssize(COLOR_BITS) ? COLOR_BITS[colorIndex] : 0;
}

CString GetColorCodeNames(uint32_t colorCode)
{
    CString names;
    for (int index = 0; index < std::ssize(COLOR_BITS); ++index)
    {
        // The string ids must run in table order. Code 0x0005 takes the strings of indexes 0 and
        // 2.
        if (colorCode & COLOR_BITS[index])
            AppendInkName(names, LoadResourceString(IDS_INK_COLOR_FIRST + index));
    }
    return names;
}

void AppendInkName(CString& names, const CString& name)
{
    if (!names.IsEmpty())
        names += L'/';
    names += name;
}
