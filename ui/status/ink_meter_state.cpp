/*
 * Keeps the state of one ink meter and turns each incoming code into a new state. Apply looks the
 * code up in a table of styles and actions, takes over the properties it carries and then writes
 * the levels, all on a copy that replaces the state if its slots are valid. The painting code
 * reads the result through Style, Level, Icon and HasPercentText, which derive their answers from
 * the last code and the stored values. Slot 0 of the values holds the kind, the later slots hold
 * levels.
 */
#include "ui/status/ink_meter_state.h"

#include <algorithm>

namespace
{
constexpr int SINGLE_LEVEL = 1;
constexpr int FIRST_SEGMENT = 2;
constexpr int LIGHT_SEGMENT_OFFSET = 3; // from an ink to its light companion
constexpr int WARNING_LEVEL = 5;
constexpr int FULL = 100;

enum class Action
{
    None,
    Setup,
    Level,
    Warning,
    Error,
    Grayed,
};

// Splits a code into the style it draws and what it does, so that the rest of the code can test
// these two instead of long lists of codes.
struct DrawingCode
{
    InkMeterCode code;
    MeterStyle style;
    Action action;
};

constexpr DrawingCode DRAWING_CODES[] = {
    {METER_SINGLE_SETUP, MeterStyle::SingleTank, Action::Setup},
    {METER_SINGLE_LEVEL, MeterStyle::SingleTank, Action::Level},
    {METER_SINGLE_WARNING, MeterStyle::SingleTank, Action::Warning},
    {METER_SINGLE_ERROR, MeterStyle::SingleTank, Action::Error},
    {METER_SINGLE_GRAYED, MeterStyle::SingleTank, Action::Grayed},
    {METER_CARTRIDGE_SETUP, MeterStyle::Cartridge, Action::Setup},
    {METER_CARTRIDGE_LEVEL, MeterStyle::Cartridge, Action::Level},
    {METER_CARTRIDGE_WARNING, MeterStyle::Cartridge, Action::Warning},
    {METER_CARTRIDGE_ERROR, MeterStyle::Cartridge, Action::Error},
    {METER_CARTRIDGE_GRAYED, MeterStyle::Cartridge, Action::Grayed},
    {METER_TANK_SETUP, MeterStyle::Tank, Action::Setup},
    {METER_TANK_LEVEL, MeterStyle::Tank, Action::Level},
    {METER_TANK_WARNING, MeterStyle::Tank, Action::Warning},
    {METER_TANK_ERROR, MeterStyle::Tank, Action::Error},
    {METER_SHORT_TANK_SETUP, MeterStyle::ShortTank, Action::Setup},
    {METER_SHORT_TANK_LEVEL, MeterStyle::ShortTank, Action::Level},
    {METER_SHORT_TANK_WARNING, MeterStyle::ShortTank, Action::Warning},
    {METER_SHORT_TANK_ERROR, MeterStyle::ShortTank, Action::Error},
    {METER_SHORT_TANK_GRAYED, MeterStyle::ShortTank, Action::Grayed},
    {METER_BAR_SETUP, MeterStyle::Bar, Action::Setup},
    {METER_BAR_LEVEL, MeterStyle::Bar, Action::Level},
    {METER_BAR_WARNING, MeterStyle::Bar, Action::Warning},
    {METER_BAR_ERROR, MeterStyle::Bar, Action::Error},
    {METER_BAR_CHECKERED, MeterStyle::Bar, Action::Grayed},
    {METER_BAR_GRAYED, MeterStyle::Bar, Action::Grayed},
};

// A code that is not in the table, such as one that just sets a property, comes out as Blank
// without an action. The meter's style is therefore Blank from such a code until the next drawing
// code.
DrawingCode Describe(WPARAM code)
{
    const auto* found = std::ranges::find(DRAWING_CODES, code, &DrawingCode::code);
    return found != std::end(DRAWING_CODES) ? *found : DrawingCode{METER_BLANK, MeterStyle::Blank, Action::None};
}

// Whether Apply needs the caller's block. Error codes and METER_SINGLE_WARNING have fixed levels,
// and of the codes without an action METER_SET_BACKGROUND alone carries data.
bool ReadsBlock(WPARAM code)
{
    const Action action = Describe(code).action;
    if (action == Action::None)
        return code == METER_SET_BACKGROUND;
    return action != Action::Error && code != METER_SINGLE_WARNING;
}

bool IsByEntry(MeterStyle style)
{
    return style == MeterStyle::ShortTank || style == MeterStyle::Bar;
}

bool HasTwoSegments(int kind)
{
    return kind == METER_CARTRIDGE_C_LC || kind == METER_CARTRIDGE_M_LM;
}

struct Slots
{
    int first;
    int last;

