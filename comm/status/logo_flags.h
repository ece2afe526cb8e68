#pragma once

#include <cstdint>

class CTraceScope;

// Sets of inks, and of maintenance boxes, are masks: bit i stands for the model's ink i.
constexpr bool IsFlagged(uint32_t flags, int index)
{
    return flags >> index & 1;
}

// The inks whose cartridges a logo result marks as another maker's or as refilled, among those to which the cartridge
// flags apply.
uint32_t CheckLOGOflagErr(uint32_t logoResult, uint32_t cartridgeFlags);

// The bits of a genuine result that speak of maintenance boxes.
constexpr uint32_t MAINTENANCE_BOX_FLAGS = 5;

// The maintenance boxes, of two, that a status's genuine result marks as not genuine.
uint32_t CheckMainteGenuineErr(uint32_t genuineResult, uint32_t boxFlags = MAINTENANCE_BOX_FLAGS);

void TraceLogoFlag(const CTraceScope& trace, uint32_t flags, int index);
