#pragma once

// The window of the cartridge checks, which stays hidden.
#define IDD_CSIC_WAIT 107

// The cartridge information dialog. It is white when it has the last of its headings.
#define IDD_INK_INFO 106
#define IDC_INK_INFO_HEADING_FIRST 30610
#define IDC_INK_INFO_HEADING_LAST 30614
#define IDC_INK_INFO_NOTE_FIRST 30910
#define IDC_INK_INFO_NOTE_LAST 30914
#define IDC_INK_INFO_ICON_FIRST 420

// Each ink has a row of five ids. The rows of the first six inks follow each other, and so do those of five more.
#define IDC_INK_INFO_ROWS 30615
#define IDC_INK_INFO_MORE_ROWS 30850
#define INK_INFO_IDS_PER_ROW 5
#define INK_INFO_DATE 0
#define INK_INFO_NAME 1
#define INK_INFO_LABEL 3
#define INK_INFO_BRAND 4

#define IDS_INK_INFO_UNKNOWN 30690
#define IDS_INK_INFO_DATE_FORMAT 30691 // year and month, each below 100
#define IDS_INK_INFO_OWN_BRAND 30692
#define IDS_INK_INFO_BLACK_FIRST 30780 // labels, by the cartridge's place in the profile file's list
#define IDS_INK_INFO_COLOR_FIRST 30800
#define IDS_INK_INFO_INK_FIRST 30835 // labels by ink, where the others are missing

// In the bitmap module.
#define IDI_INK_BLACK 779
#define IDI_INK_CODE_10 780
#define IDI_INK_CYAN 781
#define IDI_INK_MAGENTA 782
#define IDI_INK_LIGHT_CYAN 783
#define IDI_INK_LIGHT_MAGENTA 784
#define IDI_INK_YELLOW 785
#define IDI_INK_CODE_9 786
#define IDI_INK_CODE_12 787 // and so on up to code 17

// The warning dialogs. Each has an older template and most a newer one, which is preferred.
#define IDD_CSIC_WARNING 132
#define IDD_CSIC_WARNING2 133
#define IDD_CSIC_WARNING3 134
#define IDD_CSIC_WARNING4 135
#define IDD_CSIC_WARNING5 149
#define IDD_CSIC_WARNING6 143
#define IDD_CSIC_WARNING_FY11 160
#define IDD_CSIC_WARNING2_FY11 161
#define IDD_CSIC_WARNING3_FY11 162
#define IDD_CSIC_WARNING4_FY11 163
#define IDD_CSIC_WARNING5_FY11 164 // never shown
#define IDD_CSIC_WARNING6_FY11 165

#define IDC_CSIC_CONTINUE 32102
#define IDC_CSIC_HELP 32103
#define IDC_CSIC_HOW_TO_BUY 32104
#define IDC_CSIC_MESSAGE 32110
#define IDC_CSIC_UNUSED_TEXT 32111
#define IDC_CSIC_TEXT_FIRST 32112
#define IDC_CSIC_INK_FIRST 32900

// The resource library's own icon is preferred to the bitmap module's. The initial-fill pop-up shows the first too.
#define IDI_CSIC_WARNING_MODEL 32124
#define IDI_CSIC_WARNING 32125
#define IDI_CSIC_WARNING5_MODEL 32126
#define IDI_CSIC_WARNING5 32127

#define IDS_CSIC_CAPTION 32122
#define IDS_CSIC_HOW_TO_BUY_LINK 33012

// The older template's message; the texts of its fields begin CSIC_OLDER_TEXTS after it.
#define IDS_CSIC_WARNING 33000
#define IDS_CSIC_WARNING2 33200
#define IDS_CSIC_WARNING3 33400
#define IDS_CSIC_WARNING4 33600
#define IDS_CSIC_WARNING5 33800
#define IDS_CSIC_WARNING6 34010
#define CSIC_OLDER_TEXTS 2

// The newer template's message, and its last text, which says with "%ink%" that the cartridges are to be named.
#define IDS_CSIC_WARNING_FY11 35300
#define IDS_CSIC_WARNING2_FY11 35301
#define IDS_CSIC_WARNING3_FY11 35290
#define IDS_CSIC_WARNING4_FY11 35303
#define IDS_CSIC_WARNING6_FY11 35305
#define IDS_CSIC_WARNING3_FY11_LEAD 35302 // comes between the two
#define IDS_CSIC_WARNING_FY11_TEXT 35310
#define IDS_CSIC_WARNING2_FY11_TEXT 35311
#define IDS_CSIC_WARNING3_FY11_TEXT 35312
#define IDS_CSIC_WARNING4_FY11_TEXT 35313
#define IDS_CSIC_WARNING6_FY11_TEXT 35315

// The icon's size, followed by the background colour. Both are hexadecimal, and a pair has x in its high word.
#define IDS_CSIC_WARNING_LOOK 33010
#define IDS_CSIC_WARNING2_LOOK 33210
#define IDS_CSIC_WARNING3_LOOK 33410
#define IDS_CSIC_WARNING4_LOOK 33610
#define IDS_CSIC_WARNING5_LOOK 33810
#define IDS_CSIC_WARNING6_LOOK 34016
#define CSIC_LOOK_BACKGROUND 1

// The help file's name, followed by the icon's position.
#define IDS_CSIC_WARNING_HELP 33013
#define IDS_CSIC_WARNING2_HELP 33212
#define IDS_CSIC_WARNING3_HELP 33412
#define IDS_CSIC_WARNING4_HELP 33612
#define IDS_CSIC_WARNING5_HELP 33812
#define IDS_CSIC_WARNING6_HELP 34018
#define CSIC_HELP_ICON_POSITION 1

// The style of the message. Those of the ink rows and of each text field follow, a step apart.
#define IDS_CSIC_WARNING_STYLES 33100
#define IDS_CSIC_WARNING2_STYLES 33300
#define IDS_CSIC_WARNING3_STYLES 33500
#define IDS_CSIC_WARNING4_STYLES 33700
#define IDS_CSIC_WARNING5_STYLES 33900
#define IDS_CSIC_WARNING6_STYLES 34020
#define CSIC_STYLE_STEP 10
#define CSIC_WARNING6_STYLE_STEP 4
#define CSIC_STYLE_POINTS 0
#define CSIC_STYLE_WEIGHT 1
#define CSIC_STYLE_FACE 2
#define CSIC_STYLE_COLOR 3
