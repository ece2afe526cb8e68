#include "comm/transport/device_command.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace
{
TEST(DeviceCommand, RepliesAreKnownByHowTheyBeginInEitherLetterCase)
{
    const struct
    {
        std::string reply;
        std::string_view start;
        bool begins;
    } cases[] = {
        {"rs:01:OK;\f", REPLY_STOP_DONE, true},
        {"RS:01:ok;\f", REPLY_STOP_DONE, true},
        {"rs:02:OK;\f", REPLY_STOP_DONE, false},
        {"rs:01", REPLY_STOP_DONE, false},
        {"rs\0:01:"s, REPLY_STOP_DONE, false},
        {"pe:01:OK;\f", REPLY_INK_RETURN_DONE, true},
        {"pj:01:OK;\f", REPLY_DISCHARGE_PAPER_DONE, true},
        {"pe:01:OK;\f", REPLY_DISCHARGE_PAPER_DONE, false},
        {"rj:OK;\f", REPLY_JOB_RESET_DONE, true},
        {"rj:na;\f", REPLY_JOB_RESET_NOT_AVAILABLE, true},
        {"RJ:BUSY;\f", REPLY_JOB_RESET_BUSY, true},
        {"", REPLY_JOB_RESET_DONE, false},
    };
    for (const auto& [reply, start, begins] : cases)
    {
        SCOPED_TRACE(reply + " / " + std::string(start));
        EXPECT_EQ(ReplyBeginsWith(AsBytes(reply), start), begins);
    }
}
} // namespace
