#pragma once

// The print counters in a printer's applet record. A counter that the printer does not keep reads as 0.

#include "core/base/bytes.h"

#include <optional>

struct PrintCounters
{
    uint32_t rear = 0;
    uint32_t front = 0;
    std::optional<uint32_t> secondFront; // only in the later layouts
    uint32_t discs = 0;
};

// Whether the counters' places are known for a record of that data id.
bool HasPrintCounters(uint32_t dataId);

// Nothing when they are not, or when the record ends before the last counter.
std::optional<PrintCounters> ReadPrintCounters(ByteSpan record, uint32_t dataId);
