#include "core/base/bytes.h"

#include <gtest/gtest.h>

TEST(ByteReader, AnInnerLengthIsCheckedAgainstItsOwnContainer)
{
    const Bytes bytes = {2, 0x34, 0x12, 0xAB, 0xCD, 9, 1};
    ByteReader reply(bytes);

    ByteReader field = reply.Take(reply.U8());
    EXPECT_EQ(field.U16(), 0x1234);
    EXPECT_EQ(field.U8(), 0);
    EXPECT_FALSE(field.Ok());

    EXPECT_EQ(reply.BigEndianU16(), 0xABCD);
    EXPECT_TRUE(reply.Ok());
    EXPECT_FALSE(reply.Take(reply.U8()).Ok());
    EXPECT_FALSE(reply.Ok());
    EXPECT_TRUE(reply.AtEnd());
}