    bool AreValid() const { return first >= 0 && last < METER_VALUE_COUNT; }
};

// The values whose lowest is the meter's level.
Slots ShownSlots(const InkMeterData& meter)
{
    constexpr int LAST_OF_FOUR_SEGMENTS = 5;
    const MeterStyle style = meter.Style();
    const int kind = meter.Kind();
    if (IsByEntry(style))
        return {meter.entry, meter.entry};
    if (style == MeterStyle::Tank)
        return {kind, kind};
    if (style != MeterStyle::Cartridge)
        return {SINGLE_LEVEL, SINGLE_LEVEL};
    // For a cartridge the kind's number is also its last slot, except for METER_CARTRIDGE_K_M_C_Y,
    // which ends at slot 5. The maximum keeps the range from being empty when the kind is below 2,
    // as Level needs at least one value.
    return {FIRST_SEGMENT, kind == METER_CARTRIDGE_K_M_C_Y ? LAST_OF_FOUR_SEGMENTS : std::max(kind, FIRST_SEGMENT)};
}

// The values that a drawing code sets.
Slots WrittenSlots(const InkMeterData& meter, Action action)
{
    constexpr int LAST_OF_FIVE_SEGMENTS = 6;
    constexpr int LAST_OF_SIX_SEGMENTS = 7;
    if (meter.Style() != MeterStyle::Cartridge)
        return ShownSlots(meter);
    // Setup clears slots 2 to 7 whatever the kind, so no level of an earlier cartridge stays
    // behind.
    const bool six = action == Action::Setup || meter.Kind() == METER_CARTRIDGE_C_LC_M_LM_DY_Y;
    return {FIRST_SEGMENT, six ? LAST_OF_SIX_SEGMENTS : LAST_OF_FIVE_SEGMENTS};
}

void SetUp(InkMeterData& meter, const InkMeterParam& param)
{
    meter.values[0] = param.values[0];
    // The style already follows the new code here, because Apply stores the code before it takes
    // the properties. Styles with an entry get their module and layout from named fields, the
    // others get the module from the second value.
    if (!IsByEntry(meter.Style()))
    {
        meter.module = reinterpret_cast<HMODULE>(param.values[1]);
        return;
    }
    meter.module = param.module;
    meter.entry = param.entry;
    meter.heightPercent = param.heightPercent;
    meter.bottomAlign = param.paramA != 0;
    meter.commandId = param.paramB;
}

void TakeProperties(InkMeterData& meter, Action action, const InkMeterParam& param)
{
    if (action == Action::Setup)
        SetUp(meter, param);
    // The other styles' warnings leave showPercent as it was.
    if (action == Action::Warning && IsByEntry(meter.Style()))
        meter.showPercent = param.paramA != 0;
    if (action == Action::Grayed)
    {
        // Icon reads these two flags while the meter is greyed, since a greyed code does not
        // itself tell a warning from an error.
        meter.showIcon = param.paramA != 0;
        meter.iconIsError = param.paramB != 0;
    }

    switch (meter.code)
    {
    case METER_BAR_GRAYED:
        meter.values[SINGLE_LEVEL] = std::clamp(param.values[SINGLE_LEVEL], 0, FULL);
        meter.showPercent = false;
        break;
    case METER_HIDE_PERCENT:
        meter.showPercent = false;
        break;
    case METER_SET_BACKGROUND:
        meter.backColour = param.values[0];
        meter.opaque = true;
        break;
    case METER_SILVER_BLACK:
        meter.silverBlack = true;
        break;
    }
}

// The level that goes into a slot: 0 after setup or an error, a fixed 5 for a warning without
// percentage text, otherwise the given value limited to 0 to 100, so 130 becomes 100.
int NewLevel(const InkMeterData& meter, Action action, int given)
{
    if (action == Action::Setup || action == Action::Error)
        return 0;
    if (action == Action::Warning && !meter.HasPercentText())
        return WARNING_LEVEL;
    return std::clamp(given, 0, FULL);
}
} // namespace

