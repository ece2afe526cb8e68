/*
 * Checks two lookups in the ink tables, one by exact package code and one by color index in a raw
 * byte table.
 */
#include "ui/ordering/ink_table.h"

#include <gtest/gtest.h>

namespace
{
TEST(InkTable, ColorCodesAreExact)
{
    EXPECT_EQ(FindPackageColor(L"CL")->index, 99);
    EXPECT_EQ(FindPackageColor(L"CLR")->bitmapId, 31222);
    EXPECT_EQ(FindPackageColor(L"OR")->index, 11);
    EXPECT_EQ(FindPackageColor(L"OR")->bitmapId, 31221);
    EXPECT_FALSE(FindPackageColor(L"c"));
}

TEST(InkTable, ColorWithoutAWholeRowBeforeTheEndTakesTheFirst)
{
    // A row is three little-endian words, the color index first and the bitmap id second, and
    // index 0xFFFF ends the table. A match behind the end or in a cut row does not count, so the
    // first whole row serves.
    const struct
    {
        const char* what;
        Bytes table;
        std::optional<int> bitmap;
    } cases[] = {
        {"listed", {0, 0, 10, 0, 1, 0, 5, 0, 11, 0, 2, 0, 0xFF, 0xFF, 0, 0, 0, 0}, 11},
        {"behind the end", {0, 0, 10, 0, 1, 0, 0xFF, 0xFF, 0, 0, 0, 0, 5, 0, 11, 0, 2, 0}, 10},
        {"in a cut row", {0, 0, 10, 0, 1, 0, 5, 0, 11, 0, 2}, 10},
        {"only an end row", {0xFF, 0xFF, 12, 0, 0, 0}, 12},
        {"no whole row", {5, 0, 11, 0, 2}, std::nullopt},
    };
    for (const auto& [what, table, bitmap] : cases)
    {
        const std::optional<InkTableChoice> choice = SelectInkTableRow(table, 5);
        EXPECT_EQ(choice ? std::optional<int>(choice->row.wBmpId) : std::nullopt, bitmap) << what;
    }
}
} // namespace
