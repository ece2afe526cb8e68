#pragma once

#include "core/base/bytes.h"

#include <optional>
#include <vector>

// The printer data "KO_DISABLE_WMXFUNC", unpacked.
struct FunctionSwitches
{
    bool promotionOff = false;
    bool trayIconOff = false;
    bool orderPopupOff = false;
    bool supportLinkOff = false;
    bool inkOrderButtonOff = false;
    std::vector<int> notifyItemsOff; // item numbers
};

// What the data is too short to hold stays allowed. Nothing for a format version that is not known.
std::optional<FunctionSwitches> ParseFunctionSwitches(ByteSpan data);