bool InkMeterData::Apply(WPARAM newCode, const InkMeterParam* param)
{
    static const InkMeterParam NO_BLOCK = {};
    // A block that the code does not use is ignored, even if the caller passes one; a null pointer
    // is refused below for the codes that need it.
    if (!ReadsBlock(newCode))
        param = &NO_BLOCK;
    if (!param)
        return false;

    // Working on a copy means that a refusal further down leaves the meter unchanged.
    InkMeterData next = *this;
    next.code = newCode;
    next.enabled = true;
    const Action action = Describe(newCode).action;
    // Must come before the slots are chosen: setup changes the kind and the entry, and these
    // decide which slots are written.
    TakeProperties(next, action, *param);
    if (action != Action::None)
    {
        const Slots slots = WrittenSlots(next, action);
        if (!slots.AreValid())
            return false;
        for (int slot = slots.first; slot <= slots.last; ++slot)
            next.values[slot] = NewLevel(next, action, param->values[slot]);
    }
    // The written slots of a cartridge do not depend on a wild kind, so the shown ones are checked
    // too. Level relies on this and indexes without a check of its own.
    if (!ShownSlots(next).AreValid())
        return false;
    *this = next;
    return true;
}

void InkMeterData::Enable(bool enable)
{
    enabled = enable;
    // Slot 0 is spared, so the kind survives. Enabling again does not bring the levels back.
    if (!enable)
        std::fill(values.begin() + SINGLE_LEVEL, values.end(), 0);
}

MeterStyle InkMeterData::Style() const
{
    return Describe(code).style;
}

bool InkMeterData::IsGrayed() const
{
    return Describe(code).action == Action::Grayed;
}

int InkMeterData::Level() const
{
    if (Style() == MeterStyle::Blank)
        return 0;
    // The two inks of such a cartridge are not in neighbouring slots: the light one is three
    // further on. Levels of 40 and 70 give 40.
    if (Style() == MeterStyle::Cartridge && HasTwoSegments(Kind()))
        return std::min(values[Kind()], values[Kind() + LIGHT_SEGMENT_OFFSET]);
    const Slots slots = ShownSlots(*this);
    return *std::min_element(values.begin() + slots.first, values.begin() + slots.last + 1);
}

MeterIcon InkMeterData::Icon() const
{
    const Action action = Describe(code).action;
    if (!enabled)
        return MeterIcon::None;
    // A greyed meter without showIcon falls through to None.
    if (action == Action::Grayed && showIcon)
        return iconIsError ? MeterIcon::Error : MeterIcon::Warning;
    if (action == Action::Warning)
        return MeterIcon::Warning;
    return action == Action::Error ? MeterIcon::Error : MeterIcon::None;
}

bool InkMeterData::HasPercentText() const
{
    const DrawingCode drawing = Describe(code);
    if (drawing.action != Action::Warning || drawing.style == MeterStyle::SingleTank)
        return false;
    // Of the cartridges, just the two with an ink and its light companion show their level as
    // text.
    return drawing.style != MeterStyle::Cartridge || HasTwoSegments(Kind());
}
