/*
 * Feeds arbitrary bytes to the binary status decoder, with a fixed cartridge table and all three
 * flags on, and checks each accepted record.
 */
#include "comm/status/status_reply.h"
#include "tests/fuzz/status_record_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static constexpr CartColorRow CARTRIDGES[] = {{11, 0}, {3, 1}, {4, 2}, {1, 0}};
    Bytes reply(data, data + size);
    CStatusBuff record;
    if (ConvertBinaryStatus(record, reply, {CARTRIDGES, true, true, true}))
        CheckDecodedRecord(record);
    return 0;
}
