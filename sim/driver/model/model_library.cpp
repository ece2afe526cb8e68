// The exports of a sample per-model library. SAMPLE_MODEL is 400 or 600.

#include "sim/driver/model/model_tables.h"
#include "sim/driver/resources/status_texts.h"

#include <algorithm>
#include <cstring>

using namespace sim;

namespace
{
constexpr int32_t INKS = SAMPLE_MODEL == 600 ? 6 : 4;

constexpr ModelValues USUAL_VALUES = {
    .printerTypeId = SAMPLE_MODEL,
    .printerModel = 1,
    .countryId = COUNTRY_OVERSEAS,
    .paperPathInfoType = PAPER_INFO_BY_SOURCE,
    .inkCount = INKS,
    .inkCountMax = INKS,
    .inkCountRemain = INKS,
    .switches = {.smartOrdering = SWITCH_ON, .maintenanceView = SAMPLE_MODEL == 600 ? MAINTENANCE_VIEW_METERS : 0},
    .checks = {.cartridge = 1,
               .inkSet = 1,
               .paperPath = 1,
               .photoPaper = 1,
               .blackInkSave = 1,
               .platenGap = 1,
               .scrape = 1,
               .trays = 1,
               .blackPrintMode = 1},
};

ModelValues Model()
{
    return ScopedModelChange::Apply(USUAL_VALUES);
}

uint32_t AllInks()
{
    return (1u << std::clamp(Model().inkCount, 0, 16)) - 1;
}

template <class Row>
int32_t GiveTable(ModelTable table, std::vector<Row> rows, void* buffer, uint32_t* size, uint32_t* count)
{
    const ModelValues model = Model();
    if (model.refusedTables & table)
        return 0;
    if (model.unendedTables & table & ~(TABLE_STATUS_CODE | TABLE_CART_COLOR))
        rows.pop_back();

    *count = rows.size();
    *size = rows.size() * sizeof(Row);
    if (!buffer)
        return MODEL_TABLE_OK;
    if (model.unfilledTables & table)
        return 0;
    if (model.shortenedTables & table && !rows.empty())
    {
        rows.pop_back();
        *count = rows.size();
        *size = rows.size() * sizeof(Row);
    }
    std::memcpy(buffer, rows.data(), *size);
    return MODEL_TABLE_OK;
}
} // namespace

#define VALUE_EXPORT(name, value)                                                                                      \
    extern "C" int32_t name()                                                                                          \
    {                                                                                                                  \
        return value;                                                                                                  \
    }

#define TABLE_EXPORT(name, table, rows)                                                                                \
    extern "C" int32_t name(void* buffer, uint32_t* size, uint32_t* count)                                             \
    {                                                                                                                  \
        return GiveTable(table, rows, buffer, size, count);                                                            \
    }

VALUE_EXPORT(GetPrinterTypeID, Model().printerTypeId)
VALUE_EXPORT(GetPrinterModel, Model().printerModel)
VALUE_EXPORT(GetCountryID, Model().countryId)
VALUE_EXPORT(GetPaperPathInfoTypeID, Model().paperPathInfoType)
VALUE_EXPORT(GetInkCount, Model().inkCount)
VALUE_EXPORT(GetInkCountMax, Model().inkCountMax)
VALUE_EXPORT(GetInkCountRemain, Model().inkCountRemain)
VALUE_EXPORT(GetInkGrayOut, InkGrayOutCode(Model()))
VALUE_EXPORT(RCALLCOLOR, AllInks())

TABLE_EXPORT(GetCsicCheck, TABLE_CSIC_CHECK, CsicCheckTable(Model()))
TABLE_EXPORT(GetColorNotifyTable, TABLE_COLOR_NOTIFY, ColorNotifyTable(Model()))
TABLE_EXPORT(GetMonitorSettingInfo, TABLE_MONITOR_SETTING, MonitorSettingTable())
TABLE_EXPORT(GetPrinterBmpTable, TABLE_PRINTER_BMP, PrinterBmpTable())
TABLE_EXPORT(GetStatusInfo, TABLE_STATUS_INFO, StatusInfoTable(Model()))
TABLE_EXPORT(GetInkConditionIDTable, TABLE_INK_CONDITION, InkConditionTable(Model()))
TABLE_EXPORT(GetInkErrReportIDTable, TABLE_INK_ERROR, InkErrorTable(Model()))
TABLE_EXPORT(GetInkWrnReportIDTable, TABLE_INK_WARNING, InkWarningTable(Model()))
TABLE_EXPORT(GetInkCartTable, TABLE_INK_CART, CartridgeTable(Model(), IDS_CARTRIDGE_FIRST))
TABLE_EXPORT(GetInkCsicCartTable, TABLE_CSIC_CART, CartridgeTable(Model(), IDS_CARTRIDGE_FIRST))
TABLE_EXPORT(GetInkIOCartSxTable, TABLE_IO_CART, CartridgeTable(Model(), IDS_INK_NAME_FIRST))
TABLE_EXPORT(GetInkStatusInfo, TABLE_INK_STATUS, InkStatusTable(Model()))
TABLE_EXPORT(GetCartColorCode, TABLE_CART_COLOR, CartColorTable(Model()))

extern "C" int32_t GetStatusCode(void* buffer, uint32_t* size, uint32_t* count)
{
    return Model().oldStatusCodes ? GiveTable(TABLE_STATUS_CODE, OldStatusCodeTable(), buffer, size, count)
                                  : GiveTable(TABLE_STATUS_CODE, StatusCodeTable(), buffer, size, count);
}

extern "C" void GetCheckBeforePrintingTable(CheckBeforePrinting* checks)
{
    *checks = Model().checks;
}

extern "C" void GetCompileSw(CompileSw* switches)
{
    *switches = Model().switches;
}

extern "C" void GetInkSelectNumber(int32_t* first, int32_t* second)
{
    *first = Model().firstSelectableInk;
    *second = Model().secondSelectableInk;
}

// The logo result has a word for each of the two findings; see ThirdPartyBit and RefilledBit.
extern "C" uint32_t GETW3RDPARTY(uint32_t logoResult)
{
    return LOWORD(logoResult);
}

extern "C" uint32_t GETWREFILLED(uint32_t logoResult)
{
    return HIWORD(logoResult);
}

extern "C" uint32_t GETWRCMASK(uint32_t cartridgeFlags)
{
    return cartridgeFlags & AllInks();
}
