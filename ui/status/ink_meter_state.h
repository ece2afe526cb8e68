#pragma once

#include "ui/framework/custom_control.h"
#include "ui/status/ink_meter.h"

#include <windows.h>
#include <array>

enum class MeterStyle
{
    Blank,
    SingleTank,
    Cartridge,
    Tank,
    ShortTank,
    Bar,
};

enum class MeterIcon
{
    None,
    Warning,
    Error,
};

// What the property codes have left in one meter.
struct InkMeterData
{
    // False, with nothing changed, when the code lacks its block or would reach outside the values.
    bool Apply(WPARAM newCode, const InkMeterParam* param);

    // Disabling also empties the meter.
    void Enable(bool enable);

    int Kind() const { return values[0]; }
    MeterStyle Style() const;
    bool IsGrayed() const;
    int Level() const;
    MeterIcon Icon() const;

    // Whether the code is one of those that show the level as text, room and `showPercent` permitting.
    bool HasPercentText() const;

    bool operator==(const InkMeterData&) const = default;

    std::array<int, METER_VALUE_COUNT> values = {};
    WPARAM code = METER_BLANK;
    bool enabled = true;
    HMODULE module = nullptr;
    int entry = 0;
    int heightPercent = 0;
    bool showPercent = true;
    int commandId = METER_NO_COMMAND;
    bool bottomAlign = false;
    bool showIcon = false;
    bool iconIsError = false;
    COLORREF backColour = CONTROL_BACKGROUND;
    bool opaque = false;
    bool silverBlack = false;
};
