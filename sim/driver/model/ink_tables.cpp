#include "sim/driver/model/model_tables.h"

#include "comm/status/status_record.h"
#include "sim/printer/printer_codes.h"
#include "ui/status/ink_meter.h"
#include "ui/status/resource_ids.h"

#include <algorithm>

namespace sim
{
namespace
{
struct InkFacts
{
    InkColor color;
    InkColorIndex colorIndex;
    InkMeterKind meterKind;
    const wchar_t* abbreviation;
};

// In ink order.
constexpr InkFacts INKS[] = {
    {COLOR_BLACK, INKCOLOR_BLACK, METER_KIND_BLACK, L"K"},
    {COLOR_CYAN, INKCOLOR_CYAN, METER_KIND_CYAN, L"C"},
    {COLOR_MAGENTA, INKCOLOR_MAGENTA, METER_KIND_MAGENTA, L"M"},
    {COLOR_YELLOW, INKCOLOR_YELLOW, METER_KIND_YELLOW, L"Y"},
    {COLOR_LIGHT_CYAN, INKCOLOR_LIGHT_CYAN, METER_KIND_LIGHT_CYAN, L"LC"},
    {COLOR_LIGHT_MAGENTA, INKCOLOR_LIGHT_MAGENTA, METER_KIND_LIGHT_MAGENTA, L"LM"},
};

struct MeterStyle
{
    InkMeterCode setup;
    InkMeterCode level;
    InkMeterCode warning;
    InkMeterCode error;
    InkMeterCode grayed;
};

constexpr MeterStyle BARS = {METER_BAR_SETUP, METER_BAR_LEVEL, METER_BAR_WARNING, METER_BAR_ERROR, METER_BAR_GRAYED};
constexpr MeterStyle TANKS = {METER_SHORT_TANK_SETUP, METER_SHORT_TANK_LEVEL, METER_SHORT_TANK_WARNING,
                              METER_SHORT_TANK_ERROR, METER_SHORT_TANK_GRAYED};

constexpr int FULL_HEIGHT = 100;

const MeterStyle& StyleOf(const ModelValues& model)
{
    return model.tankMeters ? TANKS : BARS;
}

// Appends make(position, ink) for each of the model's inks.
template <class Row, class Make>
void AddRowPerInk(std::vector<Row>& rows, const ModelValues& model, Make make)
{
    for (int position = 0; position < std::min<int>(model.inkCount, std::size(INKS)); ++position)
        rows.push_back(make(position, INKS[position]));
}

template <class Row, class Make>
std::vector<Row> RowPerInk(const ModelValues& model, const Row& endRow, Make make)
{
    std::vector<Row> rows;
    AddRowPerInk(rows, model, make);
    rows.push_back(endRow);
    return rows;
}

// `row` holds the first ink's mask; that of each further ink lies `bitsPerInk` higher.
void AddReports(std::vector<InkReportRow>& rows, const ModelValues& model, int bitsPerInk, const InkReportRow& row)
{
    AddRowPerInk(rows, model, [&](int position, const InkFacts&) {
        const uint64_t mask = row.Mask() << position * bitsPerInk;
        InkReportRow report = row;
        report.maskLow = static_cast<uint32_t>(mask);
        report.maskHigh = static_cast<uint32_t>(mask >> 32);
        report.meterId = IDC_INK_METER_FIRST + position;
        return report;
    });
}
} // namespace

std::vector<CsicCheckRow> CsicCheckTable(const ModelValues& model)
{
    return RowPerInk(model, CsicCheckRow{static_cast<uint32_t>(END_OF_TABLE)}, [](int position, const InkFacts&) {
        return CsicCheckRow{1u << position, position, position};
    });
}

std::vector<ColorNotifyRow> ColorNotifyTable(const ModelValues& model)
{
    std::vector<ColorNotifyRow> rows =
        RowPerInk(model, ColorNotifyRow{.inkIndex = END_OF_TABLE, .inkCode = END_INK_CODE},
                  [](int position, const InkFacts& ink) {
                      return ColorNotifyRow{position, ink.colorIndex, CartridgeCode(ink.color), ink.meterKind};
                  });
    std::erase_if(rows, [&](const ColorNotifyRow& row) {
        return row.inkIndex != END_OF_TABLE && (model.inksWithoutColorNotify >> row.inkIndex & 1) != 0;
    });
    return rows;
}

std::vector<InkConditionRow> InkConditionTable(const ModelValues& model)
{
    const MeterStyle& style = StyleOf(model);
    return RowPerInk(model, InkConditionRow{}, [&](int position, const InkFacts&) {
        return InkConditionRow{IDC_INK_METER_FIRST + position, style.setup, style.level, FULL_HEIGHT,
                               IDC_INK_CODE_FIRST + position};
    });
}

std::vector<InkReportRow> InkErrorTable(const ModelValues& model)
{
    constexpr uint32_t UNUSABLE = INK_STATE_END | INK_STATE_FAULTY | INK_STATE_UNRECOGNIZED | INK_STATE_NOT_GENUINE;
    std::vector<InkReportRow> rows;
    AddReports(rows, model, INK_STATE_BITS, {.maskLow = INK_STATE_EMPTY, .code = StyleOf(model).error});
    // Greyed, with the error icon.
    AddReports(rows, model, INK_STATE_BITS,
               {.maskLow = UNUSABLE, .code = StyleOf(model).grayed, .withBlock = 1, .paramA = 1, .paramB = 1});
    rows.push_back({});
    return rows;
}

std::vector<InkReportRow> InkWarningTable(const ModelValues& model)
{
    constexpr uint32_t ANY_WARNING = (1 << INK_WARNING_BITS) - 1;
    std::vector<InkReportRow> rows;
    // With the percentage.
    AddReports(rows, model, INK_WARNING_BITS,
               {.maskLow = ANY_WARNING, .code = StyleOf(model).warning, .withBlock = 1, .paramA = 1});
    rows.push_back({});
    return rows;
}

std::vector<InkCartRow> CartridgeTable(const ModelValues& model, int firstTextId)
{
    return RowPerInk(model, InkCartRow{.textId = END_OF_TABLE, .inkIndex = END_OF_TABLE},
                     [&](int position, const InkFacts& ink) {
                         return InkCartRow{firstTextId + position, ink.colorIndex, CartridgeCode(ink.color), position};
                     });
}

std::vector<InkStatusRow> InkStatusTable(const ModelValues& model)
{
    return RowPerInk(model, InkStatusRow{}, [](int, const InkFacts& ink) {
        return InkStatusRow{CartridgeCode(ink.color), ink.abbreviation};
    });
}

std::vector<CartColorRow> CartColorTable(const ModelValues& model)
{
    std::vector<CartColorRow> rows;
    AddRowPerInk(rows, model, [](int, const InkFacts& ink) {
        return CartColorRow{CartridgeCode(ink.color), ink.color};
    });
    return rows;
}

int InkGrayOutCode(const ModelValues& model)
{
    return StyleOf(model).grayed;
}
} // namespace sim
