/*
 * Feeds arbitrary bytes to the ASCII status decoder and checks each record it accepts.
 */
#include "comm/status/status_reply.h"
#include "tests/fuzz/status_record_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CStatusBuff record;
    if (ConvertAsciiStatus(record, {data, size}))
        CheckDecodedRecord(record);
    return 0;
}
