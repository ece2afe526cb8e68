#pragma once

// Which texts name the paper that a status record speaks of.

#include "comm/status/status_record.h"

#include <optional>

// The resource strings for "%paperpath%" and "%papersource%".
struct PaperPlaceTexts
{
    uint32_t path;
    uint32_t source;
};

PaperPlaceTexts ChoosePaperPlaceTexts(const CStatusBuff& record, int paperPathInfoType);

// The number under which the driver knows the printer's paper size code.
std::optional<uint32_t> FindPaperSizeNumber(uint8_t sizeCode, int countryId);
