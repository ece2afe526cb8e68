#pragma once

// What all dialogs of the sample driver share. Measures are dialog units.
#define DIALOG_STYLE DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU
#define DIALOG_FONT FONT 8, "MS Shell Dlg 2", 400, 0, 1

#define MARGIN 10
#define BUTTON_WIDTH 56
#define BUTTON_HEIGHT 15

#define NO_ID -1
#define SEPARATOR(x, y, width) CONTROL "", NO_ID, "Static", SS_ETCHEDHORZ, x, y, width, 1
