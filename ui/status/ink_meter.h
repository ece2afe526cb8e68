#pragma once

#include <windows.h>
#include <cstdint>

// The control that shows the level of an ink tank, a cartridge or a maintenance box.
constexpr char INK_METER_CLASS[] = "KOInkMeterLIB";

// wParam is an InkMeterCode, lParam an InkMeterParam (or null for a code that reads nothing).
// A code whose block is missing, or whose kind or entry lies outside the values, changes nothing.
constexpr UINT WM_INK_METER = WM_USER;

// The last code decides what the meter draws. The per-model tables hold these numbers.
enum InkMeterCode : uint32_t
{
    // A narrow black tank that shows values[1].
    METER_SINGLE_SETUP = 0,
    METER_SINGLE_LEVEL = 1,
    METER_SINGLE_WARNING = 2,
    METER_SINGLE_ERROR = 3,
    METER_SINGLE_GRAYED = 19,

    // A cartridge of several colours that shows the lowest of values[2] and up.
    METER_CARTRIDGE_SETUP = 5,
    METER_CARTRIDGE_LEVEL = 6,
    METER_CARTRIDGE_WARNING = 7,
    METER_CARTRIDGE_ERROR = 8,
    METER_CARTRIDGE_GRAYED = 20,

    // A tank that shows values[kind].
    METER_TANK_SETUP = 9,
    METER_TANK_LEVEL = 10,
    METER_TANK_WARNING = 11,
    METER_TANK_ERROR = 12,

    // A tank of a chosen height that shows values[entry].
    METER_SHORT_TANK_SETUP = 13,
    METER_SHORT_TANK_LEVEL = 14,
    METER_SHORT_TANK_WARNING = 15,
    METER_SHORT_TANK_ERROR = 16,
    METER_SHORT_TANK_GRAYED = 18,

    // A flat bar that shows values[entry].
    METER_BAR_SETUP = 28,
    METER_BAR_LEVEL = 29,
    METER_BAR_WARNING = 30,
    METER_BAR_ERROR = 31,
    METER_BAR_CHECKERED = 32,
    METER_BAR_GRAYED = 33,

    // These leave the meter blank until one of the codes above follows, as does any unnamed code.
    METER_BLANK = 4,
    METER_HIDE_PERCENT = 17,
    METER_SET_BACKGROUND = 26, // values[0] is the colour; the meter is no longer transparent
    METER_SILVER_BLACK = 27,   // a greyed short tank draws black ink as silver
};

// The colour of a tank or bar.
enum InkMeterKind : int32_t
{
    METER_KIND_BLACK = 1,
    METER_KIND_CYAN,
    METER_KIND_MAGENTA,
    METER_KIND_YELLOW,
    METER_KIND_LIGHT_CYAN,
    METER_KIND_LIGHT_MAGENTA,
    METER_KIND_DARK_YELLOW,
    METER_KIND_GRAY,
    METER_KIND_RED,
    METER_KIND_BLUE,
    METER_KIND_LIGHT_GRAY,
    METER_KIND_SILVER,
    METER_KIND_ORANGE,
    METER_KIND_GREEN,
    METER_KIND_MAINTENANCE_BOX,
};

// What the kind means to a cartridge: its colours from left to right.
enum InkMeterCartridge : int32_t
{
    METER_CARTRIDGE_C_LC = 2,
    METER_CARTRIDGE_M_LM,
    METER_CARTRIDGE_C_M_Y,
    METER_CARTRIDGE_C_Y_K_M,
    METER_CARTRIDGE_C_LC_M_LM_Y,
    METER_CARTRIDGE_C_LC_M_LM_DY_Y,
    METER_CARTRIDGE_K_M_C_Y,
};

constexpr int METER_VALUE_COUNT = 64;
constexpr int32_t METER_NO_COMMAND = -1;

struct InkMeterParam
{
    // [0] is the kind, the rest are levels in percent. The set-up codes of the single tank, the cartridge and the
    // tank take the module from [1].
    int32_t values[METER_VALUE_COUNT];

    // Read by the set-up codes of the short tank and the bar.
    HMODULE module; // holds the icons
    int32_t entry;
    int32_t heightPercent;

    // Those two set-up codes: A aligns the tank at the bottom, B is the WM_COMMAND id of a click.
    // Their warning codes: A shows the percentage. The greyed codes: A shows an icon, B makes it the error icon.
    int32_t paramA;
    int32_t paramB;
};
static_assert(sizeof(InkMeterParam) == 276);

// Registers the ink meter and the track bar for the templates of that module. Always true.
bool RegisterMeterClasses(HMODULE module);

// Undoes one registration. The classes go with the last, provided that their windows are gone.
void UnregisterMeterClasses(HMODULE module);
