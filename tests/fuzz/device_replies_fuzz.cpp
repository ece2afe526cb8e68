/*
 * Runs one arbitrary reply through the firmware and applet parsers. The spans they return are
 * checked against the reply's bounds, while the calls whose results are dropped only have to
 * return.
 */
#include "comm/direct/applet_reply.h"
#include "comm/direct/firmware_reply.h"

#include <cstdlib>

namespace
{
// Callers copy these spans out, so each must lie inside the reply.
void CheckInside(ByteSpan part, ByteSpan reply)
{
    // An empty span passes wherever it points, since nothing is copied from it.
    if (!part.empty() && (part.data() < reply.data() || part.data() + part.size() > reply.data() + reply.size()))
        std::abort();
}

// For fields of fixed length: a parser must give the whole field or an empty span, not a shortened
// one.
void CheckWholeOrAbsent(ByteSpan part, size_t size, ByteSpan reply)
{
    CheckInside(part, reply);
    if (!part.empty() && part.size() != size)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ByteSpan reply(data, size);
    CheckInside(ParseFirmwareReply(reply).version, reply);

    const AppletData record = FindReplyData(reply);
    CheckInside(record.rest, reply);
    CheckWholeOrAbsent(ExtractSerial(record, SERIAL_KIND_SHORT), SHORT_SERIAL_LENGTH, reply);
    CheckWholeOrAbsent(ExtractSerial(record, SERIAL_KIND_LONG), LONG_SERIAL_LENGTH, reply);
    IsSerialNumber(reply);

    // A missing record becomes an empty span, which passes.
    for (const size_t lengthOffset : {APPLET_LENGTH_OFFSET, APPLET_SHORT_HEADER_LENGTH_OFFSET})
        CheckInside(ReadAppletRecord(reply, lengthOffset).value_or(ByteSpan()), reply);
    CheckWholeOrAbsent(ReadAppletBlock(reply).value_or(ByteSpan()), APPLET_BLOCK_SIZE, reply);

    uint32_t dataId = 0;
    CheckVersion(dataId, reply, AppletPart::Record);
    ClassifyAppletReply(reply);
    GetMaxBlocks(reply);
    return 0;
}
