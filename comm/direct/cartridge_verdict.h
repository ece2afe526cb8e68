#pragma once

#include "comm/direct/get_printer_status.h"

#include <optional>

// What a status that was read directly says about the printer's cartridges.
struct CartridgeVerdict
{
    uint32_t flaggedInks;   // Bit i is set when the cartridge of the model's ink i is not genuine.
    uint32_t genuineResult; // The status record's field, which speaks of the maintenance boxes.

    bool IsAllGenuine() const;
};

// Nothing when the cartridges cannot be judged. Blocks while the chips of an older model are read, whose status does
// not tell. Ink levels above 100 are corrected in `status` itself.
std::optional<CartridgeVerdict> JudgeCartridges(LPCWSTR printerName, HANDLE printer, const CGetPrinterStatus& reader,
                                                std::span<uint8_t> status);
