#pragma once

#include "ui/status/ink_meter.h"

#include <windows.h>

#include <cstdint>

// A view's parameter block, and the way to the meters of its window. What one code leaves in the block, the next one
// finds there.
struct MeterSender : InkMeterParam
{
    MeterSender() : InkMeterParam{} {}

    void Send(int meterId, uint32_t code) const;
    void SendWithoutBlock(int meterId, uint32_t code) const;
    void SendWithParams(int meterId, uint32_t code, int32_t newParamA, int32_t newParamB);

    // The model's code for "greyed out": with the block as it is, without an icon, and with these icon flags.
    void SendGrayOut(int meterId) const;
    void GrayOutPlain(int meterId);
    void GrayOutWithIcon(int meterId, bool showIcon, bool iconIsError);

    // Makes the meter opaque on white, and readies the block for the set-up code that has to follow.
    void PrepareSetup(int meterId, int32_t kind, int32_t newEntry, int32_t newHeightPercent);

    // All levels become 0.
    void ResetValues(int32_t count);

    HWND window = nullptr;
};

constexpr int32_t FULL_PERCENT = 100;
