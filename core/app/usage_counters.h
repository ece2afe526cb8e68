#pragma once

#include <windows.h>

// The numbers are positions in the usage files, which the maker's other programs read.

// In every kind of log: a file of an older version was replaced.
constexpr UINT USAGE_OLD_FILE_REPLACED = 0;

// The status window's log.
enum DetailUsage : UINT
{
    // The window popped up, by simple status number. Simple statuses 12 and 13 count under
    // USAGE_POPUP_SPECIAL_CAUSE for the real statuses 31, 97, 98 and 99, and 32.
    USAGE_POPUP_STATUS_12 = 2,
    USAGE_POPUP_STATUS_11 = 3,
    USAGE_POPUP_STATUS_9 = 4,
    USAGE_POPUP_SPECIAL_CAUSE = 5,
    USAGE_POPUP_STATUS_15 = 6,
    USAGE_POPUP_STATUS_16 = 7,
    USAGE_POPUP_STATUS_13 = 8,
    USAGE_POPUP_OTHER = 9,

    USAGE_SIMPLE_PRINT_QUEUE = 10,
    USAGE_SIMPLE_DETAILS = 11,
    USAGE_SIMPLE_STOP = 12,

    USAGE_INK_REPLACEMENT_HELP = 13,
    USAGE_MAINTENANCE_BOX_HELP = 14,
    USAGE_SUPPORT = 15,
    USAGE_PRINT_QUEUE = 16,
    USAGE_SUB_BUTTON = 17,
    USAGE_STOP = 18,
    USAGE_INK_ORDER = 19,
    USAGE_CARTRIDGE_INFO = 20,
    USAGE_NON_GENUINE_INK_SHOWN = 21,

    USAGE_PROGRESS_SUPPORT = 22,
    USAGE_PROGRESS_PRINT_QUEUE = 23,
    USAGE_PROGRESS_CANCEL = 24,
    USAGE_PROGRESS_INK_ORDER = 25,

    USAGE_RESET_COMMAND_FAILED = 26,
    USAGE_SPOOL_JOB_NOT_DELETED = 28,

    USAGE_CARTRIDGE_WARNING_OK = 29,
    USAGE_CARTRIDGE_WARNING_CANCEL = 30,
    USAGE_CARTRIDGE_WARNING_HELP = 31,

    USAGE_DISC_TRAY_ALERT = 32,
    USAGE_SHEET_FEEDER_ALERT = 33,
    USAGE_ROLL_PAPER_ALERT = 34,

    // The black-ink-save dialog's three buttons, by the result with which each ends it.
    USAGE_BLACK_INK_SAVE_ANSWER_0 = 35,
    USAGE_BLACK_INK_SAVE_ANSWER_1 = 36,
    USAGE_BLACK_INK_SAVE_ANSWER_2 = 37,

    USAGE_BLACK_MODE_POPUP_REPLACE = 38,
    USAGE_BLACK_MODE_POPUP_STOP = 39,
    USAGE_BLACK_MODE_POPUP_CLOSE = 40,
    USAGE_BLACK_MODE_DIALOG = 41,
    USAGE_BLACK_MODE_DIALOG_PRINT = 42,
    USAGE_BLACK_MODE_DIALOG_STOP = 43,

    USAGE_INITIAL_FILL_REPLACE = 44,
    USAGE_INITIAL_FILL_STOP = 45,
    USAGE_INITIAL_FILL_CLOSE = 46,

    USAGE_SMART_ORDER_PURCHASED = 50, // the pop-up answered 17554
    USAGE_SMART_ORDER_DECLINED = 51,  // 17553
};

// The preferences log: the settings as they were last saved.
enum PreferenceSetting : UINT
{
    USAGE_NOTIFY_ITEM_12 = 1,
    USAGE_NOTIFY_ITEM_11 = 2,
    USAGE_NOTIFY_ITEM_9 = 3,
    USAGE_NOTIFY_ITEM_501 = 4,
    USAGE_NOTIFY_ITEM_15 = 5,
    USAGE_NOTIFY_ITEM_16 = 6,
    USAGE_NOTIFY_ITEM_13 = 7,
    USAGE_SIMPLE_STATUS_ENABLED = 8,
    USAGE_TRAY_ICON_ENABLED = 9,
    USAGE_TRAY_ICON_STYLE_0 = 10,
    USAGE_TRAY_ICON_STYLE_1 = 11,
    USAGE_TRAY_ICON_STYLE_2 = 12,
    USAGE_SHARED_MONITORING = 13,
    USAGE_ORDER_POPUP_ENABLED = 14,
    USAGE_PROMOTION_BANNER = 15,
    USAGE_INFORMATION_CONSENT = 16,
};

// The preferences log: events.
enum PreferenceUsage : UINT
{
    USAGE_PREFERENCES_OPENED = 17,
    USAGE_PREFERENCES_CONTEXT_HELP = 18,
    USAGE_PREFERENCES_HELP = 19,
    USAGE_ENTRY_ICON_OK = 20,
    USAGE_ENTRY_ICON_CANCEL = 21,
    USAGE_PROMOTION_ACCEPTED = 22,
    USAGE_PROMOTION_DECLINED = 23,
};

// Each goes to the application object's log of its kind.
void CountUsage(DetailUsage counter, LPCWSTR printer);
void CountUsage(PreferenceUsage counter, LPCWSTR printer);
void RecordUsageSetting(PreferenceSetting setting, DWORD value, LPCWSTR printer);
