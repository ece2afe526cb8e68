#pragma once

// The entry-icon and print-notify dialogs.

#define IDD_ENTRY_ICON 145
#define IDC_ENTRY_ICON_PICTURE 245
#define IDC_ENTRY_ICON_TEXT 246
#define IDS_ENTRY_ICON_TEXT 247

#define IDD_PRINT_NOTIFY 168
#define IDC_PRINT_NOTIFY_TEXT 253
#define IDC_PRINT_NOTIFY_CLOSE 257
#define IDS_PRINT_NOTIFY_TEXT 254
// In hexadecimal: x in the high word and y in the low one, in pixels.
#define IDS_PRINT_NOTIFY_ICON_POSITION 34019
