#include "core/base/two_digits.h"

#include <gtest/gtest.h>

TEST(TwoDigits, BothMustBelongToTheBase)
{
    EXPECT_EQ(ParseTwoDigits(L"4F", 16), 79);
    EXPECT_EQ(ParseTwoDigits(L"fa0", 16), 250);
    EXPECT_EQ(ParseTwoDigits(L"09", 10), 9);
    for (const auto& [text, base] : {std::pair{L"4G", 16}, {L"A1", 10}, {L"4", 10}, {L" 4", 10}, {L"17", 8}})
        EXPECT_EQ(ParseTwoDigits(text, base), std::nullopt) << text;
}
