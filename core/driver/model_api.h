#pragma once

// What the driver's per-model library exports, and the rows of its tables. All functions are cdecl.

#include <cstdint>

using ModelValueFn = int32_t (*)();
using ModelInkMaskFn = uint32_t (*)(uint32_t value);
using ModelInkSelectFn = void (*)(int32_t* first, int32_t* second);
template <class Block>
using ModelBlockFn = void (*)(Block* block);

// With a null buffer, answers MODEL_TABLE_OK and the table's size in bytes and rows; with a buffer, fills it.
using ModelTableFn = int32_t (*)(void* buffer, uint32_t* size, uint32_t* count);
constexpr int32_t MODEL_TABLE_OK = 1;

// The ink positions that a status can describe.
constexpr int MAX_INKS = 20;

constexpr int32_t COUNTRY_DOMESTIC = 1;
constexpr int32_t COUNTRY_OVERSEAS = 2;
constexpr int32_t PRINTMODEL_LFPA3 = 4;
constexpr int32_t PAPER_INFO_BY_SOURCE = 0; // other types name the paper's place by its path

constexpr int32_t SWITCH_ON = 1;
constexpr int32_t PRINT_NOTIFY_ON = 1;
constexpr int32_t MAINTENANCE_VIEW_METERS = 2;

// The model's feature switches. Unless noted, a switch is on when it is exactly SWITCH_ON.
struct CompileSw
{
    int32_t reserved0;
    int32_t smartOrdering;
    int32_t siteNumberInUrl; // support addresses carry the shop's site number, not the user's nation
    int32_t offlineCancelOnMainButton;
    int32_t readyToPrintRewrite; // 1 or 2: the "continue on the printer" errors read "ready" while nothing prints
    int32_t maintenanceView;     // MAINTENANCE_VIEW_METERS, or anything else for pictures
    int32_t singleTank;          // on when not 0
    int32_t reserved7;
    int32_t selectableInks; // two inks share a nozzle row; GetInkSelectNumber tells which
    int32_t m_PRINT_NOTIFY;
};
static_assert(sizeof(CompileSw) == 40);

// The checks that may hold a job back until the user has answered. Each is on when not 0.
struct CheckBeforePrinting
{
    int32_t reserved;
    int32_t cartridge;
    int32_t inkSet;
    int32_t paperPath;
    int32_t photoPaper;
    int32_t blackInkSave;
    int32_t platenGap;
    int32_t scrape;
    int32_t item12;
    int32_t trays;
    int32_t item15;
    int32_t item16;
    int32_t blackPrintMode;
    int32_t item18;
    int32_t item19;
};
static_assert(sizeof(CheckBeforePrinting) == 60);

// The word that ends most tables, as a signed field reads it.
constexpr int32_t END_OF_TABLE = -1;

// GetCsicCheck: one row per ink, ended by an inkBit of END_OF_TABLE.
struct CsicCheckRow
{
    uint32_t inkBit; // the ink's bit in a status's cartridge flags
    int32_t inkIndex;
    int32_t requestIndex; // of the ink-information command
};
static_assert(sizeof(CsicCheckRow) == 12);

// Which name and colour code an ink has.
enum InkColorIndex : int32_t
{
    INKCOLOR_BLACK = 0,
    INKCOLOR_COLOR = 1,
    INKCOLOR_CYAN = 2,
    INKCOLOR_MAGENTA = 3,
    INKCOLOR_YELLOW = 4,
    INKCOLOR_LIGHT_CYAN = 5,
    INKCOLOR_LIGHT_MAGENTA = 6,
};

// GetColorNotifyTable: the first rows hold each ink's usual cartridge, in ink order. Some readers end at an inkCode
// of END_INK_CODE, others at an inkIndex of END_OF_TABLE.
struct ColorNotifyRow
{
    int32_t inkIndex;
    int32_t colorIndex;
    uint16_t inkCode;
    int32_t value; // the ink meter's kind, and the colour number that ordering programs get
};
static_assert(sizeof(ColorNotifyRow) == 16);
constexpr uint16_t END_INK_CODE = 255;

// GetMonitorSettingInfo: the notification items, ended by a textId of 0.
struct MonitorSettingRow
{
    int32_t textId; // MONITOR_SETTING_HEADER for an item that always pops up
    int32_t item;
};
static_assert(sizeof(MonitorSettingRow) == 8);
constexpr int32_t MONITOR_SETTING_HEADER = -1;

constexpr uint32_t ICON_KIND_WARNING = 510;
constexpr uint32_t ICON_KIND_ERROR = 512;

// GetPrinterBmpTable: how a status looks, ended by a pictureId of 0.
struct PrinterBmpRow
{
    uint32_t pictureId;
    uint32_t iconKind;    // for the simple form; any value but ICON_KIND_... shows none
    uint32_t blinkIconId; // blinks over the picture; 0 for none
    uint32_t reserved[2];
};
static_assert(sizeof(PrinterBmpRow) == 20);

