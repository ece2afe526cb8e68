/*
 * Builds small bitmaps in memory and checks that ParseDib finds where the header and colours end
 * and the pixels begin, and that it refuses sizes that cannot be right.
 */
#include "ui/framework/dib.h"

#include <windows.h>
#include <gtest/gtest.h>

namespace
{
TEST(Dib, FindsTheBitsAndRefusesOneByteLess)
{
    // Rows are padded to four bytes: 33 one-bit pixels take 8, so two rows take 16, behind 40 + 2
    // * 4 bytes. The last case is a 12-byte core header, its 16-bit fields packed by MAKELONG,
    // with 16 three-byte colours: 12 + 48 = 60.
    const struct
    {
        BITMAPINFOHEADER header;
        size_t infoSize, bitsSize;
    } cases[] = {
        {{40, 33, 2, 1, 1}, 48, 16},
        {{40, 3, 2, 1, 8}, 1064, 8},
        {{.biSize = 40, .biWidth = 3, .biHeight = 2, .biBitCount = 8, .biClrUsed = 5}, 60, 8},
        {{40, 3, 2, 1, 8, BI_RLE8, 6}, 1064, 6},
        {{40, 3, 2, 1, 16}, 40, 16},
        {{40, 3, 2, 1, 16, BI_BITFIELDS}, 52, 16},
        {{108, 3, 2, 1, 32, BI_BITFIELDS}, 108, 24},
        {{40, 3, -2, 1, 24}, 40, 24},
        {{12, MAKELONG(3, 2), MAKELONG(1, 4)}, 60, 8},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        Bytes bytes = ToBytes(AsBytes(&c.header, sizeof c.header));
        bytes.resize(c.infoSize + c.bitsSize);
        const std::optional<Dib> dib = ParseDib(bytes);
        ASSERT_TRUE(dib);
        EXPECT_EQ(dib->height, 2);
        EXPECT_EQ(dib->bits.data(), &bytes[c.infoSize]);
        EXPECT_EQ(dib->bits.size(), c.bitsSize);
        bytes.pop_back();
        EXPECT_FALSE(ParseDib(bytes));
    }
}

TEST(Dib, RefusesSizesThatWrapAroundOrMakeNoSense)
{
    // In 32 bits both 0x10000 * 0x10000 * 4 and 0x40000000 * 4 come to 0.
    const BITMAPINFOHEADER headers[] = {
        {40, 0x10000, 0x10000, 1, 32},
        {40, 0x40000000, 1, 1, 32},
        {.biSize = 40, .biWidth = 1, .biHeight = 1, .biBitCount = 8, .biClrUsed = 0x40000000},
        {0xFFFFFFFC, 1, 1, 1, 24},
        {20, 1, 1, 1, 24},
        {40, -1, 1, 1, 24},
        {40, 1, 1, 1, 7},
        {40, 1, 1, 1, 24, BI_PNG, 4},
    };
    for (const BITMAPINFOHEADER& header : headers)
    {
        Bytes bytes = ToBytes(AsBytes(&header, sizeof header));
        // Large enough for a sound 1 by 1 picture, so a short buffer is not the cause of those
        // refusals.
        bytes.resize(2000);
        EXPECT_FALSE(ParseDib(bytes)) << &header - headers;
    }
}
} // namespace
