#pragma once

// The resource library's strings that hold settings, and the template that says how it reads.

// The status window. Its extended style tells whether the library reads right to left.
#define IDD_DETAIL 102

// The number of notification items that the user can switch, and the labels of those that name none.
#define IDS_NOTIFY_ITEM_COUNT 1000
#define IDS_NOTIFY_ITEM_FIRST 1001

// The polling interval in seconds, for a driver that defines none.
#define IDS_POLLING_INTERVAL 1340

// Templates of the ink-status query.
#define IDS_STATUS_URL_QUERY 31086
#define IDS_STATUS_URL_HEADER 31087

// The names of the ink colours, by colour index.
#define IDS_INK_COLOR_FIRST 34100
