#include "comm/status/status_lookup.h"

#include "comm/status/status_reply.h"
#include "tests/comm/status/replies.h"

#include <gtest/gtest.h>

namespace test
{
namespace
{
TEST(StatusMasks, CoverTheProfilesInksAndEightAtMost)
{
    CStatusBuff record;
    ASSERT_TRUE(ConvertAsciiStatus(record, AsciiReply("ST:04;IQ:CI3200RENA3232000000;WR:33,58,71,10,18,20,50;\f")));
    record.m_byInkRemain[5] = INK_LEVEL_FAULTY;
    record.m_byInkRemain[6] = INK_LEVEL_NOT_GENUINE;

    ComputeStatusMasks(record, 10);
    EXPECT_EQ(record.m_qwInkStateMask, 0x01'10'04'00'02'01'00'08u);
    EXPECT_EQ(record.m_qwWarningMask, 0x8000'2005u);
    EXPECT_EQ(record.InkState(6), INK_STATE_NOT_GENUINE);
    EXPECT_EQ(record.InkWarnings(3), INK_WARNING_VERY_LOW);
    EXPECT_EQ(GetInkStateMask(record, 3), 0x01'00'08u);
}

TEST(SelectWarning, PrefersTheMostUrgentThatTheTableKnows)
{
    const Bytes warnings = {0x55, 0x11, 0x31, 0x41, 0x22, 0x21, 0x71};
    const StatusCodeRow table[] = {{.warning = 0x11}, {.warning = 0x41}, {.warning = 0x21}};
    EXPECT_EQ(SelectWarning(warnings, {}), 0x71);
    EXPECT_EQ(SelectWarning(warnings, table), 0x21);
    EXPECT_EQ(SelectWarning(warnings, std::span(table).first(2)), 0x41);
    EXPECT_EQ(SelectWarning(Bytes{0x55, 0x31}, table), 0x55);
    EXPECT_EQ(SelectWarning({}, table), 0);
}

TEST(MatchStatusCode, ComparesColumnsAndTheErrorsOwnCondition)
{
    struct Case
    {
        StatusCodeRow row;
        Bytes field;
        bool matches;
    };
    const Case cases[] = {
        {{.status = 0x0104}, {0x04, 0x10}, true},
        {{.status = 0x03}, {0x04}, false},
        {{.warning = NO_WARNING}, {0x04}, true},
        {{.warning = NO_WARNING}, {0x04, 0xFF}, false},
        {{.warning = 0x00}, {0x04}, false},
        {{.warning = 0x10}, {0x04, 0x10}, true},
        {{.detail = 7}, {0x17, 7}, true},
        {{.detail = 7}, {0x17, 8}, false},
        {{.paperPath = 0x70102}, {0x06, 1, 2}, true},
        {{.paperPath = 0x0101}, {0x06, 1, 2}, false},
        {{.error = 0x06, .condition1 = 0x81}, {0x35, 0x81}, true},
        {{.error = 0x04, .condition1 = 0x81}, {0x35, 0x80}, false},
        {{.error = 0x04, .condition1 = 0x81, .condition2 = 1}, {0x35, 0x81}, false},
        {{.error = 0x05, .condition1 = 0x01}, {0x0F, 3, 11, 0, 0}, true},
        {{.error = 0x05, .condition1 = 0x01}, {0x0F, 3, 11, 0, 50}, false},
        {{.error = 0x05, .condition1 = 0xE0}, {0x0F, 3, 11, 0, 50}, true},
        {{.error = 0x05, .condition2 = 0x01}, {0x0F, 3, 11, 0, 50}, true}, // the fifth ink was not reported
        {{.error = 0x22, .condition1 = 7}, {0x0D, 'r'}, true},
        {{.error = 0x22, .condition1 = 7}, {0x0D, 'n', 'r'}, false},
        {{.error = 0x2D, .condition1 = 6}, {0x0D, 'i'}, true},
        {{.error = 0x4A, .condition1 = 10}, {0x37, 2, 2, 0, 1, 3}, true},
        {{.error = 0x4A, .condition1 = 11}, {0x37, 2, 2, 0, 1, 3}, false},
        {{.error = 0x10, .condition1 = 13}, {0x37, 2, 2, 0, 1, 3}, true},
        {{.error = 0x10, .condition1 = 13}, {0x37, 2}, false},
        {{.error = 0x02, .condition1 = 99}, {0x04}, true},
    };
    constexpr CartColorRow CARTRIDGES[] = {{11, 0}};
    for (const Case& c : cases)
    {
        Bytes reply = BinaryReply({{0x01, 0x04}, {0x02, static_cast<uint8_t>(c.row.error)}, c.field});
        CStatusBuff record;
        ASSERT_TRUE(ConvertBinaryStatus(record, reply, {CARTRIDGES}));
        const RowMatch match =
            MatchStatusCode(c.row, record, SelectWarning(record.Warnings(), {}), GetInkStateMask(record, 6));
        EXPECT_EQ(match != RowMatch::None, c.matches) << "case " << &c - cases;
    }
}
} // namespace
} // namespace test
