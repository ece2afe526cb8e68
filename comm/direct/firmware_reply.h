#pragma once

#include "core/base/bytes.h"

// The reply to the device command "vi".
struct FirmwareReply
{
    enum
    {
        VERSION,
        NOT_AVAILABLE,
        BUSY,
        TOO_SHORT,
    } answer;
    ByteSpan version; // Points into the reply, and may be empty.
};

// What stands before and after the version in a reply.
constexpr size_t FIRMWARE_FRAME_SIZE = 8;

FirmwareReply ParseFirmwareReply(ByteSpan reply);