constexpr uint16_t ANY_CODE = 0xFFFE;
constexpr uint16_t NO_WARNING = 0xFFFF;
constexpr uint32_t ANY_PAPER_PATH = 0xFFFFFFFE;

// What a row for a maintenance tank or box error asks for in its first condition.
enum MaintenanceCondition : uint32_t
{
    CONDITION_TANK_ABSENT = 6,
    CONDITION_TANK_SPENT = 7,
    CONDITION_BOX1_SET = 10,
    CONDITION_BOX1_CLEAR = 11,
    CONDITION_BOX2_SET = 12,
    CONDITION_BOX2_CLEAR = 13,
};

// GetStatusCode: the first row that matches a reply gives its status number.
struct StatusCodeRow
{
    uint16_t status = ANY_CODE;
    uint16_t error = ANY_CODE;
    uint16_t warning = ANY_CODE;
    uint16_t detail = ANY_CODE;
    uint32_t paperPath = ANY_PAPER_PATH;
    uint32_t reserved1 = 0;
    uint32_t condition1 = 0; // what the conditions mean depends on the error
    uint32_t condition2 = 0;
    uint16_t statusNo = 0;
    uint8_t reserved2[6] = {};
};
static_assert(sizeof(StatusCodeRow) == 32);

// The same table in older libraries; the row size tells the two apart.
struct OldStatusCodeRow
{
    uint16_t status;
    uint16_t error;
    uint16_t warning;
    uint16_t detail;
    uint32_t condition1;
    uint32_t condition2;
    uint16_t statusNo;
    uint8_t reserved[6];
};
static_assert(sizeof(OldStatusCodeRow) == 24);

// The form in which a channel reports its status.
enum ChannelKind : int32_t
{
    CHANNEL_KIND_NONE = 0,
    CHANNEL_KIND_BDC = 1,
    CHANNEL_KIND_HBM = 2,
};

// Other kinds that are not negative are passed on to the driver's ink replacement window.
enum TroubleKind : int16_t
{
    TROUBLE_KIND_NO_UTILITY = -1,
    TROUBLE_KIND_ORDER_BOX = 5,
    TROUBLE_KIND_MAINTENANCE_TANK = 6,
    TROUBLE_KIND_INK_CHANGE = 7,
    TROUBLE_KIND_INK_CHANGE_AT_ONCE = 8,
};

// GetStatusInfo: what a status means. The row for CHANNEL_KIND_NONE and status -1 ends the table and is its default.
struct StatusInfoEntry
{
    int32_t channelKind;
    int32_t realStatus;
    int32_t simpleStatus;
    int32_t notifyItem;
    uint32_t subTextId;  // the headline
    uint32_t mainTextId; // the explanation
    uint32_t pictureId;
    int16_t troubleKind;
    int32_t troubleNumber; // of the profile's "TSS%03d" switch and of the step guide
    uint32_t reserved[2];
    uint32_t MainBtnID; // the ids of the buttons' captions; 0 for no button
    uint32_t SubBtnID;
};
static_assert(sizeof(StatusInfoEntry) == 52);

// GetInkConditionIDTable: one row per ink, ended by a meterId of 0.
struct InkConditionRow
{
    int32_t meterId;
    uint32_t setupCode;
    uint32_t drawCode;
    int32_t heightPercent;
    int32_t companionId; // a control that moves with the meter
};
static_assert(sizeof(InkConditionRow) == 20);

// GetInkErrReportIDTable, GetInkWrnReportIDTable: what a meter is sent when the status's mask meets the row's. Ended
// by a meterId of 0.
struct InkReportRow
{
    uint32_t maskLow;
    uint32_t maskHigh;
    int32_t meterId;
    uint32_t code;
    int32_t withBlock; // 1: the code goes with the parameter block
    int32_t paramA;
    int32_t paramB;
    uint32_t reserved;

    constexpr uint64_t Mask() const { return uint64_t{maskHigh} << 32 | maskLow; }
};
static_assert(sizeof(InkReportRow) == 32);

// GetInkCartTable, GetInkCsicCartTable, GetInkIOCartSxTable: a cartridge's text, by ink and code. An inkIndex of
// END_OF_TABLE ends them; END_OF_CARTRIDGES ends the last two as well.
struct InkCartRow
{
    int32_t textId;
    int32_t colorIndex;
    uint16_t inkCode;
    int32_t inkIndex;
};
static_assert(sizeof(InkCartRow) == 16);
constexpr int32_t END_OF_CARTRIDGES = -2;

// GetInkStatusInfo: ended by an inkCode of 0.
struct InkStatusRow
{
    uint32_t inkCode;
    const wchar_t* colorText; // lives in the per-model library
    uint32_t reserved;
};
static_assert(sizeof(InkStatusRow) == 3 * sizeof(void*));

// GetCartColorCode: the cartridges that a binary status reply may name. It has no end row.
struct CartColorRow
{
    uint8_t inkCode;
    uint8_t colorCode;
};
static_assert(sizeof(CartColorRow) == 2);
