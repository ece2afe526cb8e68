// The print counters in an applet record: the first byte picks the record's data id, the rest is the record.

#include "comm/direct/print_counters.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint32_t dataId = data[0] % 16;
    const ByteSpan record(data + 1, size - 1);
    const std::optional<PrintCounters> counters = ReadPrintCounters(record, dataId);

    // A record too short for its last counter, or of an unknown layout, gives nothing.
    if (counters && !HasPrintCounters(dataId))
        std::abort();
    if (!counters && HasPrintCounters(dataId) && record.size() >= 36)
        std::abort();
    if (counters && counters->discs > 0xFFFF)
        std::abort();
    return 0;
}
