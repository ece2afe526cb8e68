#pragma once

// The numbers that the status window shares with the driver's resource and bitmap libraries.

#include "comm/status/resource_ids.h"
#include "core/driver/resource_ids.h"
#include "ui/framework/resource_ids.h"
#include "ui/ordering/popup_resource_ids.h"

// The command that the window adds to its system menu
#define IDM_ABOUTBOX 0x390

// Markers: hidden controls whose top edges divide the template into the bands of the views.
#define IDC_STATUS_END 380
#define IDC_SUPPORT_END 385
#define IDC_INKTANK_END 381
#define IDC_INKTANK_DETAIL_END 30603
#define IDC_MAINTENANCE_END 450
#define IDC_BUTTON_END 379
#define IDC_TIP_END 382
#define IDC_PROGRESS_END 31700

// Status view
#define IDC_STATUS_PICTURE 210
#define IDC_STATUS_TITLE 212
#define IDC_TROUBLE_SHOOT_BTN 215
#define IDC_TROUBLE_SHOOT_ICON 241
#define IDC_STATUS_DOCUMENT 307
#define IDC_STATUS_LOGO 377
#define IDC_STATUS_MESSAGE 384

// Progress view. Its buttons stand in the band of the tip view.
#define IDC_PROGRESS_DOCUMENT 300
#define IDC_PROGRESS_PAGES 301
#define IDC_PROGRESS_TIME 302
#define IDC_PROGRESS_PICTURE 304
#define IDC_PROGRESS_BAR 305
#define IDC_PROGRESS_PAPER 306
#define IDC_PRNSTOP_BTN 308
#define IDC_PRNPAUSE_BTN 309
#define IDC_PROGRESS_LOGO 378
#define IDC_PROGRESS_INKORDER_BTN 389
#define IDC_PROGRESS_QUEUE_BTN 411

// Support view
#define IDC_SUPPORT_BTN 386
#define IDC_INKTANKVIEW_CTRL_BTN 387

// Ink tank view. The per-model tables name the meters; the labels of ink i are the first one plus i.
#define IDC_INKTANK_GROUP 311
#define IDC_INK_CODE_FIRST 359
#define IDC_INK_NAME_FIRST 2700
#define IDC_INK_METER_FIRST 2720
#define IDC_CSICINFO_BTN 30600
#define IDC_NON_GENUINE_TEXT 30601
#define IDC_INKTANK_DETAIL_GROUP 30602
#define IDC_INKTANK_NOTE 30677

// Maintenance box view
#define IDC_MAINTENANCE_GROUP 451
#define IDC_MAINTENANCE_PICTURE1 452
#define IDC_MAINTENANCE_NAME1 453
#define IDC_MAINTENANCE_LEVEL1 454
#define IDC_MAINTENANCE_PICTURE2 455
#define IDC_MAINTENANCE_NAME2 456
#define IDC_MAINTENANCE_LEVEL2 457
#define IDC_MAINTENANCE_TEXT 462
#define IDC_MAINTENANCE_METER1 466
#define IDC_MAINTENANCE_METER2 467

// Button view. The main button is IDOK.
#define IDC_SERVICE_CALL_BTN 91
#define IDC_PRNCANCEL_BTN 310
#define IDC_SUB_BTN 325
#define IDC_INKORDER_BTN 388
#define IDC_QUEUE_BTN 410

// Tip view
#define IDC_TIP_FRAME 216
#define IDC_TIP_BTN 317
#define IDC_TIP_TEXT 318
#define IDC_TIP_ICON 319
#define IDC_TIP_HELP_BTN 320

// Simple status view
#define IDC_SIMPLE_MESSAGE 31701
#define IDC_SIMPLE_MAIN_BTN 31702
#define IDC_SHOWDETAIL_BTN 31703
#define IDC_SIMPLE_ICON 31704
#define IDC_SIMPLE_QUEUE_BTN 31707

// Texts of the window
#define IDS_INKORDER_FONT_FACE 170
#define IDS_INKORDER_FONT_SIZE 171
#define IDS_ABOUT_MENU 1131
#define IDS_ERR_WINDOW_REGISTRY 1202
#define IDS_ERR_NO_DRIVER_KEY 1223
#define IDS_ERR_NO_BROWSER 1225
#define IDS_COMM_RESTART_NEEDED 1233
#define IDS_COMM_LIBRARY_IN_USE 1234
#define IDS_COMM_OTHER_ERROR 1235
#define IDS_MEDIA_TYPE 1500
#define IDS_PAPER_SOURCE 1560
#define IDS_PAGE_OF_PAGES 1700
#define IDS_MINUTES_LEFT 1702
#define IDS_SECONDS_LEFT 1703
#define IDS_INKTANK_NOTE 30678
#define IDS_NON_GENUINE_UNRECOGNIZED 30695
#define IDS_NON_GENUINE_INSTALLED 30697
#define IDS_GENUINE_RECOMMENDED 30699

// The captions of the buttons other than the main and the sub button
#define IDS_PAUSE 1602
#define IDS_RESUME 1603
#define IDS_SHOW_INKTANK 1618
#define IDS_HIDE_INKTANK 1619
#define IDS_HOW_TO 1631
#define IDS_GO_ONLINE 1632
#define IDS_INKORDER 31299

// The support button and its boxes; the _ALT texts serve a profile whose Language is 4.
#define IDS_SUPPORT_ERROR_CAPTION 1609
#define IDS_SUPPORT_CONFIRM 1610
#define IDS_SUPPORT_CONFIRM_CAPTION 1611
#define IDS_SUPPORT 1625
#define IDS_SUPPORT_ALT 1626
#define IDS_SUPPORT_ERROR_CAPTION_ALT 1627
#define IDS_SUPPORT_CONFIRM_CAPTION_ALT 1628
#define IDS_SUPPORT_CONFIRM_ALT 1629

// Tips. Each has a text, and a second string with the number of its help topic.
#define IDS_TIP_COUNT 2200
#define IDS_TIP_INK_LOW 2201
#define IDS_TIP_INK_LOW_TOPIC 2202
#define IDS_TIP_FIRST 2300
#define IDS_TIP_NON_GENUINE 2304
#define IDS_TIP_NON_GENUINE2 2305
#define IDS_TIP_TOPIC_FIRST 2400
#define IDS_TIP_NON_GENUINE_TOPIC 2404

// Bitmaps of the bitmap module
#define IDB_MAINTENANCE_BOX 460
#define IDB_MAINTENANCE_BOX2 469
#define IDB_MAINTENANCE_BOX1 486
#define IDB_PRINTING1 589
#define IDB_PRINTING2 590
#define IDB_PRINTING3 591
#define IDB_LOGO 595

// Icons of the bitmap module
#define IDI_STATUS_WINDOW 621
#define IDI_HINT 631
#define IDI_PAUSED 640
#define IDI_BOX_NEAR_FULL 15110
#define IDI_BOX_FULL 15113
#define IDI_SIMPLE_ERROR 31705
#define IDI_SIMPLE_WARNING 31706
