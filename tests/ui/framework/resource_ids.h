#pragma once

#define IDD_PLAIN 1
#define IDD_SANS_8 2
#define IDD_SANS_12 3
#define IDC_LABEL 10
#define IDS_ORDER 20

// Two pixels by one: the named colour, then magenta.
#define IDB_RED 31
#define IDB_GREEN 32
#define IDB_BLUE 33
#define IDB_CUT_SHORT 34

// One white pixel.
#define IDI_DOT 40
