#pragma once

// What the sample printers say about themselves. The tables of the per-model libraries give these codes their meaning.

#include <cstdint>

namespace sim
{
enum StatusCode : uint8_t
{
    STATUS_ERROR = 0x00, // the error code tells which
    STATUS_BUSY = 0x02,
    STATUS_PRINTING = 0x03,
    STATUS_IDLE = 0x04,
    STATUS_CLEANING = 0x07,
    STATUS_SETUP = 0x08,
    STATUS_INITIAL_FILL = 0x09,
    STATUS_UPDATING = 0x0A,
};

// Windows has taken the prefix ERROR_.
enum ErrorCode : uint8_t
{
    FAULT_FATAL = 0x00,
    FAULT_INTERFACE = 0x01, // the printer serves another connection
    FAULT_COVER_OPEN = 0x02,
    FAULT_PAPER_JAM = 0x04,
    FAULT_INK_OUT = 0x05, // the ink levels tell which cartridge, and what is wrong with it
    FAULT_PAPER_OUT = 0x06,
    FAULT_BOX2 = 0x10, // the second maintenance box, or the ink pad of a printer without boxes
    FAULT_PAPER_SIZE = 0x16,
    FAULT_COLOR_INK_OUT = 0x1A, // printing in black is still possible
    FAULT_TANK = 0x22,          // the tank's level letter tells what is wrong with it
    FAULT_PAPER_TYPE = 0x27,
    FAULT_OUTPUT_TRAY = 0x28,
    FAULT_INK_CHANGE = 0x30,
    FAULT_INK_CHANGE_DUE = 0x31,
    FAULT_BOX1 = 0x4A, // the box's state tells full (not 0) from missing
};

enum WarningCode : uint8_t
{
    WARNING_INK_LOW = 0x10, // plus the ink's position
    WARNING_BOX1_NEARLY_FULL = 0x20,
    WARNING_BOX2_NEARLY_FULL = 0x22,
};

// The paper path that the printer waits for.
enum PaperPath : uint16_t
{
    PATH_SHEET_FEEDER = 0x0100,
    PATH_DISC_TRAY = 0x0200,
};

// Sent in place of a percentage.
enum InkLevel : uint8_t
{
    LEVEL_MISSING = 'n',
    LEVEL_REPLACE = 'r',
    LEVEL_WRONG = 'w',
    LEVEL_UNRECOGNIZED = 'i',
    LEVEL_NOT_GENUINE = 'g',
    LEVEL_FAULTY = 'f',
};

// In the order of the ink positions; the four-ink printer has the first four.
enum InkColor : uint8_t
{
    COLOR_BLACK,
    COLOR_CYAN,
    COLOR_MAGENTA,
    COLOR_YELLOW,
    COLOR_LIGHT_CYAN,
    COLOR_LIGHT_MAGENTA,
};

// The code of the cartridge that holds a colour.
constexpr uint8_t CartridgeCode(InkColor color)
{
    constexpr uint8_t CODES[] = {11, 3, 4, 5, 6, 7};
    return CODES[color];
}

// Bits of the logo result, by ink position.
constexpr uint32_t ThirdPartyBit(int ink)
{
    return 1u << ink;
}

constexpr uint32_t RefilledBit(int ink)
{
    return 0x10000u << ink;
}

// The logo text in the chip of the maker's own cartridges.
constexpr char GENUINE_LOGO[] = "KOLVE";
} // namespace sim
