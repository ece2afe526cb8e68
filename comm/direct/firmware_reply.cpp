#include "comm/direct/firmware_reply.h"

namespace
{
using namespace std::string_view_literals;

constexpr size_t VERSION_OFFSET = 6;
} // namespace

FirmwareReply ParseFirmwareReply(ByteSpan reply)
{
    if (AsText(reply).starts_with("vi:\0:NA;\f"sv))
        return {FirmwareReply::NOT_AVAILABLE};
    if (AsText(reply).starts_with("vi:\0:BUSY;\f"sv))
        return {FirmwareReply::BUSY};
    if (reply.size() < FIRMWARE_FRAME_SIZE)
        return {FirmwareReply::TOO_SHORT};
    return {FirmwareReply::VERSION, reply.subspan(VERSION_OFFSET, reply.size() - FIRMWARE_FRAME_SIZE)};
}
