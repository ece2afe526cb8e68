#pragma once

// The numbers that the preferences and the version box share with the driver's resource and bitmap libraries.

#define IDD_PREFERENCES 100
#define IDD_PREFERENCES_EXTENDED 101
#define IDD_ABOUT 104
#define IDD_AGENT_WAIT 111

// Both preferences dialogs
#define IDC_NOTIFY_LIST 200
#define IDC_SOUND_ICON 201
#define IDC_SOUND_CHECK 202
#define IDC_DEFAULTS_BTN 203
#define IDC_TRAY_ICON 204
#define IDC_TRAY_STYLE_LIST 205
#define IDC_TRAY_CHECK 206
#define IDC_TRAY_PREVIEW 207
#define IDC_SHARED_CHECK 208
#define IDC_NOTIFY_GROUP 220
#define IDC_TRAY_GROUP 221
#define IDC_TRAY_STYLE_LABEL 222
#define IDC_TRAY_PREVIEW_LABEL 223
#define IDC_SIMPLE_STATUS_CHECK 31708

// The extended one. A template may leave the package pop-up's box out.
#define IDC_ORDER_POPUP_CHECK 31036
#define IDC_BANNER_CHECK 31037
#define IDC_PACKAGE_POPUP_CHECK 31038
#define IDC_USAGE_INFO_CHECK 31039

// The wait dialog
#define IDC_AGENT_WAIT_TEXT 222

// The version box
#define IDC_ABOUT_DATA_VERSION 289
#define IDC_ABOUT_SETTINGS_VERSION 290
#define IDC_ABOUT_LIBRARY_VERSION 291
#define IDC_ABOUT_KXAPI_VERSION 292
#define IDC_ABOUT_RECEIVER_VERSION 293
#define IDC_ABOUT_OLD_KXAPI_LABEL 294
#define IDC_ABOUT_OLD_KXAPI_NOTE 295
#define IDC_ABOUT_KXAPI_LABEL 296
#define IDC_ABOUT_RECEIVER_LABEL 297

// The one entry of the context-help menu
#define IDM_WHATS_THIS 243
#define IDS_WHATS_THIS 244

#define IDS_BANNER_CHECK 250
#define IDS_USAGE_INFO_CHECK 251
#define IDS_PACKAGE_POPUP_CHECK 260
#define IDS_NOTIFY_ITEM_HEADER 1120
#define IDS_NOTIFY_STATE_HEADER 1121
#define IDS_NOTIFY_ON 1122
#define IDS_NOTIFY_OFF 1123
#define IDS_IPX_NOT_SUPPORTED 1226
#define IDS_PREFERENCES_TITLE 1360
#define IDS_AGENT_WAIT 3003

// Bitmaps of the bitmap module. The check marks are two images of 16 pixels, cleared and checked, on navy.
#define IDB_CHECK_MARKS 400
#define IDB_TRAY_PREVIEW_OFF 500
#define IDB_TRAY_PREVIEW_STYLE0 501
#define IDB_TRAY_PREVIEW_STYLE1 502
#define IDB_TRAY_PREVIEW_STYLE2 503

// Icons of the bitmap module
#define IDI_TRAY 611
#define IDI_SOUND 612
#define IDI_TRAY_STYLE0 700
#define IDI_TRAY_STYLE1 701
#define IDI_TRAY_STYLE2 702
