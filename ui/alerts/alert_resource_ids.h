#pragma once

// The numbers that the job alerts and the ink pop-ups share with the driver's resource and bitmap libraries.

// Double-sided printing
#define IDD_DOUBLE_SIDES 105
#define IDC_DOUBLE_SIDES_STOP 308
#define IDC_DOUBLE_SIDES_CONTINUE 309
#define IDC_DOUBLE_SIDES_TEXT 390
#define IDC_DOUBLE_SIDES_PICTURE 391
#define IDC_DOUBLE_SIDES_RTL_TEXT 3999 // made at run time, in place of IDC_DOUBLE_SIDES_TEXT
#define IDS_DOUBLE_SIDES_TURN 4000
#define IDS_DOUBLE_SIDES_SOURCE 4300 // "%s" is the job's paper source

// Ink set
#define IDD_INKSET 110
#define IDC_INKSET_RESUME 341
#define IDC_INKSET_STOP 342
#define IDC_INKSET_TEXT1 30588
#define IDC_INKSET_TEXT2 30589

// Roll paper and photo paper
#define IDD_ROLL_PAPER 115
#define IDC_ROLL_PAPER_STOP 357
#define IDD_PHOTO_PAPER 127
#define IDC_PHOTO_PAPER_STOP 31330

// Platen gap. The second text and picture are those of KOM_WAIT_PLATEN_GAP_2.
#define IDD_PLATEN_GAP 124
#define IDC_PLATEN_GAP_RESUME 31300
#define IDC_PLATEN_GAP_STOP 31301
#define IDC_PLATEN_GAP_PICTURE 31302
#define IDC_PLATEN_GAP_TEXT 31304
#define IDS_PLATEN_GAP_2 31305

// Scrape reduction. The _ALT text serves a profile whose Language is 4.
#define IDD_SCRAPE 125
#define IDC_SCRAPE_RESUME 31310
#define IDC_SCRAPE_STOP 31311
#define IDC_SCRAPE_TEXT 31315
#define IDC_SCRAPE_NO_MESSAGE 31373
#define IDS_SCRAPE 31317
#define IDS_SCRAPE_ALT 31318
#define IDS_SCRAPE_NO_MESSAGE 31374

// Trays. Their buttons are IDOK and IDCANCEL.
#define IDD_CDDVD_TRAY 141
#define IDC_CDDVD_TRAY_TEXT1 31344
#define IDC_CDDVD_TRAY_TEXT2 31345
#define IDS_CDDVD_TRAY1 31340
#define IDS_CDDVD_TRAY2 31341
#define IDD_ASF_TRAY 142
#define IDC_ASF_TRAY_TEXT1 31354
#define IDC_ASF_TRAY_TEXT2 31355
#define IDS_ASF_TRAY1 31350
#define IDS_ASF_TRAY2 31351

// Saving black ink
#define IDD_BKINK_SAVE 123
#define IDC_BKINK_SAVE_TEXT 31215
#define IDC_BKINK_SAVE 31216
#define IDC_BKINK_CONTINUE 31217
#define IDC_BKINK_NO_MESSAGE 31218
#define IDS_BKINK_SAVE_TEXT 31211
#define IDS_BKINK_SAVE 31212
#define IDS_BKINK_CONTINUE 31213
#define IDS_BKINK_NO_MESSAGE 31214

// Black print mode. The _ALT texts serve a profile whose LoadingLanguage is 1.
#define IDD_BKPRINT_MODE 148
#define IDD_BKPRINT_MODE_C2 155
#define IDC_BKPRINT_STOP 31370
#define IDC_BKPRINT_TEXT 31371
#define IDC_BKPRINT_C2_TEXT 31375
#define IDC_BKPRINT_C2_PRINT 31382
#define IDS_BKPRINT 31372
#define IDS_BKPRINT_ALT 31385
#define IDS_BKPRINT_C2 31376
#define IDS_BKPRINT_C2_ALT 31386

// The buttons of both ink pop-ups
#define IDC_POPUP_STOP IDC_BKPRINT_STOP
#define IDC_POPUP_REPLACE 31381
#define IDC_POPUP_CLOSE 31383

// The black-print-mode pop-up. Its texts may hold "%ink%" and "%btn%".
#define IDD_BKPRINT_POPUP 156
#define IDC_BKPRINT_POPUP_TITLE 31377
#define IDC_BKPRINT_POPUP_TEXT 31379
#define IDC_BKPRINT_POPUP_INKS 31384
#define IDS_BKPRINT_POPUP_TITLE 31378
#define IDS_BKPRINT_POPUP_TEXT 31380
#define IDS_BKPRINT_POPUP_TEXT_ALT 31387
#define IDS_BKPRINT_POPUP_BUTTON_NAME 35272

// The initial-fill pop-up. Its text may hold "%ink%"; the _REGIONAL texts serve the regions with their own wording.
#define IDD_INITIAL_FILL 159
#define IDC_INITIAL_FILL_TITLE 31435
#define IDC_INITIAL_FILL_TEXT 31436
#define IDS_INITIAL_FILL_CAPTION_REGIONAL 31437
#define IDS_INITIAL_FILL_CAPTION 31438
#define IDS_INITIAL_FILL_TITLE_REGIONAL 31439
#define IDS_INITIAL_FILL_TITLE 31440
#define IDS_INITIAL_FILL_TEXT_REGIONAL 31441
#define IDS_INITIAL_FILL_TEXT 31442

// Bitmaps of the bitmap module
#define IDB_DOUBLE_SIDES 30500
#define IDB_PLATEN_GAP 31303
#define IDB_PLATEN_GAP_2 31306
