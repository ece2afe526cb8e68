#pragma once

#include <cstdint>

// The real status numbers to which the library itself gives a meaning. A model's tables may have any others.
enum StatusNumber : int32_t
{
    STATUSNO_UNKNOWN = -1,
    STATUSNO_NONE = 0, // nothing is forced, or no row of the status-code table matches
    STATUSNO_PAPER_JAM = 6,
    STATUSNO_FATAL_ERROR = 14,
    STATUSNO_OTHER_PRINTER = 16, // another model answers, or another program holds the printer
    STATUSNO_INITIAL_SETUP = 19,
    STATUSNO_INK_LOW = 20,
    STATUSNO_COMM_ERROR = 21,
    STATUSNO_GET_STATUS_ERROR = 22,
    STATUSNO_BOX_FULL = 31,
    STATUSNO_BOX_NEARLY_FULL = 32,
    STATUSNO_OFFLINE = 59,
    STATUSNO_BLACK_PRINT_MODE = 66,
    STATUSNO_CONTINUE_ER16 = 71, // these three wait for a button on the printer
    STATUSNO_PAUSED = 72,
    STATUSNO_WRONG_PRINTER = 73, // another queue of the same driver answers
    STATUSNO_CONTINUE_ER27 = 83,
    STATUSNO_CONTINUE_ER28 = 84,
    STATUSNO_NEVER_FORCED = 89, // no forced number replaces it
    STATUSNO_BOX_MISSING = 97,
    STATUSNO_BOX2_FULL = 98,
    STATUSNO_BOX2_MISSING = 99,
    STATUSNO_INITIAL_FILL = 103,
    STATUSNO_SEARCHING = 1000,
};

// The simple status numbers. They also serve as notification items.
enum SimpleStatus : int32_t
{
    SIMPLE_STATUS_NORMAL = 0,
    SIMPLE_STATUS_INK_LOW = 9,
    SIMPLE_STATUS_COMM_ERROR = 11,
    SIMPLE_STATUS_ERROR = 12,
    SIMPLE_STATUS_WARNING = 13,
    SIMPLE_STATUS_NOT_READY = 15,
    SIMPLE_STATUS_SERVICE = 16,
};

// The printer goes on printing with these.
constexpr bool IsSupplyWarning(int realStatus)
{
    return realStatus == STATUSNO_INK_LOW || realStatus == STATUSNO_BOX_NEARLY_FULL;
}

constexpr bool IsCommunicationError(int realStatus)
{
    return realStatus == STATUSNO_COMM_ERROR || realStatus == STATUSNO_GET_STATUS_ERROR ||
           realStatus == STATUSNO_WRONG_PRINTER;
}
