/*
 * Builds the tables that lead from a printer's reply to what the user sees. StatusCodeTable maps
 * the codes of a reply to a status number, and StatusInfoTable holds, for each channel kind, the
 * texts, picture, buttons, help and notification item of that number. Both rest on two constant
 * lists of statuses, which MakeEntry expands into rows. PrinterBmpTable and MonitorSettingTable
 * then have to cover the pictures and notification items that those statuses use, so a new status
 * may need a change in several tables at once.
 */
#include "sim/driver/model/model_tables.h"

#include "comm/status/resource_ids.h"
#include "comm/status/status_record.h"
#include "sim/driver/model/sample_statuses.h"
#include "sim/driver/resources/status_pictures.h"
#include "sim/driver/resources/status_texts.h"
#include "sim/printer/printer_codes.h"

#include <utility>

namespace sim
{
namespace
{
// The help that a status offers: its trouble kind and the number of its step guide.
struct Help
{
    // With these defaults a status offers no utility and no guide, which is what a record gets
    // when it stops before its help.
    int16_t kind = TROUBLE_KIND_NO_UTILITY;
    int32_t guide = 0;
};

constexpr int16_t ASK_UTILITY = 1;
constexpr Help JAM_HELP = {ASK_UTILITY, 1};
constexpr Help CARTRIDGE_HELP = {ASK_UTILITY, 2};
// This one has a guide but no utility to go with it.
constexpr Help COVER_HELP = {TROUBLE_KIND_NO_UTILITY, 3};
// The resource library has no guide of this number.
constexpr Help UTILITY_HELP = {ASK_UTILITY, 4};
// Takes the guide number of UTILITY_HELP, so the tank statuses have no guide in the resource
// library either; only their trouble kind differs.
constexpr Help TANK_HELP = {TROUBLE_KIND_MAINTENANCE_TANK, UTILITY_HELP.guide};
constexpr Help ORDER_BOX = {TROUBLE_KIND_ORDER_BOX};

// One status, independent of the channel. The lists below fill it by position, so the order of the
// fields must not change, and a record that gives help has to write out both buttons first, with 0
// for a missing second one.
struct Status
{
    // The key of the record. A number that StatusCodeTable gives out needs a record in one of the
    // two lists, or its row leads to no texts and no picture.
    int32_t number;
    // The coarse class of the status, which is also its notification item unless NotifyItemOf
    // picks a special one.
    SimpleStatus simple;
    uint32_t headline;
    uint32_t explanation;
    // More than decoration: NotifyItemOf recognises the maintenance box statuses by their picture.
    uint32_t picture;
    // A record that ends with its picture gets the Stop button, as STATUSNO_PRINTING and
    // STATUSNO_COMM_ERROR do.
    uint32_t mainButton = IDS_STOP;
    // 0 stands for no second button.
    uint32_t subButton = 0;
    Help help = {};
};

// clang-format off

// What the library makes up when there is no reply to go by.
constexpr Status SUBSTITUTES[] = {
    {STATUSNO_SEARCHING, SIMPLE_STATUS_NORMAL, IDS_SUB_SEARCHING, IDS_MAIN_SEARCHING, IDB_STATUS_BUSY, IDS_OK},
    {STATUSNO_COMM_ERROR, SIMPLE_STATUS_COMM_ERROR, IDS_SUB_COMM_ERROR, IDS_MAIN_COMM_ERROR, IDB_STATUS_NO_CONNECTION},
    {STATUSNO_GET_STATUS_ERROR, SIMPLE_STATUS_NOT_READY, IDS_SUB_NO_STATUS, IDS_MAIN_NO_STATUS,
     IDB_STATUS_NO_CONNECTION},
    {STATUSNO_OTHER_PRINTER, SIMPLE_STATUS_ERROR, IDS_SUB_OTHER_PRINTER, IDS_MAIN_OTHER_PRINTER,
     IDB_STATUS_NO_CONNECTION},
    {STATUSNO_WRONG_PRINTER, SIMPLE_STATUS_COMM_ERROR, IDS_SUB_WRONG_PRINTER, IDS_MAIN_WRONG_PRINTER,
     IDB_STATUS_NO_CONNECTION},
    {STATUSNO_OFFLINE, SIMPLE_STATUS_NOT_READY, IDS_SUB_OFFLINE, IDS_MAIN_OFFLINE, IDB_STATUS_PAUSED, IDS_OK,
     IDS_INK_OFFLINE_CANCEL},
    {STATUSNO_PAUSED, SIMPLE_STATUS_NOT_READY, IDS_SUB_PAUSED, IDS_MAIN_PAUSED, IDB_STATUS_PAUSED, IDS_OK},
    {STATUSNO_UNKNOWN, SIMPLE_STATUS_NORMAL, IDS_SUB_UNKNOWN, IDS_MAIN_UNKNOWN, IDB_STATUS_BUSY, IDS_OK},
};

// The statuses that a reply can lead to; the channel kind CHANNEL_KIND_NONE goes without them.
// Each number in StatusCodeTable has its record here except STATUSNO_GET_STATUS_ERROR, which
// FAULT_INTERFACE yields and which stands among the substitutes. The two ink change statuses share
// texts, picture and buttons and differ only in number and trouble kind. The tank statuses borrow
// the texts of the first box and add TANK_HELP.
constexpr Status REPORTED[] = {
    {STATUSNO_READY, SIMPLE_STATUS_NORMAL, IDS_SUB_READY, IDS_MAIN_READY, IDB_STATUS_READY, IDS_OK},
    {STATUSNO_PRINTING, SIMPLE_STATUS_NORMAL, IDS_SUB_PRINTING, IDS_MAIN_PRINTING, IDB_STATUS_PRINTING},
    {STATUSNO_BUSY, SIMPLE_STATUS_NORMAL, IDS_SUB_BUSY, IDS_MAIN_BUSY, IDB_STATUS_BUSY},
    {STATUSNO_CLEANING, SIMPLE_STATUS_NORMAL, IDS_SUB_CLEANING, IDS_MAIN_CLEANING, IDB_STATUS_BUSY},
    {STATUSNO_NEVER_FORCED, SIMPLE_STATUS_NORMAL, IDS_SUB_UPDATING, IDS_MAIN_UPDATING, IDB_STATUS_BUSY, IDS_OK},
    {STATUSNO_INITIAL_SETUP, SIMPLE_STATUS_ERROR, IDS_SUB_SETUP, IDS_MAIN_SETUP, IDB_STATUS_INK_LOW, IDS_INK_CANCEL, 0,
     UTILITY_HELP},

    {STATUSNO_PAPER_OUT, SIMPLE_STATUS_ERROR, IDS_SUB_PAPER_OUT, IDS_MAIN_PRESS_PAPER_BUTTON, IDB_STATUS_PAPER_OUT,
     IDS_INK_CANCEL},
    {STATUSNO_PAPER_JAM, SIMPLE_STATUS_ERROR, IDS_SUB_PAPER_JAM, IDS_MAIN_PAPER_JAM, IDB_STATUS_PAPER_JAM,
     IDS_INK_CANCEL, IDS_DISCHARGE_PAPER, JAM_HELP},
    {STATUSNO_COVER_OPEN, SIMPLE_STATUS_ERROR, IDS_SUB_COVER_OPEN, IDS_MAIN_COVER_OPEN, IDB_STATUS_COVER_OPEN,
     IDS_INK_CANCEL, 0, COVER_HELP},
    {STATUSNO_CONTINUE_ER16, SIMPLE_STATUS_ERROR, IDS_SUB_CONTINUE_ER16, IDS_MAIN_CONTINUE, IDB_STATUS_PAPER_OUT,
     IDS_INK_CANCEL},
    {STATUSNO_CONTINUE_ER27, SIMPLE_STATUS_ERROR, IDS_SUB_CONTINUE_ER27, IDS_MAIN_CONTINUE, IDB_STATUS_PAPER_OUT,
     IDS_INK_CANCEL},
    {STATUSNO_CONTINUE_ER28, SIMPLE_STATUS_ERROR, IDS_SUB_CONTINUE_ER28, IDS_MAIN_CONTINUE, IDB_STATUS_PAPER_OUT,
     IDS_INK_CANCEL},
    {STATUSNO_OTHER_ERROR, SIMPLE_STATUS_ERROR, IDS_SUB_OTHER_ERROR, IDS_MAIN_PRESS_CANCEL_BUTTON, IDB_STATUS_SERVICE,
     IDS_INK_STOPRESET},
    {STATUSNO_FATAL_ERROR, SIMPLE_STATUS_SERVICE, IDS_SUB_FATAL_ERROR_CODE, IDS_MAIN_FATAL_ERROR, IDB_STATUS_SERVICE,
     IDS_STOP, 0, UTILITY_HELP},

    {STATUSNO_INK_LOW, SIMPLE_STATUS_INK_LOW, IDS_SUB_INK_LOW, IDS_MAIN_INK_LOW, IDB_STATUS_INK_LOW, IDS_OK, 0,
     CARTRIDGE_HELP},
    {STATUSNO_INK_OUT, SIMPLE_STATUS_ERROR, IDS_SUB_INK_OUT, IDS_MAIN_INK_OUT, IDB_STATUS_INK, IDS_INK_CANCEL, 0,
     CARTRIDGE_HELP},
    {STATUSNO_CARTRIDGE_MISSING, SIMPLE_STATUS_ERROR, IDS_SUB_CARTRIDGE_MISSING, IDS_MAIN_CARTRIDGE_MISSING,
     IDB_STATUS_INK, IDS_INK_CANCEL, IDS_INK_RETURN, CARTRIDGE_HELP},
    {STATUSNO_CARTRIDGE_UNRECOGNIZED, SIMPLE_STATUS_ERROR, IDS_SUB_CARTRIDGE_UNRECOGNIZED,
     IDS_MAIN_CARTRIDGE_UNRECOGNIZED, IDB_STATUS_INK, IDS_INK_CANCEL, 0, CARTRIDGE_HELP},
    {STATUSNO_CARTRIDGE_NOT_GENUINE, SIMPLE_STATUS_ERROR, IDS_SUB_CARTRIDGE_NOT_GENUINE,
     IDS_MAIN_CARTRIDGE_NOT_GENUINE, IDB_STATUS_INK, IDS_INK_CANCEL, 0, CARTRIDGE_HELP},
    {STATUSNO_BLACK_PRINT_MODE, SIMPLE_STATUS_ERROR, IDS_SUB_COLOR_INK_OUT, IDS_MAIN_BLACK_PRINT_MODE, IDB_STATUS_INK,
     IDS_OK, 0, CARTRIDGE_HELP},
    {STATUSNO_INITIAL_FILL, SIMPLE_STATUS_ERROR, IDS_SUB_INITIAL_FILL, IDS_MAIN_INITIAL_FILL, IDB_STATUS_INK,
     IDS_INK_CANCEL, 0, CARTRIDGE_HELP},
    {STATUSNO_INK_CHANGE, SIMPLE_STATUS_ERROR, IDS_SUB_INK_CHANGE, IDS_MAIN_INK_CHANGE, IDB_STATUS_INK_LOW,
     IDS_INK_CANCEL, 0, {TROUBLE_KIND_INK_CHANGE}},
    {STATUSNO_INK_CHANGE_AT_ONCE, SIMPLE_STATUS_ERROR, IDS_SUB_INK_CHANGE, IDS_MAIN_INK_CHANGE, IDB_STATUS_INK_LOW,
     IDS_INK_CANCEL, 0, {TROUBLE_KIND_INK_CHANGE_AT_ONCE}},

    {STATUSNO_BOX_NEARLY_FULL, SIMPLE_STATUS_WARNING, IDS_SUB_BOX_NEARLY_FULL, IDS_MAIN_BOX_NEARLY_FULL,
     IDB_STATUS_BOX_NEARLY_FULL, IDS_OK},
    {STATUSNO_BOX_FULL, SIMPLE_STATUS_ERROR, IDS_SUB_BOX_FULL, IDS_MAIN_BOX_FULL, IDB_STATUS_MAINTENANCE_BOX,
     IDS_INK_CANCEL, 0, ORDER_BOX},
    {STATUSNO_BOX2_FULL, SIMPLE_STATUS_ERROR, IDS_SUB_BOX2_FULL, IDS_MAIN_BOX2_FULL, IDB_STATUS_MAINTENANCE_BOX,
     IDS_INK_CANCEL, 0, ORDER_BOX},
    {STATUSNO_BOX_MISSING, SIMPLE_STATUS_ERROR, IDS_SUB_BOX_MISSING, IDS_MAIN_BOX_MISSING, IDB_STATUS_MAINTENANCE_BOX,
     IDS_INK_CANCEL},
    {STATUSNO_BOX2_MISSING, SIMPLE_STATUS_ERROR, IDS_SUB_BOX2_MISSING, IDS_MAIN_BOX_MISSING,
     IDB_STATUS_MAINTENANCE_BOX, IDS_INK_CANCEL},
    {STATUSNO_TANK_FULL, SIMPLE_STATUS_ERROR, IDS_SUB_BOX_FULL, IDS_MAIN_BOX_FULL, IDB_STATUS_MAINTENANCE_BOX,
     IDS_INK_CANCEL, 0, TANK_HELP},
    {STATUSNO_TANK_MISSING, SIMPLE_STATUS_ERROR, IDS_SUB_BOX_MISSING, IDS_MAIN_BOX_MISSING, IDB_STATUS_MAINTENANCE_BOX,
     IDS_INK_CANCEL, 0, TANK_HELP},
    {STATUSNO_INK_PAD_FULL, SIMPLE_STATUS_SERVICE, IDS_SUB_INK_PAD_FULL, IDS_MAIN_INK_PAD_FULL, IDB_STATUS_SERVICE},
};
// clang-format on

int32_t NotifyItemOf(const Status& status)
{
    // These two are plain errors with the ink picture, so without this test they would fall under
    // SIMPLE_STATUS_ERROR and could be switched off with it, though the printer waits for an
    // answer.
    if (status.number == STATUSNO_BLACK_PRINT_MODE || status.number == STATUSNO_INITIAL_FILL)
        return NOTIFY_ITEM_QUESTION;
    // The picture covers the full and missing statuses of both boxes and of the tank.
    // STATUSNO_BOX_NEARLY_FULL has a picture of its own and so remains a SIMPLE_STATUS_WARNING.
    // Giving another status the maintenance box picture would move it to the box item as well.
    return status.picture == IDB_STATUS_MAINTENANCE_BOX ? NOTIFY_ITEM_BOX : status.simple;
}

// Turns a status into the row for one channel kind. The kind is only copied into the row, so a
// status looks the same on each channel; the model matters only for the offline buttons.
StatusInfoEntry MakeEntry(const ModelValues& model, ChannelKind kind, const Status& status)
{
    StatusInfoEntry entry = {.channelKind = kind,
                             .realStatus = status.number,
                             .simpleStatus = status.simple,
                             .notifyItem = NotifyItemOf(status),
                             .subTextId = status.headline,
                             .mainTextId = status.explanation,
                             .pictureId = status.picture,
                             .troubleKind = status.help.kind,
                             .troubleNumber = status.help.guide,
                             .MainBtnID = status.mainButton,
                             .SubBtnID = status.subButton};
    // Only STATUSNO_OFFLINE has this second button. It normally shows IDS_OK and
    // IDS_INK_OFFLINE_CANCEL; with the switch on, the exchange moves the cancel button to the main
    // place, drops IDS_OK and leaves 0, no second button.
    if (entry.SubBtnID == IDS_INK_OFFLINE_CANCEL && model.switches.offlineCancelOnMainButton == SWITCH_ON)
        entry.MainBtnID = std::exchange(entry.SubBtnID, 0);
    return entry;
}

// Makes the row for an ink fault that is told apart by the state of the inks. The plain
// FAULT_INK_OUT row in StatusCodeTable has to come after the rows made here, since it names the
// same error without a condition.
StatusCodeRow InkFault(InkStateBit state, uint16_t statusNo)
{
    // The multiplication repeats the state in all four bytes of the word: 0x02 would become
    // 0x02020202. The state must fit in one byte, or it would spill into the byte above. With the
    // same mask in both condition words, eight bytes are covered.
    const uint32_t anyInk = state * 0x01010101u;
    return {.error = FAULT_INK_OUT, .condition1 = anyInk, .condition2 = anyInk, .statusNo = statusNo};
}
} // namespace

// Errors come first, then what the printer is doing, unless it is merely idle with a warning.
std::vector<StatusCodeRow> StatusCodeTable()
{
    // Fields that a row leaves out keep their defaults. Where several rows share an error, those
    // with a condition stand above the one without, so that a search from the top meets the narrow
    // case first: FAULT_BOX2 has a row for CONDITION_BOX2_CLEAR, then one for CONDITION_BOX2_SET,
    // and last the plain one for the ink pad. For the same reason STATUS_ERROR without a fault
    // closes the errors, as the catch-all for STATUSNO_OTHER_ERROR.
    std::vector<StatusCodeRow> rows = {
        {.status = STATUS_ERROR, .error = FAULT_FATAL, .statusNo = STATUSNO_FATAL_ERROR},
        {.error = FAULT_INTERFACE, .statusNo = STATUSNO_GET_STATUS_ERROR},
        {.error = FAULT_COVER_OPEN, .statusNo = STATUSNO_COVER_OPEN},
        {.error = FAULT_PAPER_JAM, .statusNo = STATUSNO_PAPER_JAM},
        {.error = FAULT_PAPER_OUT, .statusNo = STATUSNO_PAPER_OUT},
        {.error = FAULT_PAPER_SIZE, .statusNo = STATUSNO_CONTINUE_ER16},
        {.error = FAULT_PAPER_TYPE, .statusNo = STATUSNO_CONTINUE_ER27},
        {.error = FAULT_OUTPUT_TRAY, .statusNo = STATUSNO_CONTINUE_ER28},
        {.error = FAULT_COLOR_INK_OUT, .statusNo = STATUSNO_BLACK_PRINT_MODE},
        {.error = FAULT_INK_CHANGE, .statusNo = STATUSNO_INK_CHANGE},
        {.error = FAULT_INK_CHANGE_DUE, .statusNo = STATUSNO_INK_CHANGE_AT_ONCE},
        InkFault(INK_STATE_END, STATUSNO_CARTRIDGE_MISSING),
        InkFault(INK_STATE_UNRECOGNIZED, STATUSNO_CARTRIDGE_UNRECOGNIZED),
        InkFault(INK_STATE_NOT_GENUINE, STATUSNO_CARTRIDGE_NOT_GENUINE),
        InkFault(INK_STATE_FAULTY, STATUSNO_INITIAL_FILL),
        {.error = FAULT_INK_OUT, .statusNo = STATUSNO_INK_OUT},
        {.error = FAULT_TANK, .condition1 = CONDITION_TANK_ABSENT, .statusNo = STATUSNO_TANK_MISSING},
        {.error = FAULT_TANK, .statusNo = STATUSNO_TANK_FULL},
        {.error = FAULT_BOX1, .condition1 = CONDITION_BOX1_CLEAR, .statusNo = STATUSNO_BOX_MISSING},
        {.error = FAULT_BOX1, .statusNo = STATUSNO_BOX_FULL},
        {.error = FAULT_BOX2, .condition1 = CONDITION_BOX2_CLEAR, .statusNo = STATUSNO_BOX2_MISSING},
        {.error = FAULT_BOX2, .condition1 = CONDITION_BOX2_SET, .statusNo = STATUSNO_BOX2_FULL},
        {.error = FAULT_BOX2, .statusNo = STATUSNO_INK_PAD_FULL},
        {.status = STATUS_ERROR, .statusNo = STATUSNO_OTHER_ERROR},

        {.status = STATUS_UPDATING, .statusNo = STATUSNO_NEVER_FORCED},
        {.status = STATUS_SETUP, .statusNo = STATUSNO_INITIAL_SETUP},
        {.status = STATUS_INITIAL_FILL, .statusNo = STATUSNO_INITIAL_FILL},
        {.status = STATUS_CLEANING, .statusNo = STATUSNO_CLEANING},
        {.warning = WARNING_BOX1_NEARLY_FULL, .statusNo = STATUSNO_BOX_NEARLY_FULL},
        {.warning = WARNING_BOX2_NEARLY_FULL, .statusNo = STATUSNO_BOX_NEARLY_FULL},
    };
    // Low ink has a run of MASKED_INKS consecutive warning codes, starting at WARNING_INK_LOW.
    // They all get the same status number, so the number alone does not tell which ink is low.
    for (uint16_t warning = WARNING_INK_LOW; warning < WARNING_INK_LOW + MASKED_INKS; ++warning)
        rows.push_back({.warning = warning, .statusNo = STATUSNO_INK_LOW});
    // These rows are added after the loop to keep them below the warnings. Above them, the idle
    // row would hide a low ink or a nearly full box behind STATUSNO_READY.
    rows.push_back({.status = STATUS_PRINTING, .statusNo = STATUSNO_PRINTING});
    rows.push_back({.status = STATUS_BUSY, .statusNo = STATUSNO_BUSY});
    rows.push_back({.status = STATUS_IDLE, .statusNo = STATUSNO_READY});
    return rows;
}

// The same rows in the older layout. They are copied from StatusCodeTable, order included, so a
// change there reaches both tables. The copy goes by position and must follow the field order of
// OldStatusCodeRow.
std::vector<OldStatusCodeRow> OldStatusCodeTable()
{
    std::vector<OldStatusCodeRow> rows;
    for (const StatusCodeRow& row : StatusCodeTable())
        rows.push_back({row.status, row.error, row.warning, row.detail, row.condition1, row.condition2, row.statusNo});
    return rows;
}

// The last substitute of the last kind is the end row.
std::vector<StatusInfoEntry> StatusInfoTable(const ModelValues& model)
{
    std::vector<StatusInfoEntry> rows;
    // CHANNEL_KIND_NONE must stay last, and STATUSNO_UNKNOWN last among the substitutes, because
    // that pair forms the end row. The two real channels get 31 reported statuses and 8
    // substitutes each and the last kind only the substitutes, which makes 39 + 39 + 8 = 86 rows.
    for (const ChannelKind kind : {CHANNEL_KIND_BDC, CHANNEL_KIND_HBM, CHANNEL_KIND_NONE})
    {
        // Without a channel there is no reply, so the list is empty. The explicit span gives both
        // branches a common type, as an array could not stand beside an empty list.
        for (const Status& status : kind == CHANNEL_KIND_NONE ? std::span<const Status>() : REPORTED)
            rows.push_back(MakeEntry(model, kind, status));
        for (const Status& status : SUBSTITUTES)
            rows.push_back(MakeEntry(model, kind, status));
    }
    return rows;
}

// Has one row for each picture that the status lists use, and a new picture needs a row too. Rows
// that name only the picture keep the default icon and lamp; the paused and no-connection pictures
// set an icon but leave the lamp at its default. The empty row ends the table.
std::vector<PrinterBmpRow> PrinterBmpTable()
{
    return {
        {IDB_STATUS_READY},
        {IDB_STATUS_PRINTING},
        {IDB_STATUS_BUSY},
        {IDB_STATUS_PAUSED, ICON_KIND_WARNING},
        {IDB_STATUS_NO_CONNECTION, ICON_KIND_ERROR},
        {IDB_STATUS_INK_LOW, ICON_KIND_WARNING, IDI_LAMP_WARNING},
        {IDB_STATUS_BOX_NEARLY_FULL, ICON_KIND_WARNING, IDI_LAMP_WARNING},
        {IDB_STATUS_INK, ICON_KIND_ERROR, IDI_LAMP_ERROR},
        {IDB_STATUS_PAPER_OUT, ICON_KIND_ERROR, IDI_LAMP_ERROR},
        {IDB_STATUS_PAPER_JAM, ICON_KIND_ERROR, IDI_LAMP_ERROR},
        {IDB_STATUS_COVER_OPEN, ICON_KIND_ERROR, IDI_LAMP_ERROR},
        {IDB_STATUS_SERVICE, ICON_KIND_ERROR, IDI_LAMP_ERROR},
        {IDB_STATUS_MAINTENANCE_BOX, ICON_KIND_ERROR, IDI_LAMP_ERROR},
        {},
    };
}

// Pairs the text of each notification setting with its item. The items are those that NotifyItemOf
// can return, apart from SIMPLE_STATUS_NORMAL, which has no row. NOTIFY_ITEM_QUESTION goes with
// the header instead of a setting text, as it always pops up. The empty row ends the table.
std::vector<MonitorSettingRow> MonitorSettingTable()
{
    return {
        {MONITOR_SETTING_HEADER, NOTIFY_ITEM_QUESTION},
        {IDS_NOTIFY_ERROR, SIMPLE_STATUS_ERROR},
        {IDS_NOTIFY_COMM_ERROR, SIMPLE_STATUS_COMM_ERROR},
        {IDS_NOTIFY_INK_LOW, SIMPLE_STATUS_INK_LOW},
        {IDS_NOTIFY_BOX, NOTIFY_ITEM_BOX},
        {IDS_NOTIFY_NOT_READY, SIMPLE_STATUS_NOT_READY},
        {IDS_NOTIFY_SERVICE, SIMPLE_STATUS_SERVICE},
        {IDS_NOTIFY_WARNING, SIMPLE_STATUS_WARNING},
        {},
    };
}
} // namespace sim
