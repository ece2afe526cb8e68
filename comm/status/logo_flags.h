#pragma once

#include "comm/status/printer_status.h"

#include <cstdint>

// The inks whose cartridges a logo result marks as another maker's or as refilled, among those to which the cartridge
// flags apply: bit i stands for the model's ink i.
uint32_t CheckLOGOflagErr(uint32_t logoResult, uint32_t cartridgeFlags);

// CPrinterStatus::CheckInkStateType for the inks that the status's own logo result marks.
InkStateType GetInkStateType(const CPrinterStatus& status);
