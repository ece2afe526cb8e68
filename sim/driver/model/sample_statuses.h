#pragma once

#include "comm/status/status_numbers.h"

namespace sim
{
// The sample models' real status numbers, beside those of StatusNumber.
enum SampleStatusNumber : int32_t
{
    STATUSNO_READY = 1,
    STATUSNO_PRINTING = 2,
    STATUSNO_BUSY = 3,
    STATUSNO_CLEANING = 4,
    STATUSNO_PAPER_OUT = 5,
    STATUSNO_COVER_OPEN = 7,
    STATUSNO_INK_OUT = 8,
    STATUSNO_CARTRIDGE_MISSING = 9,
    STATUSNO_CARTRIDGE_UNRECOGNIZED = 10,
    STATUSNO_CARTRIDGE_NOT_GENUINE = 11,
    STATUSNO_OTHER_ERROR = 12,
    STATUSNO_TANK_MISSING = 33,
    STATUSNO_TANK_FULL = 34,
    STATUSNO_INK_CHANGE = 35,
    STATUSNO_INK_CHANGE_AT_ONCE = 36,
    STATUSNO_INK_PAD_FULL = 37,
};

// The notification item of a model with maintenance boxes; all others are SimpleStatus numbers.
constexpr int32_t NOTIFY_ITEM_BOX = 501;
// An item that always pops up: the printer waits for an answer that only a pop-up can give.
constexpr int32_t NOTIFY_ITEM_QUESTION = 1;
} // namespace sim
